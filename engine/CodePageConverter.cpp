#include "CodePageConverter.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <string>

#include "CodePageTables.h"
#include "Language.h"

namespace mondaro {

namespace {

constexpr int kCodePageCount = kCodePageClassCount;
constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kUtf32Width = 4;

// The converter's slot of a language's code page (0 for 1250); invalid codes use 1252.
int CodePageIndex(int language) {
    const LanguageRecord* record = LanguageRecordOf(language);
    return (record ? record->CodePage() : CodePageOfClass(kWesternClass)) - CodePageOfClass(0);
}

// iconv's names of the code pages, by class: "CP1250" to "CP1258".
const char* IconvName(int codePageIndex) {
    static const std::array<std::string, kCodePageCount> names = [] {
        std::array<std::string, kCodePageCount> made;
        for (int i = 0; i < kCodePageCount; ++i)
            made[size_t(i)] = "CP" + std::to_string(CodePageOfClass(i));
        return made;
    }();
    return names[size_t(codePageIndex)].c_str();
}

// One iconv conversion, closed with its owner.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (IsOpen()) iconv_close(handle_);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as fits; returns iconv's answer and leaves errno as iconv set it.
    size_t Convert(char** in, size_t* inLeft, char** out, size_t* outLeft) {
        return iconv(handle_, in, inLeft, out, outLeft);
    }
    // Ends the input: writes what a stateful converter still holds and resets it.
    void Flush(char** out, size_t* outLeft) { iconv(handle_, nullptr, nullptr, out, outLeft); }
    void Reset() { iconv(handle_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t handle_;
};

enum class Direction { ToUnicode, FromUnicode };

// Opening a converter costs more than converting a list row, so each thread keeps its own.
IconvHandle& Converter(int codePage, Direction direction) {
    struct Converters {
        std::array<std::unique_ptr<IconvHandle>, kCodePageCount> toUnicode;
        std::array<std::unique_ptr<IconvHandle>, kCodePageCount> fromUnicode;
    };
    thread_local Converters converters;
    auto& slot = direction == Direction::ToUnicode ? converters.toUnicode[codePage]
                                                   : converters.fromUnicode[codePage];
    if (!slot) {
        const char* name = IconvName(codePage);
        slot = direction == Direction::ToUnicode ? std::make_unique<IconvHandle>("UTF-32LE", name)
                                                 : std::make_unique<IconvHandle>(name, "UTF-32LE");
    }
    slot->Reset();
    return *slot;
}

// The text as little-endian UTF-32 bytes, the input iconv is given.
std::string ToUtf32Bytes(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * kUtf32Width);
    for (char32_t c : text)
        for (size_t k = 0; k < kUtf32Width; ++k)
            bytes.push_back(static_cast<char>(c >> (8 * k)));
    return bytes;
}

void AppendUtf32(std::u32string& text, const char* bytes, size_t count) {
    for (size_t i = 0; i + kUtf32Width <= count; i += kUtf32Width) {
        auto b = [&](size_t k) {
            return static_cast<char32_t>(static_cast<unsigned char>(bytes[i + k]));
        };
        text.push_back(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
    }
}

// Runs the whole input through the converter. `output` gets each piece of converted bytes;
// at an input unit the converter refuses, `refused` is told and the unit is skipped.
template <class Output, class Refused>
void ConvertAll(IconvHandle& converter, std::string_view input, size_t unitWidth, Output output,
                Refused refused) {
    char* in = const_cast<char*>(input.data());  // iconv never writes through its input
    size_t inLeft = input.size();
    char buffer[1024];
    while (true) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        size_t result = inLeft == 0 ? 0 : converter.Convert(&in, &inLeft, &out, &outLeft);
        int error = errno;
        if (inLeft == 0) converter.Flush(&out, &outLeft);
        output(buffer, sizeof buffer - outLeft);
        if (inLeft == 0) return;
        if (result == static_cast<size_t>(-1) && error != E2BIG) {
            refused();
            size_t skip = std::min(unitWidth, inLeft);
            in += skip;
            inLeft -= skip;
        }
    }
}

}  // namespace

const char* CodePageConverter::CodePageName(int language) {
    return IconvName(CodePageIndex(language));
}

std::u32string CodePageConverter::Decode(std::string_view bytes, int language) {
    if (const codepage::HighHalf* high = codepage::HighHalfOf(CodePageIndex(language))) {
        std::u32string text(bytes.size(), U'\0');
        for (size_t i = 0; i < bytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            text[i] = byte < 0x80 ? byte : (*high)[byte - 0x80u];
        }
        return text;
    }
    IconvHandle& converter = Converter(CodePageIndex(language), Direction::ToUnicode);
    std::u32string text;
    if (!converter.IsOpen()) return text;
    ConvertAll(
        converter, bytes, 1,
        [&](const char* utf32, size_t size) { AppendUtf32(text, utf32, size); },
        [&] { text.push_back(kReplacement); });  // a byte the code page leaves undefined
    return text;
}

bool CodePageConverter::Encode(std::u32string_view text, int language, std::string& bytes) {
    bytes.clear();
    if (const codepage::HighHalf* high = codepage::HighHalfOf(CodePageIndex(language))) {
        bool whole = true;
        bytes.reserve(text.size());
        for (char32_t c : text) {
            if (c < 0x80) {
                bytes.push_back(static_cast<char>(c));
                continue;
            }
            const auto* found = c == kReplacement || c > 0xFFFF
                                    ? high->end()
                                    : std::find(high->begin(), high->end(), char16_t(c));
            if (found == high->end())
                whole = false;  // a character the code page cannot hold is dropped
            else
                bytes.push_back(static_cast<char>(0x80 + (found - high->begin())));
        }
        return whole;
    }
    IconvHandle& converter = Converter(CodePageIndex(language), Direction::FromUnicode);
    if (!converter.IsOpen()) return false;
    bool whole = true;
    ConvertAll(
        converter, ToUtf32Bytes(text), kUtf32Width,
        [&](const char* converted, size_t size) { bytes.append(converted, size); },
        [&] { whole = false; });  // a character the code page cannot hold is dropped
    return whole;
}

}  // namespace mondaro
