#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Dictionary.h"
#include "Language.h"
#include "WorkerHost.h"

// A worker host without windows: records every call in order, as "name:value" lines. A test
// hooks `onCall` to act at a given moment of the run (for example to press stop).
class RecordingHost : public mondaro::WorkerHost {
public:
    std::atomic<int32_t>& StopRequested() override { return stop; }
    std::atomic<int32_t>& Idle() override { return idle; }
    void SetSourceResultText(const mondaro::SourceTextOutput& output) override {
        Record("result", output.Bytes());
    }
    // A match is recorded as its English word when `words` is set, else as its number.
    void AddQueryResults(std::vector<int> numbers) override {
        for (int number : numbers)
            Record("match", words != nullptr ? words->Word(number, mondaro::kEnglish)
                                             : std::to_string(number));
    }
    void SetQueryProgress(int position) override { Record("progress", std::to_string(position)); }
    void RestoreIdleButtons() override { Record("buttons", ""); }
    // As the window does once the end has reached it.
    void EndQuery(std::string sourceTextAtStart) override {
        Record("end", sourceTextAtStart);
        idle = 1;
        PostWorkerDone(mondaro::kQueryWorkerDone);
    }
    void PostWorkerDone(int worker) override {
        Record("done", std::to_string(worker) + " idle " + std::to_string(idle.load()));
    }

    std::vector<std::string> Calls() {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    std::vector<std::string> CallsNamed(const std::string& name) {
        std::vector<std::string> named;
        // The colon in the prefix keeps a name from matching a longer one; the value may contain
        // colons itself.
        for (const std::string& call : Calls())
            if (call.rfind(name + ":", 0) == 0) named.push_back(call.substr(name.size() + 1));
        return named;
    }

    mondaro::Dictionary* words = nullptr;
    std::atomic<int32_t> stop{0};
    std::atomic<int32_t> idle{0};
    std::function<void(const std::string& name, const std::string& value)> onCall;

private:
    void Record(const std::string& name, const std::string& value) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.push_back(name + ":" + value);
        }
        if (onCall) onCall(name, value);
    }

    std::mutex mutex_;
    std::vector<std::string> calls_;
};
