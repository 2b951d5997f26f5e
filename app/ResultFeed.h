#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "SourceTextOutput.h"

class QPlainTextEdit;

namespace mondaro {

// Whether text received since the field was last added to is shown now: at most ten times a
// second, and never sooner than four times the last addition took, so that laying out the field
// never takes more than a fifth of the interface thread however long the text grows.
bool ResultAdditionDue(int64_t msSinceLastAddition, int64_t msLastAdditionTook);

// Feeds the growing output of one Source Text translation into the result field. Each report
// of the worker holds all the output so far; only its new bytes are taken (converted once, with
// their run's language) and appended to the field when an addition is due, so the whole
// translation costs time in proportion to its length. The first addition of a translation
// replaces what the field showed before.
class ResultFeed {
public:
    // Bytes of `language` as the field shows them.
    using Converter = std::function<QString(const std::string& bytes, int language)>;
    ResultFeed(QPlainTextEdit& field, Converter convert);

    // A new translation starts; the field keeps the last one until the first addition.
    void Begin();
    // The output so far, a continuation of the last report.
    void Take(const SourceTextOutput& output);
    // Shows what is still held back (the translation ended or was stopped).
    void Finish();
    // Empties the field and forgets the translation.
    void Clear();

private:
    void Add();

    QPlainTextEdit& field_;
    Converter convert_;
    // What of the worker's output was taken: its run `takenRun_` up to byte `takenBytes_`.
    size_t takenRun_ = 0;
    size_t takenBytes_ = 0;
    SourceTextOutput held_;  // taken, not yet shown
    bool replace_ = false;
    QElapsedTimer sinceAddition_;
    int64_t lastAdditionMs_ = 0;
};

}  // namespace mondaro
