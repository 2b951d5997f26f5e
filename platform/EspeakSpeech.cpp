/*
 * Turns text into speech and, for a file, into WAVE bytes. Speaking first asks whether the
 * language can be spoken, and that question sets the library up and selects the voice. For Samples
 * output the library's callback finds the object through `collecting` and appends to a buffer
 * under a lock, which TakeSamples empties.
 */
#include "EspeakSpeech.h"

#include <espeak-ng/speak_lib.h>

#include "Language.h"

namespace mondaro {

namespace {

// The object that collects samples, for the library's callback (one per process, as the
// library's own state).
EspeakSpeech* collecting = nullptr;

const char* VoiceOf(int language) {
    return language == kEnglish ? "en" : language == kGreek ? "el" : nullptr;
}

int Collect(short* samples, int count, espeak_EVENT*) {
    // The library also calls without samples, to mark the end of a synthesis.
    if (collecting != nullptr && samples != nullptr && count > 0)
        collecting->AppendSamples(samples, count);
    return 0;  // go on
}

// Lowest byte first: 22050 (0x5622) in four bytes gives 22 56 00 00.
void AppendLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

EspeakSpeech::EspeakSpeech(Output output) : output_(output) {}

EspeakSpeech::~EspeakSpeech() {
    // The library is shut down only if it was started, and before `collecting` is cleared, so a
    // late callback still finds a living object.
    if (sampleRate_ > 0) {
        espeak_Cancel();
        espeak_Terminate();
    }
    if (collecting == this) collecting = nullptr;
}

bool EspeakSpeech::SetUp() {
    // One attempt per object: after a failure the rate stays 0 and later calls report the same
    // error.
    if (triedSetUp_) return sampleRate_ > 0;
    triedSetUp_ = true;
    const espeak_AUDIO_OUTPUT mode =
        output_ == Output::Playback ? AUDIO_OUTPUT_PLAYBACK : AUDIO_OUTPUT_SYNCHRONOUS;
    const int rate = espeak_Initialize(mode, 0, nullptr, 0);
    if (rate <= 0) {
        setUpError_ = "the speech synthesiser cannot start (are its voices installed?)";
        return false;
    }
    sampleRate_ = rate;
    if (output_ == Output::Samples) {
        collecting = this;
        espeak_SetSynthCallback(&Collect);
    }
    return true;
}

void EspeakSpeech::AppendSamples(const short* samples, int count) {
    std::lock_guard<std::mutex> guard(samplesLock_);
    samples_.insert(samples_.end(), samples, samples + count);
}

// An empty answer means the language can be spoken, and leaves its voice selected for Speak.
std::string EspeakSpeech::Unavailable(int language) {
    const char* voice = VoiceOf(language);
    if (voice == nullptr) return "no voice for this language";
    if (!SetUp()) return setUpError_;
    if (espeak_SetVoiceByName(voice) != EE_OK)
        return std::string("the voice \"") + voice + "\" is not installed";
    return {};
}

void EspeakSpeech::Speak(const std::string& utf8, int language) {
    if (utf8.empty() || !Unavailable(language).empty()) return;
    // Drops what is still being spoken, so a new text replaces the old one instead of queueing
    // behind it.
    espeak_Cancel();
    // Unavailable chose the language's voice.
    espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 nullptr);
}

std::vector<int16_t> EspeakSpeech::TakeSamples() {
    // Waits for the synthesis to end so that no sound is missing; before the set-up there is no
    // library state to wait on.
    if (output_ == Output::Samples && sampleRate_ > 0) espeak_Synchronize();
    std::lock_guard<std::mutex> guard(samplesLock_);
    std::vector<int16_t> taken;
    taken.swap(samples_);
    return taken;
}

std::vector<uint8_t> WaveFileBytes(const std::vector<int16_t>& samples, int rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    for (char c : {'R', 'I', 'F', 'F'})
        out.push_back(uint8_t(c));
    // The size of all that follows this field: 4 for "WAVE", 24 for the format block, 8 for the
    // data block's head, then the samples. Three samples are 6 bytes, so 42 here and a file of 50.
    AppendLittleEndian(out, 36 + dataBytes, 4);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        out.push_back(uint8_t(c));
    AppendLittleEndian(out, 16, 4);  // the format block's size
    AppendLittleEndian(out, 1, 2);   // PCM
    AppendLittleEndian(out, 1, 2);   // mono
    AppendLittleEndian(out, uint32_t(rate), 4);
    AppendLittleEndian(out, uint32_t(rate) * 2, 4);  // bytes a second
    AppendLittleEndian(out, 2, 2);                   // bytes a sample
    AppendLittleEndian(out, 16, 2);                  // bits a sample
    for (char c : {'d', 'a', 't', 'a'})
        out.push_back(uint8_t(c));
    AppendLittleEndian(out, dataBytes, 4);
    for (int16_t sample : samples)
        AppendLittleEndian(out, static_cast<uint16_t>(sample), 2);
    return out;
}

}  // namespace mondaro
