#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The fuzz targets' files: one folder per process, written anew for every input, and the
// splitting of one input into the several files a reader needs.
class FuzzFiles {
public:
    FuzzFiles() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mondaro-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
    }
    ~FuzzFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    FuzzFiles(const FuzzFiles&) = delete;
    FuzzFiles& operator=(const FuzzFiles&) = delete;

    const std::string& folder() const { return folder_; }

    std::string Write(const std::string& name, std::string_view bytes) const {
        std::string path = folder_ + "/" + name;
        FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr) std::abort();
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
            std::abort();
        std::fclose(file);
        return path;
    }

private:
    std::string folder_;
};

// Splits an input into `count` parts: each part but the last is preceded by its length in two
// bytes, little-endian (cut to what is left); the last part is the rest. The seeds are made
// the same way by JoinParts.
inline std::vector<std::string_view> SplitParts(const uint8_t* data, size_t size, size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    for (size_t i = 0; i + 1 < count; ++i) {
        size_t length = 0;
        if (rest.size() >= 2) {
            length = static_cast<uint8_t>(rest[0]) | size_t{static_cast<uint8_t>(rest[1])} << 8;
            rest.remove_prefix(2);
        } else {
            rest = {};
        }
        length = std::min(length, rest.size());
        parts.push_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    parts.push_back(rest);
    return parts;
}

inline std::string JoinParts(const std::vector<std::string>& parts) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i + 1 < parts.size()) {
            if (parts[i].size() > 0xFFFF) std::abort();
            joined += static_cast<char>(parts[i].size() & 0xFF);
            joined += static_cast<char>(parts[i].size() >> 8);
        }
        joined += parts[i];
    }
    return joined;
}

// Ends the run with a report when an invariant of a reader does not hold.
inline void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}
