/*
 * Sets up the one QApplication that the platform tests share, then passes the command line to
 * RunTestClasses() with a table that pairs each class name with the function running it.
 */
#include <QApplication>

#include "PlatformTests.h"
#include "TestClassRunner.h"

// platform_tests [TestClass] [QTest options]: one class by name, or all of them.
int main(int argc, char** argv) {
    // Has to exist before any test runs, since palette and clipboard depend on it; it also removes
    // Qt's own options from argc and argv.
    QApplication app(argc, argv);
    return RunTestClasses(argc, argv,
                          {
                              {"MessageTableTest", RunMessageTableTest},
                              {"DialogTemplateTest", RunDialogTemplateTest},
                              {"SystemColorsTest", RunSystemColorsTest},
                              {"CodePageTest", RunCodePageTest},
                              {"ClipboardTest", RunClipboardTest},
                              {"FontLibraryTest", RunFontLibraryTest},
                              {"SingleInstanceTest", RunSingleInstanceTest},
                              {"KeyboardServicesTest", RunKeyboardServicesTest},
                              {"DesktopShellTest", RunDesktopShellTest},
                          });
}
