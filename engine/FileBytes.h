#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mondaro {

// Writes `bytes` as the whole content of the file at `path`, replacing what it held. False, with
// `error` naming the file, when the file cannot be created or fully written (a full disk shows
// only when the buffer reaches it, so the check comes after closing).
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace mondaro
