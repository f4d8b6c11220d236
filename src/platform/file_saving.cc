// Saving a user's file: whole or not at all, through symbolic links, keeping mode, owner and links.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/files.h"
#include "platform/paths.h"

namespace qorm::platform {
namespace fs = std::filesystem;
namespace {

FileError os_error(int number) { return FileError{number, std::strerror(number)}; }

// As many links as the system itself follows in one path before it gives up.
constexpr int kLinksFollowed = 40;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }
  int get() const { return fd_; }
  // Closes the file now; false with errno set when the close reports an error.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A temporary file that is deleted unless it is kept.
struct TempFile {
  explicit TempFile(std::string pattern)
      : path(std::move(pattern)), file(::mkstemp(path.data())), made(file.get() >= 0) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (made && !kept) ::unlink(path.c_str());
  }
  std::string path;
  Descriptor file;
  bool made;
  bool kept = false;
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
std::optional<FileError> write_whole(int fd, std::string_view bytes, const WriteCall& put) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return os_error(errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long n = put ? put(fd, bytes.data() + done, bytes.size() - done)
                       : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return os_error(errno);
    }
    if (n == 0) return os_error(EIO);
    done += static_cast<std::size_t>(n);
  }
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)
    return os_error(errno);
  return std::nullopt;
}

// The folder of `path`, for a temporary file beside it.
std::string beside(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return (folder.empty() ? fs::path(".") : folder).string();
}

// Flushes the renaming of a file in `folder` to the disk; a folder that cannot be flushed is
// left to the system.
void flush_folder(const std::string& folder) {
  const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

enum class Outcome { Saved, Failed, NotBeside };

// Writes `bytes` into a new file beside `target` and renames it over `target`. `existing` is the
// status of the file it replaces, whose mode and owner the new one takes, or null for a new
// file. NotBeside when the folder takes no new file or the owner cannot be kept.
Outcome replace_beside(const std::string& target, const struct stat* existing,
                       std::string_view bytes, const WriteCall& put, FileError& why) {
  TempFile temp(target + ".XXXXXX");
  if (!temp.made) {
    const int number = errno;
    why = os_error(number);
    return number == EACCES || number == EPERM || number == EROFS ? Outcome::NotBeside
                                                                  : Outcome::Failed;
  }
  if (existing != nullptr) {
    struct stat made {};
    if (::fstat(temp.file.get(), &made) != 0) {
      why = os_error(errno);
      return Outcome::Failed;
    }
    if ((made.st_uid != existing->st_uid || made.st_gid != existing->st_gid) &&
        ::fchown(temp.file.get(), existing->st_uid, existing->st_gid) != 0)
      return Outcome::NotBeside;
    ::fchmod(temp.file.get(), existing->st_mode & 07777);
  } else {
    // mkstemp creates the file for its owner only; give it what a plain create would.
    const mode_t umask_now = ::umask(0);
    ::umask(umask_now);
    ::fchmod(temp.file.get(), 0666 & ~umask_now);
  }
  if (const std::optional<FileError> error = write_whole(temp.file.get(), bytes, put)) {
    why = *error;
    return Outcome::Failed;
  }
  if (!temp.file.close() || std::rename(temp.path.c_str(), target.c_str()) != 0) {
    why = os_error(errno);
    return Outcome::Failed;
  }
  temp.kept = true;
  flush_folder(beside(target));
  return Outcome::Saved;
}

// The whole of an open file from its start; nullopt with errno set when it cannot be read.
std::optional<std::string> read_whole(int fd) {
  std::string bytes;
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
}

// Writes `bytes` into `file`, the open target itself, once its old text is safe in a temporary
// file elsewhere; a write that fails puts the old text back. Should that fail too, the copy
// stays and the error names it.
std::optional<FileError> write_in_place(const std::string& target, int file, std::string_view bytes,
                                        const WriteCall& put) {
  const Descriptor reading(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
  if (reading.get() < 0) return os_error(errno);
  const std::optional<std::string> old = read_whole(reading.get());
  if (!old) return os_error(errno);
  std::error_code ec;
  const fs::path folder = fs::temp_directory_path(ec);
  if (ec) return os_error(ec.value());
  TempFile copy((folder / "qorm-saved-XXXXXX").string());
  if (!copy.made) return os_error(errno);
  if (const std::optional<FileError> error = write_whole(copy.file.get(), *old, {})) return error;
  std::optional<FileError> error = write_whole(file, bytes, put);
  if (!error) return std::nullopt;
  if (!write_whole(file, *old, put)) return error;
  copy.kept = true;
  copy.file.close();
  error->text += "; the old text of the file is kept in " + copy.path;
  return error;
}

}  // namespace

std::optional<FileError> write_file(const std::string& path, const std::string& bytes,
                                    const WriteCall& put) {
  FileError why;
  const std::optional<std::string> target = followed(host_path(path), why);
  if (!target) return why;
  struct stat status {};
  if (::stat(target->c_str(), &status) != 0) {
    if (errno != ENOENT) return os_error(errno);
    if (replace_beside(*target, nullptr, bytes, put, why) == Outcome::Saved) return std::nullopt;
    return why;
  }
  if (S_ISDIR(status.st_mode)) return os_error(EISDIR);
  if (!S_ISREG(status.st_mode)) return FileError{ENODEV, "It is not a regular file"};
  // The right to write the file itself counts, not only the folder's; a file without any write
  // permission is read-only for the superuser too.
  if ((status.st_mode & 0222) == 0) return os_error(EACCES);
  const Descriptor file(::open(target->c_str(), O_WRONLY | O_CLOEXEC));
  if (file.get() < 0) return os_error(errno);
  if (status.st_nlink == 1) {
    switch (replace_beside(*target, &status, bytes, put, why)) {
      case Outcome::Saved:
        return std::nullopt;
      case Outcome::Failed:
        return why;
      case Outcome::NotBeside:
        break;
    }
  }
  return write_in_place(*target, file.get(), bytes, put);
}

}  // namespace qorm::platform
