#include <QCoreApplication>

#include "TestClassRunner.h"
#include "WorkerTests.h"

// workers_tests [TestClass] [QTest options]: one class by name, or all of them.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunTestClasses(argc, argv,
                          {
                              {"SourceTextTranslationTest", RunSourceTextTranslationTest},
                              {"QuerySearchTest", RunQuerySearchTest},
                              {"WorkerThreadTest", RunWorkerThreadTest},
                              {"WindowCallsTest", RunWindowCallsTest},
                          });
}
