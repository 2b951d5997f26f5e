#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "MappedFile.h"

namespace mondaro {

// The start that the engine's small per-language files share (the pronunciations, the
// spellings): an 8-byte magic, then one 4-byte big-endian count for each of the two languages.
inline constexpr size_t kMagicBytes = 8;
inline constexpr size_t kCountedHeaderBytes = kMagicBytes + 2 * 4;

// Maps the file at `path` and reads the counts of its header into `counts`. False, with `error`
// naming the file and the reason (`kind` says what the file should be: "a spelling file"), when
// it cannot be mapped, is shorter than the header or begins with another magic.
bool OpenCountedFile(const std::string& path, const uint8_t (&magic)[kMagicBytes], const char* kind,
                     MappedFile& file, uint32_t (&counts)[2], std::string& error);

}  // namespace mondaro
