/*
 * Records the size and checksum of each data file in a text manifest, and later compares a folder
 * against that record. Writing builds the whole text in memory before the manifest file is
 * touched. Checking first proves the manifest itself well formed and complete, and only then opens
 * the files it names. Both directions take their list of names from the same function, so its
 * order is part of the format.
 */
#include "DataManifest.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "DictionaryData.h"
#include "FileBytes.h"
#include "MappedFile.h"

namespace mondaro::datamanifest {

namespace {

constexpr std::string_view kHeader = "mondaro-data-manifest 1";
// The largest manifest read: nine short lines take a few hundred bytes.
constexpr size_t kMaxManifestBytes = 4096;

struct Record {
    std::string name;
    uint64_t size = 0;
    uint64_t checksum = 0;
};

std::string PathOf(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

std::string Line(const Record& record) {
    char checksum[17];
    std::snprintf(checksum, sizeof checksum, "%016" PRIx64, record.checksum);
    return record.name + " " + std::to_string(record.size) + " " + checksum + "\n";
}

// The whole text must be digits of `base`: a sign, a trailing character such as CR, or a value
// beyond 64 bits makes it false.
bool ParseNumber(std::string_view text, int base, uint64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// "NAME SIZE CHECKSUM"; false for anything else.
bool ParseLine(std::string_view line, Record& record) {
    // For "a.bin 12 " followed by 16 digits, `first` is 5, `second` is 8 and the length is 25, so
    // 25 - 8 - 1 = 16 passes. A third space would land in the checksum field and fail there.
    const size_t first = line.find(' ');
    const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos || first == 0) return false;
    record.name = std::string(line.substr(0, first));
    return ParseNumber(line.substr(first + 1, second - first - 1), 10, record.size) &&
           line.size() - second - 1 == 16 &&
           ParseNumber(line.substr(second + 1), 16, record.checksum);
}

}  // namespace

std::vector<std::string> DataFiles() {
    return {std::begin(dictdata::kDataFiles), std::end(dictdata::kDataFiles)};
}

uint64_t Checksum(const uint8_t* data, size_t size) {
    constexpr uint64_t kPrime = 0x100000001b3ull;  // FNV's 64-bit prime: odd, so a bijection
    // Mixing in the size gives inputs of different lengths different starting values.
    uint64_t hash = 0xcbf29ce484222325ull ^ size;
    size_t at = 0;
    // The shift lets the high bits reach the low ones, which the product never does.
    const auto step = [&hash](uint64_t word) {
        hash = (hash ^ word) * kPrime;
        hash ^= hash >> 29;
    };
    // With 20 bytes, two words are taken at 0 and 8, then bytes 16 to 19 take one step each. Words
    // are read in the machine's own byte order, so the value depends on it.
    for (; at + 8 <= size; at += 8) {
        uint64_t word;
        std::memcpy(&word, data + at, 8);
        step(word);
    }
    for (; at < size; ++at)
        step(data[at]);
    return hash;
}

bool Make(const std::string& folder, std::string& text, std::string& error) {
    text = std::string(kHeader) + "\n";
    for (const std::string& name : DataFiles()) {
        MappedFile file;
        if (!file.Open(PathOf(folder, name))) {
            error = PathOf(folder, name) + ": " + MappedFileStatusText(file.status());
            return false;
        }
        text += Line({name, file.size(), Checksum(file.data(), file.size())});
    }
    return true;
}

bool Write(const std::string& folder, std::string& error) {
    std::string text;
    // A failure in Make ends the expression here, so no manifest is written from partial text.
    return Make(folder, text, error) &&
           WriteFileBytes(PathOf(folder, dictdata::kManifestFile),
                          std::vector<uint8_t>(text.begin(), text.end()), error);
}

bool Check(const std::string& folder, std::vector<std::string>& problems) {
    problems.clear();
    const std::string manifestPath = PathOf(folder, dictdata::kManifestFile);
    MappedFile manifest;
    if (!manifest.Open(manifestPath) || manifest.size() > kMaxManifestBytes) {
        problems.push_back(
            manifestPath + ": " +
            (manifest.isOpen() ? "is too large" : MappedFileStatusText(manifest.status())));
        return false;
    }
    std::string_view rest(reinterpret_cast<const char*>(manifest.data()), manifest.size());
    std::vector<Record> records;
    bool wellFormed = rest.starts_with(std::string(kHeader) + "\n");
    if (wellFormed) rest.remove_prefix(kHeader.size() + 1);
    while (wellFormed && !rest.empty()) {
        const size_t end = rest.find('\n');
        Record record;
        wellFormed = end != std::string_view::npos && ParseLine(rest.substr(0, end), record);
        if (wellFormed) records.push_back(record);
        // A last line without its LF leaves `rest` as it is; the loop still ends, because
        // `wellFormed` is already false.
        if (end != std::string_view::npos) rest.remove_prefix(end + 1);
    }
    std::vector<std::string> listed;
    for (const Record& record : records)
        listed.push_back(record.name);
    // Comparing whole lists rejects a missing, extra, repeated or reordered name.
    if (!wellFormed || listed != DataFiles()) {
        problems.push_back(manifestPath + ": is damaged");
        return false;
    }
    // Problems are gathered across all files instead of stopping at the first. The size is
    // compared before the checksum, so a file of the wrong length is not read through.
    for (const Record& record : records) {
        MappedFile file;
        const std::string path = PathOf(folder, record.name);
        if (!file.Open(path)) {
            problems.push_back(path + ": " + MappedFileStatusText(file.status()));
        } else if (file.size() != record.size) {
            problems.push_back(path + ": its size is not the one recorded in the manifest");
        } else if (Checksum(file.data(), file.size()) != record.checksum) {
            problems.push_back(path + ": its content is not the one recorded in the manifest");
        }
    }
    return problems.empty();
}

}  // namespace mondaro::datamanifest
