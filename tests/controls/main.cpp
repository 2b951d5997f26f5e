/*
 * Creates the application object and hands a table of names and run functions to RunTestClasses,
 * whose result becomes the exit code. A test class is reached through its entry here, so a new one
 * needs both a run function and a line in the table.
 */
#include <QApplication>

#include "ControlsTests.h"
#include "TestClassRunner.h"

// controls_tests [TestClass] [QTest options]: one class by name, or all of them.
int main(int argc, char** argv) {
    // Must come before any test, because widgets cannot be created without it. It takes argc by
    // reference and removes the options Qt itself recognises, so RunTestClasses sees only what
    // remains.
    QApplication app(argc, argv);
    return RunTestClasses(argc, argv,
                          {
                              {"CachedProgressBarTest", RunCachedProgressBarTest},
                              {"CachedScrollBarTest", RunCachedScrollBarTest},
                              {"LayoutTest", RunLayoutTest},
                              {"FullRowListViewTest", RunFullRowListViewTest},
                              {"EntryComboBoxTest", RunEntryComboBoxTest},
                              {"PageTabControlTest", RunPageTabControlTest},
                              {"ToolBarTest", RunToolBarTest},
                              {"ToolTipWindowTest", RunToolTipWindowTest},
                              {"ToolBarPicturesTest", RunToolBarPicturesTest},
                              {"BitmapStateButtonTest", RunBitmapStateButtonTest},
                              {"SizeGripBarTest", RunSizeGripBarTest},
                              {"ControlPainterTest", RunControlPainterTest},
                              {"HyperLinkTest", RunHyperLinkTest},
                              {"WordListBoxTest", RunWordListBoxTest},
                              {"ThumbScrollBarTest", RunThumbScrollBarTest},
                              {"TitleTipTest", RunTitleTipTest},
                              {"ThemeContrastTest", RunThemeContrastTest},
                          });
}
