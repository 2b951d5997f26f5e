#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mondaro {

// The decoding tables of one word file: they are made with the file and only work with it.
// They travel beside the word file as its companion file.
struct TrieTables {
    uint32_t rootOffset = 0;
    std::vector<uint16_t> a;  // node codes: flags << 8 | character
    std::vector<uint16_t> b;  // extra counts
    std::vector<uint16_t> c;  // subtree word counts
    std::vector<uint16_t> d;  // child distances
    std::vector<uint16_t> e;  // short offsets
};

enum class TrieTablesStatus { Ok, TooShort, WrongMagic, LengthMismatch, TooLarge };

const char* TrieTablesStatusText(TrieTablesStatus status);

// Companion bytes to tables; anything but Ok leaves `tables` unchanged.
TrieTablesStatus DecodeTrieTables(const uint8_t* bytes, size_t size, TrieTables& tables);
// Tables to companion bytes; TooLarge when a table has more elements than a count can say.
TrieTablesStatus EncodeTrieTables(const TrieTables& tables, std::vector<uint8_t>& bytes);

// File versions; `error` names the file and says why it cannot be used.
bool LoadTrieTables(const std::string& path, TrieTables& tables, std::string& error);
bool SaveTrieTables(const std::string& path, const TrieTables& tables, std::string& error);

}  // namespace mondaro
