/*
 * Converts the five decoding tables and the root offset of a word file to and from the bytes of
 * its companion file. Decoding and encoding work on memory alone and report a status;
 * LoadTrieTables and SaveTrieTables wrap them with file access and turn the status into a message.
 * Both directions must go through the tables in the same order, A to E, because the records carry
 * no names. Results are built in a local object and moved out at the end, so a failed conversion
 * leaves the caller's object unchanged.
 */
#include "TrieTables.h"

#include <cstring>

#include "BigEndian.h"
#include "FileBytes.h"
#include "MappedFile.h"
#include "TrieFormat.h"

namespace mondaro {

namespace {

// Reads one table record at `at`; false when the bytes end inside it.
bool ReadTable(const uint8_t*& at, const uint8_t* end, std::vector<uint16_t>& table) {
    if (end - at < 2) return false;
    size_t count = ReadBigEndian(at, 2);
    at += 2;
    // Compares against the bytes left before resizing, so a count larger than the data allocates
    // nothing. The bytes 00 01 80 61 are a table of one element, 0x8061.
    if (static_cast<size_t>(end - at) < count * 2) return false;
    table.resize(count);
    for (size_t i = 0; i < count; ++i, at += 2)
        table[i] = static_cast<uint16_t>(ReadBigEndian(at, 2));
    return true;
}

}  // namespace

const char* TrieTablesStatusText(TrieTablesStatus status) {
    switch (status) {
        case TrieTablesStatus::Ok:
            return "ok";
        case TrieTablesStatus::TooShort:
            return "companion is too short";
        case TrieTablesStatus::WrongMagic:
            return "companion has the wrong magic";
        case TrieTablesStatus::LengthMismatch:
            return "companion length does not match its table counts";
        case TrieTablesStatus::TooLarge:
            return "a table has too many elements";
    }
    // Reached only by a value outside the enumeration.
    return "unknown error";
}

TrieTablesStatus DecodeTrieTables(const uint8_t* bytes, size_t size, TrieTables& tables) {
    // Eight bytes cover the magic and the root offset read below. A companion of exactly that size
    // still fails later, with LengthMismatch, because even an empty table needs its two count
    // bytes.
    if (bytes == nullptr || size < trie::kCompanionHeaderSize) return TrieTablesStatus::TooShort;
    if (std::memcmp(bytes, trie::kCompanionMagic, sizeof trie::kCompanionMagic) != 0)
        return TrieTablesStatus::WrongMagic;
    TrieTables decoded;
    decoded.rootOffset = ReadBigEndian(bytes + 4, 4);
    const uint8_t* at = bytes + trie::kCompanionHeaderSize;
    const uint8_t* end = bytes + size;
    for (std::vector<uint16_t>* table :
         {&decoded.a, &decoded.b, &decoded.c, &decoded.d, &decoded.e})
        if (!ReadTable(at, end, *table)) return TrieTablesStatus::LengthMismatch;
    // Bytes left over after table E are refused too, so the counts must account for the exact
    // size. Five empty tables make 18 bytes.
    if (at != end) return TrieTablesStatus::LengthMismatch;
    tables = std::move(decoded);
    return TrieTablesStatus::Ok;
}

TrieTablesStatus EncodeTrieTables(const TrieTables& tables, std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> out(std::begin(trie::kCompanionMagic), std::end(trie::kCompanionMagic));
    AppendBigEndian(out, tables.rootOffset, 4);
    for (const std::vector<uint16_t>* table :
         {&tables.a, &tables.b, &tables.c, &tables.d, &tables.e}) {
        // A larger size would not fit the 16-bit count, and the reader would then take the
        // remaining elements for the next table.
        if (table->size() > trie::kMaxTableElements) return TrieTablesStatus::TooLarge;
        AppendBigEndian(out, static_cast<uint32_t>(table->size()), 2);
        for (uint16_t element : *table)
            AppendBigEndian(out, element, 2);
    }
    bytes = std::move(out);
    return TrieTablesStatus::Ok;
}

bool LoadTrieTables(const std::string& path, TrieTables& tables, std::string& error) {
    MappedFile file;
    if (!file.Open(path)) {
        error = path + ": " + MappedFileStatusText(file.status());
        return false;
    }
    // The elements are copied into vectors, so the tables do not depend on the mapping once this
    // function returns.
    TrieTablesStatus status = DecodeTrieTables(file.data(), file.size(), tables);
    if (status != TrieTablesStatus::Ok) {
        error = path + ": " + TrieTablesStatusText(status);
        return false;
    }
    return true;
}

bool SaveTrieTables(const std::string& path, const TrieTables& tables, std::string& error) {
    std::vector<uint8_t> bytes;
    // Encoding comes before any file access, so tables that are too large leave an existing file
    // at the path untouched.
    TrieTablesStatus status = EncodeTrieTables(tables, bytes);
    if (status != TrieTablesStatus::Ok) {
        error = path + ": " + TrieTablesStatusText(status);
        return false;
    }
    return WriteFileBytes(path, bytes, error);
}

}  // namespace mondaro
