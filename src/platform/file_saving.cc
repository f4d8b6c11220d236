// Saving a user's file: whole or not at all, through symbolic links, keeping mode, owner and links.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/descriptor.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qorm::platform {
namespace fs = std::filesystem;
namespace {

// As many links as the system itself follows in one path before it gives up.
constexpr int kLinksFollowed = 40;
// Names of a file of our own tried in one folder before giving up: more than a folder holds of
// them, as each is removed again by the save that made it.
constexpr int kNamesTried = 100;

// A folder held open for the files a save makes in it, so that each is named within it: the
// path of a file beside a target whose own path is as long as the system takes would be longer
// than that, but its name within the folder is short.
struct Folder {
  Folder(const SaveCalls& calls, std::string path_text)
      : path(std::move(path_text)),
        handle(calls.open(AT_FDCWD, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0)) {
    if (handle.get() < 0) error = os_error(errno);
  }

  std::string path;
  Descriptor handle;
  FileError error;  // why it could not be opened
};

// A file a save makes for itself: the new text beside the target, or the old text kept
// elsewhere. It is removed when it goes, unless it is kept. Its name is `stem`, the process
// number and the attempt: unique, and short whatever the target's name is, so that it fits
// wherever the target's own name fits.
struct OwnFile {
  OwnFile(const SaveCalls& calls, const Folder& in, std::string_view stem) : folder(in) {
    if (folder.handle.get() < 0) {
      error = folder.error;
      return;
    }
    for (int attempt = 0; attempt < kNamesTried; ++attempt) {
      name = std::string(stem) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
      const int fd = calls.open(folder.handle.get(), name.c_str(),
                                O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd >= 0) {
        file = Descriptor(fd);
        made = true;
        return;
      }
      if (errno != EEXIST) break;
    }
    error = os_error(errno);
  }
  OwnFile(const OwnFile&) = delete;
  OwnFile& operator=(const OwnFile&) = delete;
  ~OwnFile() {
    if (made && !kept) ::unlinkat(folder.handle.get(), name.c_str(), 0);
  }

  std::string path() const { return folder.path + "/" + name; }

  const Folder& folder;
  std::string name;
  Descriptor file;
  bool made = false;
  bool kept = false;
  FileError error;  // why it could not be made
};

// The file `path` names once every symbolic link on the way is followed; a link to a file that
// does not exist names that file.
std::optional<std::string> followed(std::string path, FileError& why) {
  for (int i = 0; i < kLinksFollowed; ++i) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::error_code ec;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) {
      why = os_error(ec.value());
      return std::nullopt;
    }
    path = (fs::path(path).parent_path() / target).string();
  }
  why = os_error(ELOOP);
  return std::nullopt;
}

// Writes all of `bytes` from the start of `fd`, cuts the file there and flushes it to the disk.
std::optional<FileError> write_whole(int fd, std::string_view bytes, const SaveCalls& calls) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long n =
        calls.write(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return os_error(errno);
    }
    if (n == 0) return os_error(EIO);
    done += static_cast<std::size_t>(n);
  }
  if (calls.truncate(fd, static_cast<off_t>(bytes.size())) != 0 || calls.sync(fd) != 0)
    return os_error(errno);
  return std::nullopt;
}

// The folder of `path`, for a file beside it.
std::string beside(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return (folder.empty() ? fs::path(".") : folder).string();
}

// Flushes the renaming of a file in `folder` to the disk. The file is saved whether or not this
// succeeds, so a folder that cannot be flushed is left to the system.
void flush_folder(const std::string& folder) {
  const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

enum class Outcome { Saved, Failed, NotBeside };

// The mode a file made by a plain create gets: what the umask leaves of read and write for all.
mode_t created_mode() {
  const mode_t umask_now = ::umask(0);
  ::umask(umask_now);
  return 0666 & ~umask_now;
}

// Writes `bytes` into a new file beside `target` and renames it over `target`. `existing` is the
// status of the file it replaces, whose mode and owner the new one takes, or null for a new
// file. NotBeside when the folder takes no new file or the owner cannot be kept.
Outcome replace_beside(const std::string& target, const struct stat* existing,
                       std::string_view bytes, const SaveCalls& calls, FileError& why) {
  const Folder folder(calls, beside(target));
  OwnFile temp(calls, folder, ".qorm");
  if (!temp.made) {
    why = temp.error;
    return why.number == EACCES || why.number == EPERM || why.number == EROFS ? Outcome::NotBeside
                                                                              : Outcome::Failed;
  }
  mode_t mode = created_mode();
  if (existing != nullptr) {
    struct stat made {};
    if (::fstat(temp.file.get(), &made) != 0) {
      why = os_error(errno);
      return Outcome::Failed;
    }
    if ((made.st_uid != existing->st_uid || made.st_gid != existing->st_gid) &&
        ::fchown(temp.file.get(), existing->st_uid, existing->st_gid) != 0)
      return Outcome::NotBeside;
    mode = existing->st_mode & 07777;
  }
  if (calls.chmod(temp.file.get(), mode) != 0) {
    why = os_error(errno);
    return Outcome::Failed;
  }
  if (const std::optional<FileError> error = write_whole(temp.file.get(), bytes, calls)) {
    why = *error;
    return Outcome::Failed;
  }
  const std::string name = fs::path(target).filename().string();
  if (calls.close(temp.file.release()) != 0 ||
      calls.rename(folder.handle.get(), temp.name.c_str(), folder.handle.get(), name.c_str()) !=
          0) {
    why = os_error(errno);
    return Outcome::Failed;
  }
  temp.kept = true;
  flush_folder(folder.path);
  return Outcome::Saved;
}

// The whole of an open file from its start; nullopt with errno set when it cannot be read.
std::optional<std::string> read_whole(int fd, const SaveCalls& calls) {
  std::string bytes;
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const long n = calls.read(fd, buffer, sizeof buffer, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
}

// Writes `bytes` into `file`, the open target itself, once its old text is safe in a file
// elsewhere; a write that fails puts the old text back. Should that fail too, the copy stays and
// the error names it.
std::optional<FileError> write_in_place(const std::string& target, int file, std::string_view bytes,
                                        const SaveCalls& calls) {
  const Descriptor reading(
      calls.open(AT_FDCWD, target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0));
  if (reading.get() < 0) return os_error(errno);
  const std::optional<std::string> old = read_whole(reading.get(), calls);
  if (!old) return os_error(errno);
  std::error_code ec;
  const fs::path folder = fs::temp_directory_path(ec);
  if (ec) return os_error(ec.value());
  const Folder temporary(calls, folder.string());
  OwnFile copy(calls, temporary, "qorm-saved-");
  if (!copy.made) return copy.error;
  if (const std::optional<FileError> error = write_whole(copy.file.get(), *old, calls))
    return error;
  std::optional<FileError> error = write_whole(file, bytes, calls);
  if (!error) return std::nullopt;
  if (!write_whole(file, *old, calls)) return error;
  copy.kept = true;
  error->text += "; the old text of the file is kept in " + copy.path();
  return error;
}

}  // namespace

std::optional<FileError> write_file(const std::string& path, const std::string& bytes,
                                    const SaveCalls& calls) {
  FileError why;
  const std::optional<std::string> target = followed(host_path(path), why);
  if (!target) return why;
  struct stat status {};
  if (::stat(target->c_str(), &status) != 0) {
    if (errno != ENOENT) return os_error(errno);
    if (replace_beside(*target, nullptr, bytes, calls, why) == Outcome::Saved) return std::nullopt;
    return why;
  }
  if (std::optional<FileError> refused = not_a_regular_file(status.st_mode)) return refused;
  // The right to write the file itself counts, not only the folder's; a file without any write
  // permission is read-only for the superuser too.
  if ((status.st_mode & 0222) == 0) return os_error(EACCES);
  // Not waiting: a named pipe put in the file's place since cannot hold the save up.
  const Descriptor file(
      calls.open(AT_FDCWD, target->c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0));
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0) return os_error(errno);
  if (std::optional<FileError> refused = not_a_regular_file(status.st_mode)) return refused;
  if (status.st_nlink == 1) {
    switch (replace_beside(*target, &status, bytes, calls, why)) {
      case Outcome::Saved:
        return std::nullopt;
      case Outcome::Failed:
        return why;
      case Outcome::NotBeside:
        break;
    }
  }
  return write_in_place(*target, file.get(), bytes, calls);
}

}  // namespace qorm::platform
