// The main() of the benchmarks on the staged window: Qt offscreen, and the shared window
// closed while the application still runs.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "StagedWindow.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    StagedWindow::Shared().dialog.reset();
    benchmark::Shutdown();
    return 0;
}
