// Files that are no regular files, made in a test's own folder: what a reader must refuse unread.
#pragma once

#include <filesystem>

namespace qorm::testing {

// Each makes its kind of file at `path` and says whether it could.
// A named pipe without a writer: an open for reading would wait for one.
bool make_named_pipe(const std::filesystem::path& path);
// A Unix socket, bound and then closed: its file stays.
bool make_socket(const std::filesystem::path& path);
// A node of the zero device, whose reads never end; making one needs the right to (root).
bool make_zero_device(const std::filesystem::path& path);

}  // namespace qorm::testing
