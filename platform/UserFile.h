#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mondaro {

// The files a user keeps (saved lists, settings) and the folders that hold them. Another user
// of the machine must not be able to choose what the program reads or where it writes: a file
// is used only when it is a regular file of the user's that nobody else may change, reached
// directly or through a link to a file of the user's in the same folder, and a folder only
// when neither it nor any folder above it can be changed by someone else. No Qt.
namespace userfile {

struct ReadResult {
    enum class Status { Read, Missing, Unusable };
    Status status = Status::Missing;
    std::string bytes;
    std::string error;  // "path: why" when Unusable
};

// The whole content of `path`. A folder, device, pipe or socket, a file of someone else's, one
// larger than `maxBytes` or one that cannot be read is Unusable; a pipe never blocks the read.
ReadResult Read(const std::string& path, size_t maxBytes);

// Replaces `path` with `bytes`: written to a new file in the same folder, synced, then renamed
// over the old name, so a failure at any point leaves the old file whole. A link is followed
// only to a file of the user's in the same folder; anything else in the name's place is left
// as it is. A new file gets the user's umask but never more than 0644; a replaced file keeps
// its own mode, never more than 0644. False with `error` ("path: why") when not replaced.
bool Replace(const std::string& path, std::string_view bytes, std::string& error);

// Whether `folder` exists and is the user's own: a folder owned by the user that no one else
// may write, below folders that only the user or root may change (a shared folder with the
// sticky bit, such as /tmp, counts as safe above it). False with `why` otherwise.
bool IsOwnFolder(const std::string& folder, std::string& why);

}  // namespace userfile
}  // namespace mondaro
