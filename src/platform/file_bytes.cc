// FileBytes: a file read into an anonymous mapping of its own, or into a string when it cannot be
// mapped or its size is not known beforehand.
#include "platform/file_bytes.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/file_opening.h"

namespace qorm::platform {
namespace {

// Large pages are 2 MiB; a mapping of a whole number of them can be made of them alone.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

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
  FileError error;
  const auto fail = [&]() -> std::optional<FileBytes> {
    if (why) *why = error;
    return std::nullopt;
  };
  const std::optional<ReadingFile> file = open_for_reading(path, error);
  if (!file) return fail();

  FileBytes bytes;
  const std::size_t expected = file->size;
  // One byte more than the size, so that a file that has grown since is noticed.
  const std::size_t mapping = (expected + 1 + kLargePage - 1) / kLargePage * kLargePage;
  void* block = expected > 0 ? ::mmap(nullptr, mapping, PROT_READ | PROT_WRITE,
                                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                             : MAP_FAILED;
  if (block != MAP_FAILED) {
    // Only advice: without large pages the block is read as well, page by page.
    ::madvise(block, mapping, MADV_HUGEPAGE);
    bytes.data_ = static_cast<char*>(block);
    bytes.mapped_ = mapping;
    const long n = read_fully(file->file.get(), bytes.data_, expected + 1);
    if (n < 0) {
      error = os_error(errno);
      return fail();
    }
    bytes.size_ = static_cast<std::size_t>(n);
    if (bytes.size_ <= expected) return bytes;
    // The file gives more than its size said: what is read so far goes on in a string.
    if (!make_room(bytes.held_, bytes.size_, error)) return fail();
    bytes.held_.assign(bytes.data_, bytes.size_);
    bytes.release();
  }
  if (!read_to_end(*file, bytes.held_, error)) return fail();
  bytes.data_ = bytes.held_.data();
  bytes.size_ = bytes.held_.size();
  return bytes;
}

}  // namespace qorm::platform
