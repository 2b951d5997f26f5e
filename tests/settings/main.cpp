#include <QApplication>
#include <QStandardPaths>

#include "SettingsTests.h"
#include "TestClassRunner.h"

// settings_tests [TestClass] [QTest options]: one class by name, or all of them.
int main(int argc, char** argv) {
    // Never the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    return RunTestClasses(argc, argv,
                          {
                              {"LanguagesTest", RunLanguagesTest},
                              {"SettingsFileTest", RunSettingsFileTest},
                              {"PropertiesDialogTest", RunPropertiesDialogTest},
                              {"ContextEditTest", RunContextEditTest},
                          });
}
