#pragma once

#include <string>

namespace mondaro {

// Speaks words aloud in a dictionary language. The program's is the synthesiser
// (EspeakSpeech); tests give a recording double.
class Speech {
public:
    virtual ~Speech() = default;

    // Why text of the language (1 English, 17 Greek) cannot be spoken, in a few words for a tip;
    // empty when it can.
    virtual std::string Unavailable(int language) = 0;
    // Starts speaking the UTF-8 text and returns at once; what was being spoken stops.
    virtual void Speak(const std::string& utf8, int language) = 0;
};

}  // namespace mondaro
