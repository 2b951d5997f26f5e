#pragma once

#include <zlib.h>

#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"

// Writes a small dictd dictionary (".index" and gzip-compressed data) into a test's folder.
class DictdFixture {
public:
    explicit DictdFixture(const TempDir& dir) : dir_(dir) {}

    // A dictd number in its base64 digits, most significant first.
    static std::string Number(uint64_t value) {
        static const char* digits =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string text;
        do {
            text.insert(text.begin(), digits[value % 64]);
            value /= 64;
        } while (value != 0);
        return text;
    }

    // Appends an article and an index line pointing at it.
    void Add(const std::string& headword, const std::string& body) {
        AddIndexLine(headword + "\t" + Number(data_.size()) + "\t" + Number(body.size()));
        data_ += body;
    }

    // Another index line for the article that starts at `offset`.
    void AddAlias(const std::string& headword, size_t offset, size_t length) {
        AddIndexLine(headword + "\t" + Number(offset) + "\t" + Number(length));
    }

    void AddIndexLine(const std::string& line) { index_ += line + "\n"; }

    size_t DataSize() const { return data_.size(); }

    std::string IndexPath() const { return dir_.File("test.index"); }
    std::string DictPath() const { return dir_.File("test.dict.dz"); }

    void Write() const {
        dir_.Write("test.index", std::vector<uint8_t>(index_.begin(), index_.end()));
        gzFile file = gzopen(DictPath().c_str(), "wb");
        gzwrite(file, data_.data(), static_cast<unsigned>(data_.size()));
        gzclose(file);
    }

private:
    const TempDir& dir_;
    std::string index_;
    std::string data_;
};
