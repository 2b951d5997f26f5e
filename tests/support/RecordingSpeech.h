#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Speech.h"

// Records what would be spoken; a language can be made unavailable with a reason.
class RecordingSpeech : public mondaro::Speech {
public:
    std::string Unavailable(int language) override {
        auto found = unavailable.find(language);
        return found == unavailable.end() ? std::string() : found->second;
    }
    void Speak(const std::string& utf8, int language) override {
        spoken.emplace_back(utf8, language);
    }

    std::map<int, std::string> unavailable;
    std::vector<std::pair<std::string, int>> spoken;
};
