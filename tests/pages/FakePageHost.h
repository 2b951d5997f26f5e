#pragma once

#include <string>
#include <vector>

#include "Language.h"
#include "PageHost.h"

// Records what the pages ask of the main window: "show <first translation>" or "clear".
class FakePageHost : public mondaro::PageHost {
public:
    void ShowTranslation(const mondaro::TranslationRecord& record) override {
        calls.push_back("show " + (record.count > 0 ? std::string(record.texts) : std::string()));
    }
    void ClearTranslation() override { calls.push_back("clear"); }
    void ShowPronunciation(int entry) override { pronounced.push_back(entry); }
    void RequestStop() override { ++stopRequests; }
    int SourceLanguage() const override { return source; }
    int TargetLanguage() const override { return target; }

    std::string LastCall() const { return calls.empty() ? std::string() : calls.back(); }

    int source = mondaro::kEnglish;
    int target = mondaro::kGreek;
    int stopRequests = 0;
    std::vector<std::string> calls;
    std::vector<int> pronounced;  // the entries whose pronunciation was asked for, 0 for none
};
