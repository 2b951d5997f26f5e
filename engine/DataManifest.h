#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mondaro {

// The manifest of a data folder ("manifest.txt", written by the data compiler beside the files
// it names): each data file's size and checksum, so that a damaged copy that still reads as
// valid data (a changed byte inside a word) is found. Checked after start, off the interface
// thread, and by the lookup tool's --check. The writer and the reader share the format here.
//
// Format: the line "mondaro-data-manifest 1", then one line per file, "NAME SIZE CHECKSUM" (the
// size in decimal, the checksum as 16 lower-case hexadecimal digits), each ended by LF.
namespace datamanifest {

// The files a manifest names, in the order it lists them.
std::vector<std::string> DataFiles();

// A fast 64-bit checksum: it finds damage, not a forgery (the data comes with the package and is
// only read). Any change of one aligned 8-byte word changes it: each step is a bijection.
uint64_t Checksum(const uint8_t* data, size_t size);

// The manifest's text for the files in `folder`; false with `error` when one cannot be read.
bool Make(const std::string& folder, std::string& text, std::string& error);
// Writes "manifest.txt" into `folder` for the files there.
bool Write(const std::string& folder, std::string& error);

// Whether every file of `folder` has the size and checksum its manifest gives. False with one
// line per problem ("l1out.bin: the size is not the one recorded") in `problems`; a missing or
// damaged manifest is a problem too.
bool Check(const std::string& folder, std::vector<std::string>& problems);

}  // namespace datamanifest
}  // namespace mondaro
