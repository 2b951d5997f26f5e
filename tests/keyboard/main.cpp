#include <QApplication>

#include "KeyboardTests.h"
#include "TestClassRunner.h"

// keyboard_widget_tests [TestClass] [QTest options]: one class by name, or all of them.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return RunTestClasses(argc, argv,
                          {
                              {"KeyboardPanelTest", RunKeyboardPanelTest},
                              {"KeyboardEmulationAppTest", RunKeyboardEmulationAppTest},
                          });
}
