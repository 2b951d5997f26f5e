#include <QApplication>

#include "../TestClassRunner.h"
#include "PagesTests.h"

// pages_tests [TestClass] [QTest options]: one class by name, or all of them.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return RunTestClasses(argc, argv,
                          {
                              {"FilteredPageTest", RunFilteredPageTest},
                              {"QueryPageTest", RunQueryPageTest},
                              {"SavedListsTest", RunSavedListsTest},
                          });
}
