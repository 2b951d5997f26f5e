#include <QApplication>

#include "PagesTests.h"
#include "TestClassRunner.h"

// pages_tests [TestClass] [QTest options]: one class by name, or all of them.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return RunTestClasses(argc, argv,
                          {
                              {"WordWindowTest", RunWordWindowTest},
                              {"WordListPageTest", RunWordListPageTest},
                              {"FilteredPageTest", RunFilteredPageTest},
                              {"QueryPageTest", RunQueryPageTest},
                              {"SavedListsTest", RunSavedListsTest},
                          });
}
