/*
 * Collects the unseen tail of each report in a held-back buffer and writes it to the field at a
 * limited pace. Begin resets the position, Take collects and flushes when due, and Finish flushes
 * the rest. No timer drives this, so held text waits for the next report or for Finish.
 */
#include "ResultFeed.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace mondaro {

namespace {

constexpr int64_t kShortestPauseMs = 100;
constexpr int64_t kPausePerAdditionMs = 4;

}  // namespace

bool ResultAdditionDue(int64_t msSinceLastAddition, int64_t msLastAdditionTook) {
    // An addition that took 20 ms allows the next after 100 ms (80 is below the floor); one of 50
    // ms, after 200 ms.
    return msSinceLastAddition >=
           std::max(kShortestPauseMs, kPausePerAdditionMs * msLastAdditionTook);
}

ResultFeed::ResultFeed(QPlainTextEdit& field, Converter convert)
    : field_(field), convert_(std::move(convert)) {}

void ResultFeed::Begin() {
    takenRun_ = 0;
    takenBytes_ = 0;
    held_ = SourceTextOutput();
    replace_ = true;
    // The first report shows at once.
    sinceAddition_.invalidate();
    lastAdditionMs_ = 0;
}

void ResultFeed::Take(const SourceTextOutput& output) {
    // A report ends after an item's space, so a CR LF never falls between two additions.
    const auto& runs = output.runs();
    for (size_t run = takenRun_; run < runs.size(); ++run) {
        // Only the run taken last can have grown: with 5 of its bytes taken and 8 now there, the
        // last 3 are appended, and later runs are taken from byte 0.
        const size_t from = run == takenRun_ ? takenBytes_ : 0;
        if (from < runs[run].bytes.size())
            held_.Append(runs[run].bytes.substr(from), runs[run].language);
        takenRun_ = run;
        takenBytes_ = runs[run].bytes.size();
    }
    if (!sinceAddition_.isValid() || ResultAdditionDue(sinceAddition_.elapsed(), lastAdditionMs_))
        Add();
}

void ResultFeed::Finish() {
    // With no output at all, `replace_` is still set, and this addition empties the field of the
    // previous translation.
    if (!held_.runs().empty() || replace_) Add();
}

void ResultFeed::Clear() {
    Begin();
    replace_ = false;
    field_.clear();
}

void ResultFeed::Add() {
    QElapsedTimer took;
    took.start();
    QString text;
    for (const SourceTextOutput::Run& run : held_.runs())
        text += convert_(run.bytes, run.language);
    held_ = SourceTextOutput();
    if (replace_) {
        field_.setPlainText(text);
        replace_ = false;
    } else {
        QTextCursor end(field_.document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
    }
    lastAdditionMs_ = took.elapsed();
    sinceAddition_.start();
}

}  // namespace mondaro
