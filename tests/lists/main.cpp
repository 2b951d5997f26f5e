#include <QApplication>

#include "../TestClassRunner.h"
#include "ListTests.h"

// lists_tests [TestClass] [QTest options]: one class by name, or all of them.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return RunTestClasses(argc, argv,
                          {
                              {"WordWindowTest", RunWordWindowTest},
                              {"WordListPageTest", RunWordListPageTest},
                          });
}
