#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Speech.h"

namespace mondaro {

// Speech through the synthesiser library with its English ("en") and Greek ("el") voices. The
// library keeps one state per process, so there is one object of this class at a time; it is
// set up on first use, not at start. Playback speaks through the sound system on the library's
// own thread (Speak returns at once); Samples keeps the sound instead, for a file (Speak then
// returns when the text is spoken).
class EspeakSpeech : public Speech {
public:
    enum class Output { Playback, Samples };

    explicit EspeakSpeech(Output output = Output::Playback);
    ~EspeakSpeech() override;
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    std::string Unavailable(int language) override;
    void Speak(const std::string& utf8, int language) override;

    // Samples: the 16-bit mono sound spoken so far, and its rate (0 before the set-up).
    std::vector<int16_t> TakeSamples();
    int sampleRate() const { return sampleRate_; }
    // Where the synthesiser's callback hands its sound (Samples output).
    void AppendSamples(const short* samples, int count);

private:
    bool SetUp();

    Output output_;
    bool triedSetUp_ = false;
    int sampleRate_ = 0;
    std::string setUpError_;
    std::mutex samplesLock_;
    std::vector<int16_t> samples_;
};

// The RIFF/WAVE file of 16-bit mono samples at `rate`.
std::vector<uint8_t> WaveFileBytes(const std::vector<int16_t>& samples, int rate);

}  // namespace mondaro
