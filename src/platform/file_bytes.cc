// FileBytes: a file read into an anonymous mapping of its own, or into a string when it cannot be
// mapped or its size is not known beforehand.
#include "platform/file_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/paths.h"

namespace qorm::platform {
namespace {

FileError os_error(int number) { return FileError{number, std::strerror(number)}; }

// Large pages are 2 MiB; a mapping of a whole number of them can be made of them alone.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads until `size` bytes are in or the file ends; the count read, or -1 with errno set.
long read_fully(int fd, char* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, into + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

}  // namespace

FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)),
      held_(std::move(other.held_)) {
  if (mapped_ == 0) data_ = held_.data();
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, 0);
    held_ = std::move(other.held_);
    if (mapped_ == 0) data_ = held_.data();
  }
  return *this;
}

FileBytes::~FileBytes() { release(); }

void FileBytes::release() {
  if (mapped_ != 0) ::munmap(data_, mapped_);
  data_ = nullptr;
  size_ = 0;
  mapped_ = 0;
}

std::optional<FileBytes> read_file_bytes(const std::string& path, FileError* why) {
  const auto fail = [&](int number) -> std::optional<FileBytes> {
    if (why) *why = os_error(number);
    return std::nullopt;
  };
  const Descriptor file(::open(host_path(path).c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return fail(errno != 0 ? errno : ENOENT);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return fail(errno);
  if (S_ISDIR(status.st_mode)) return fail(EISDIR);

  FileBytes bytes;
  const auto expected = static_cast<std::size_t>(status.st_size);
  // One byte more than the size, so that a file that has grown since is noticed.
  const std::size_t room = (expected + 1 + kLargePage - 1) / kLargePage * kLargePage;
  void* block = S_ISREG(status.st_mode) && expected > 0
                    ? ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                             -1, 0)
                    : MAP_FAILED;
  if (block != MAP_FAILED) {
    // Only advice: without large pages the block is read as well, page by page.
    ::madvise(block, room, MADV_HUGEPAGE);
    bytes.data_ = static_cast<char*>(block);
    bytes.mapped_ = room;
    const long n = read_fully(file.get(), bytes.data_, expected + 1);
    if (n < 0) return fail(errno);
    bytes.size_ = static_cast<std::size_t>(n);
    if (bytes.size_ <= expected) return bytes;
    // The file has grown while it was read: what is read so far goes on in a string.
    bytes.held_.assign(bytes.data_, bytes.size_);
    bytes.release();
  }
  char buffer[1 << 16];
  for (;;) {
    const long n = read_fully(file.get(), buffer, sizeof buffer);
    if (n < 0) return fail(errno);
    bytes.held_.append(buffer, static_cast<std::size_t>(n));
    if (static_cast<std::size_t>(n) < sizeof buffer) break;
  }
  bytes.data_ = bytes.held_.data();
  bytes.size_ = bytes.held_.size();
  return bytes;
}

}  // namespace qorm::platform
