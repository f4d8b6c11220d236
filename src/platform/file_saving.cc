// Saving a user's file: whole or not at all, through symbolic links, keeping mode, owner and links.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

// A folder held open, within which a save names every file it reads, writes and makes: no path
// handed to the system is then longer than the one the user gave, and a file made beside a
// target whose path is as long as the system takes has a short name of its own within the folder.
struct Folder {
  // The folder `name` within the folder `within` (AT_FDCWD: the current directory).
  Folder(const SaveCalls& calls, int within, const std::string& name)
      : handle(calls.open(within, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0)) {
    if (handle.get() < 0) error = os_error(errno);
  }

  int fd() const { return handle.get(); }

  Descriptor handle;
  FileError error;  // why it could not be opened
};

// A file named within a folder held open.
struct Place {
  Folder folder;
  std::string name;
};

// The place of the file `path` names within `within`: its folder and its name ("." for a path
// that ends in a separator, which names its folder).
Place place_of(const SaveCalls& calls, int within, const fs::path& path) {
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const std::string name = path.filename().string();
  return Place{Folder(calls, within, folder.string()), name.empty() ? "." : name};
}

// A file a save makes for itself: the new text beside the target, or the old text kept
// elsewhere. It is removed when it goes, unless it is kept. Its name is `stem`, the process
// number and the attempt: unique, and short whatever the target's name is, so that it fits
// wherever the target's own name fits.
struct OwnFile {
  OwnFile(const SaveCalls& calls, const Folder& in, std::string_view stem) : folder(in) {
    if (folder.fd() < 0) {
      error = folder.error;
      return;
    }
    for (int attempt = 0; attempt < kNamesTried; ++attempt) {
      name = std::string(stem) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
      const int fd =
          calls.open(folder.fd(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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
    if (made && !kept) ::unlinkat(folder.fd(), name.c_str(), 0);
  }

  const Folder& folder;
  std::string name;
  Descriptor file;
  bool made = false;
  bool kept = false;
  FileError error;  // why it could not be made
};

// The text of the symbolic link `name` in `folder`; nothing, with errno set, when it cannot be
// read. The size a link states is not trusted: some file systems state none.
std::optional<std::string> link_text(int folder, const std::string& name) {
  for (std::size_t size = 256;; size *= 2) {
    std::string text(size, '\0');
    const ssize_t n = ::readlinkat(folder, name.c_str(), text.data(), size);
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < size) {
      text.resize(static_cast<std::size_t>(n));
      return text;
    }
  }
}

// The place of the file `path` names once every symbolic link on the way is followed, each from
// the folder it lies in; a link to a file that does not exist names that file.
std::optional<Place> followed(const std::string& path, const SaveCalls& calls, FileError& why) {
  Place place = place_of(calls, AT_FDCWD, path);
  for (int i = 0; i < kLinksFollowed; ++i) {
    if (place.folder.fd() < 0) {
      why = place.folder.error;
      return std::nullopt;
    }
    struct stat status {};
    if (::fstatat(place.folder.fd(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(status.st_mode))
      return place;
    const std::optional<std::string> target = link_text(place.folder.fd(), place.name);
    if (!target) {
      why = os_error(errno);
      return std::nullopt;
    }
    place = place_of(calls, place.folder.fd(), *target);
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

// Flushes the renaming of a file in `folder` to the disk. The file is saved whether or not this
// succeeds, so a folder that cannot be flushed is left to the system.
void flush_folder(const Folder& folder) {
  const Descriptor dir(::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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
Outcome replace_beside(const Place& target, const struct stat* existing, std::string_view bytes,
                       const SaveCalls& calls, FileError& why) {
  OwnFile temp(calls, target.folder, ".qorm");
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
  const int folder = target.folder.fd();
  if (calls.close(temp.file.release()) != 0 ||
      calls.rename(folder, temp.name.c_str(), folder, target.name.c_str()) != 0) {
    why = os_error(errno);
    return Outcome::Failed;
  }
  temp.kept = true;
  flush_folder(target.folder);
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
std::optional<FileError> write_in_place(const Place& target, int file, std::string_view bytes,
                                        const SaveCalls& calls) {
  const Descriptor reading(
      calls.open(target.folder.fd(), target.name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0));
  if (reading.get() < 0) return os_error(errno);
  const std::optional<std::string> old = read_whole(reading.get(), calls);
  if (!old) return os_error(errno);
  std::error_code ec;
  const fs::path folder = fs::temp_directory_path(ec);
  if (ec) return os_error(ec.value());
  const Folder temporary(calls, AT_FDCWD, folder.string());
  OwnFile copy(calls, temporary, "qorm-saved-");
  if (!copy.made) return copy.error;
  if (const std::optional<FileError> error = write_whole(copy.file.get(), *old, calls))
    return error;
  std::optional<FileError> error = write_whole(file, bytes, calls);
  if (!error) return std::nullopt;
  if (!write_whole(file, *old, calls)) return error;
  copy.kept = true;
  error->text += "; the old text of the file is kept in " + folder.string() + "/" + copy.name;
  return error;
}

}  // namespace

std::optional<FileError> write_file(const std::string& path, const std::string& bytes,
                                    const SaveCalls& calls) {
  const std::string host = host_path(path);
  // A save names no path to the system whole, but a path the system would not read is not saved
  // either: the file could not be read back by it.
  if (host.size() >= PATH_MAX) return os_error(ENAMETOOLONG);
  FileError why;
  const std::optional<Place> target = followed(host, calls, why);
  if (!target) return why;
  struct stat status {};
  if (::fstatat(target->folder.fd(), target->name.c_str(), &status, 0) != 0) {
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
      calls.open(target->folder.fd(), target->name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0));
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
