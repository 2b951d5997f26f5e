// Start-up of the program on a real display, against a minimal Qt window with the same kinds of
// widgets: the time from starting the process to its first painted window, the processor time
// the process spent until then (all its threads; less swayed by other work on the machine than
// the wall time), and the resident memory once it has settled. Run under X (Xvfb and a window
// manager will do):
//   DISPLAY=:N build/bench/startup_bench [ROUNDS [OTHER_STARTUP_BENCH...]]
// Each round starts both as processes of their own, each in a fresh home and run folder (the
// program is single-instance per user and writes its lists and settings there), and prints the
// medians. Copies of this benchmark from other builds are run in the same rounds, each with the
// staged folder of its own build (it names it when started with --stage), the order turning
// each round, so that a change is measured against the build before it on a machine whose load
// comes and goes.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DictionaryApp.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// How long a started window is left to settle before its memory is read.
constexpr int kSettleMs = 500;

long long ClockNs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

long long MonotonicNs() {
    return ClockNs(CLOCK_MONOTONIC);
}

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Installed when the application object is made: at the first paint of a window it notes the
// time (once the paint and its flush are done), then lets the window settle, prints both
// figures and closes the windows as the user would.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            QTimer::singleShot(0, this, [] {
                const long long painted = MonotonicNs();
                const long long processor = ClockNs(CLOCK_PROCESS_CPUTIME_ID);
                QTimer::singleShot(kSettleMs, [painted, processor] {
                    std::printf("painted %lld rss %ld cpu %lld\n", painted, ResidentKb(),
                                processor);
                    std::fflush(stdout);
                    QApplication::closeAllWindows();
                    QTimer::singleShot(2000, [] { QCoreApplication::exit(0); });
                });
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void WatchFirstPaint() {
    qApp->installEventFilter(new FirstPaint(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(WatchFirstPaint)

// The widgets of the main window and its pages, plainly: tabs, the 164-row word list and its
// scroll bar, the entry box, the tool buttons, the translation table, the Query page's list and
// progress bar, the Source Text fields.
int RunMinimalWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    auto* layout = new QVBoxLayout(&window);
    auto* tools = new QWidget;
    auto* toolRow = new QHBoxLayout(tools);
    for (int i = 0; i < 8; ++i)
        toolRow->addWidget(new QToolButton);
    auto* entry = new QComboBox;
    entry->setEditable(true);
    toolRow->addWidget(entry);
    layout->addWidget(tools);
    auto* tabs = new QTabWidget;
    auto* main = new QWidget;
    auto* mainRow = new QHBoxLayout(main);
    auto* words = new QListWidget;
    for (int i = 0; i < 164; ++i)
        words->addItem(QStringLiteral("HEADWORD %1").arg(i));
    mainRow->addWidget(words);
    mainRow->addWidget(new QScrollBar(Qt::Vertical));
    tabs->addTab(main, QStringLiteral("Main"));
    tabs->addTab(new QListWidget, QStringLiteral("Filtered"));
    auto* query = new QWidget;
    auto* queryColumn = new QVBoxLayout(query);
    queryColumn->addWidget(new QListWidget);
    queryColumn->addWidget(new QProgressBar);
    tabs->addTab(query, QStringLiteral("Query"));
    layout->addWidget(tabs);
    auto* translation = new QTableWidget(8, 2);
    layout->addWidget(translation);
    layout->addWidget(new QLabel(QStringLiteral("Source Text")));
    layout->addWidget(new QPlainTextEdit);
    layout->addWidget(new QPlainTextEdit);
    window.resize(480, 560);
    window.show();
    return application.exec();
}

struct Sample {
    double ms = 0;
    double cpuMs = 0;  // 0 from a build that does not report it
    long kb = 0;
};

// Starts this program in `mode` in a fresh home and run folder (for the program: the staged
// folder's files linked in) and reads its report.
bool RunOnce(const std::string& binary, const std::string& stage, const std::string& mode,
             Sample& sample) {
    char pattern[] = "/tmp/mondaro-startup-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return false;
    const fs::path root = pattern;
    const fs::path run = root / "run";
    fs::create_directories(run);
    fs::create_directories(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    for (const auto& entry : fs::directory_iterator(stage))
        if (entry.path().extension() != ".sav")
            fs::create_symlink(entry.path(), run / entry.path().filename());

    std::vector<std::string> environment;
    const auto replaced = [](const std::string& text) {
        for (const char* name : {"HOME=", "XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=", "TMPDIR="})
            if (text.rfind(name, 0) == 0) return true;
        return false;
    };
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (!replaced(*variable)) environment.emplace_back(*variable);
    environment.push_back("HOME=" + root.string());
    environment.push_back("XDG_CONFIG_HOME=" + (root / "config").string());
    environment.push_back("XDG_RUNTIME_DIR=" + (root / "runtime").string());
    environment.push_back("TMPDIR=" + root.string());
    std::vector<char*> envp;
    for (std::string& text : environment)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    const std::string output = (root / "report").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = fs::absolute(binary).string();
    std::string modeArgument = "--" + mode;
    char* argv[] = {program.data(), modeArgument.data(), nullptr};
    const fs::path here = fs::current_path();
    fs::current_path(run);
    const long long started = MonotonicNs();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, envp.data());
    fs::current_path(here);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child) return false;

    long long painted = 0;
    std::ifstream report(output);
    std::string word;
    bool read = static_cast<bool>(report >> word >> painted >> word >> sample.kb);
    sample.ms = double(painted - started) / 1e6;
    long long processor = 0;
    if (report >> word >> processor) sample.cpuMs = double(processor) / 1e6;
    fs::remove_all(root);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The staged folder another build's benchmark was made for, as it says.
std::string StageOf(const std::string& binary) {
    const std::string command = "'" + binary + "' --stage";
    std::string stage;
    if (FILE* answer = popen(command.c_str(), "r")) {
        char line[4096];
        if (std::fgets(line, sizeof line, answer) != nullptr) stage = line;
        pclose(answer);
    }
    while (!stage.empty() && stage.back() == '\n')
        stage.pop_back();
    return stage.empty() ? std::string(MONDARO_STAGE_DIR) : stage;
}

// One program to start in each round: a binary and its mode.
struct Contender {
    std::string label;
    std::string binary;
    std::string mode;
    std::string stage;  // the staged folder of its build: its data and fonts
    std::vector<double> ms, cpuMs, kb;
};

int Drive(const char* self, int rounds, const std::vector<std::string>& others) {
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "startup_bench: needs an X display (DISPLAY)\n");
        return 2;
    }
    std::vector<Contender> contenders = {
        {"program", self, "program", MONDARO_STAGE_DIR, {}, {}, {}},
        {"minimal window", self, "minimal", MONDARO_STAGE_DIR, {}, {}, {}}};
    for (const std::string& other : others)
        contenders.push_back({"program of " + other, other, "program", StageOf(other), {}, {}, {}});
    for (int round = 0; round < rounds; ++round) {
        for (size_t step = 0; step < contenders.size(); ++step) {
            Contender& next = contenders[(size_t(round) + step) % contenders.size()];
            Sample sample;
            if (!RunOnce(next.binary, next.stage, next.mode, sample)) {
                std::fprintf(stderr, "startup_bench: the %s did not report\n", next.label.c_str());
                return 1;
            }
            next.ms.push_back(sample.ms);
            next.cpuMs.push_back(sample.cpuMs);
            next.kb.push_back(double(sample.kb));
        }
    }
    const Contender& program = contenders[0];
    const Contender& minimal = contenders[1];
    std::printf("medians of %d rounds   program   minimal window   ratio\n", rounds);
    std::printf("to first paint         %7.1f ms %7.1f ms       %.2f\n", Median(program.ms),
                Median(minimal.ms), Median(program.ms) / Median(minimal.ms));
    std::printf("processor time to it   %7.1f ms %7.1f ms       %.2f\n", Median(program.cpuMs),
                Median(minimal.cpuMs), Median(program.cpuMs) / Median(minimal.cpuMs));
    std::printf("resident after start   %7.1f MB %7.1f MB       %.2f\n", Median(program.kb) / 1024,
                Median(minimal.kb) / 1024, Median(program.kb) / Median(minimal.kb));
    for (size_t i = 2; i < contenders.size(); ++i) {
        const Contender& other = contenders[i];
        std::printf(
            "%s: to first paint %.1f ms (%.2f of the minimal window; this build %.3f of "
            "it), processor time %.1f ms (this build %.3f of it), resident %.1f MB\n",
            other.label.c_str(), Median(other.ms), Median(other.ms) / Median(minimal.ms),
            Median(program.ms) / Median(other.ms), Median(other.cpuMs),
            Median(program.cpuMs) / Median(other.cpuMs), Median(other.kb) / 1024);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--program") {
        char* programArgv[] = {argv[0], nullptr};
        return mondaro::DictionaryApp::Run(1, programArgv);
    }
    if (mode == "--minimal") return RunMinimalWindow(1, argv);
    if (mode == "--stage") return std::puts(MONDARO_STAGE_DIR) < 0 ? 1 : 0;
    const std::vector<std::string> others(argv + std::min(argc, 2), argv + argc);
    return Drive(argv[0], mode.empty() ? 5 : std::max(1, std::atoi(mode.c_str())), others);
}
