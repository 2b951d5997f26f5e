// The synthesiser speaking for real, into samples and a sound file: English and Greek voices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "BigEndian.h"
#include "EspeakSpeech.h"
#include "Language.h"
#include "TempDir.h"

using namespace mondaro;

namespace {

// Root mean square of the samples, and the share of a second they last.
double Loudness(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (int16_t s : samples)
        sum += double(s) * double(s);
    return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size()));
}

uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + size_t(i)];
    return value;
}

// One synthesiser per process: every case of this file shares it.
EspeakSpeech& Synthesiser() {
    static EspeakSpeech speech(EspeakSpeech::Output::Samples);
    return speech;
}

TEST(Speech, SpeaksEnglishAndGreekWithSound) {
    EspeakSpeech& speech = Synthesiser();
    for (auto [text, language] : {std::pair<const char*, int>{"house", kEnglish},
                                  {"\u03C3\u03C0\u03AF\u03C4\u03B9", kGreek}}) {  // σπίτι
        ASSERT_EQ(speech.Unavailable(language), "") << text;
        speech.Speak(text, language);
        const std::vector<int16_t> samples = speech.TakeSamples();
        ASSERT_GT(speech.sampleRate(), 0);
        // A spoken word lasts a fifth of a second at least and is no silence.
        EXPECT_GT(samples.size(), size_t(speech.sampleRate() / 5)) << text;
        EXPECT_GT(Loudness(samples), 300.0) << text;
    }
}

TEST(Speech, WritesAWaveFileThatHoldsTheSound) {
    EspeakSpeech& speech = Synthesiser();
    speech.Speak("when", kEnglish);
    const std::vector<int16_t> samples = speech.TakeSamples();
    ASSERT_FALSE(samples.empty());
    TempDir dir;
    const std::vector<uint8_t> bytes = WaveFileBytes(samples, speech.sampleRate());
    dir.Write("when.wav", bytes);
    const std::vector<uint8_t> file = TempDir::Read(dir.File("when.wav"));
    ASSERT_EQ(file.size(), 44 + samples.size() * 2);
    EXPECT_EQ(std::memcmp(file.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(file.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(LittleEndian(file, 4, 4), file.size() - 8);
    EXPECT_EQ(LittleEndian(file, 22, 2), 1u);  // mono
    EXPECT_EQ(LittleEndian(file, 24, 4), uint32_t(speech.sampleRate()));
    EXPECT_EQ(LittleEndian(file, 34, 2), 16u);
    EXPECT_EQ(std::memcmp(file.data() + 36, "data", 4), 0);
    EXPECT_EQ(LittleEndian(file, 40, 4), samples.size() * 2);
    EXPECT_EQ(int16_t(LittleEndian(file, 44, 2)), samples[0]);
}

TEST(Speech, ALanguageWithoutAVoiceSaysSoAndSpeaksNothing) {
    EspeakSpeech& speech = Synthesiser();
    EXPECT_NE(speech.Unavailable(3), "");
    speech.Speak("dom", 3);
    speech.Speak("", kEnglish);
    EXPECT_TRUE(speech.TakeSamples().empty());
}

}  // namespace
