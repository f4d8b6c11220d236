// FileBytes: the bytes of a whole file as they are, read at once into memory of their own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace qorm::platform {

// A large base file is read into one block mapped for it alone and asked for in large pages, so
// that reading tens of megabytes costs a handful of page faults instead of thousands, and the
// block goes back to the system as soon as the reader is done with it. Carriage returns stay.
class FileBytes {
 public:
  FileBytes() = default;
  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&& other) noexcept;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes();

  std::string_view view() const { return {data_, size_}; }

 private:
  friend std::optional<FileBytes> read_file_bytes(const std::string& path, FileError* why);
  void release();

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;  // the length of the mapping; 0 when the bytes are in `held_`
  std::string held_;
};

// The whole file, as read_text_file reads it (and refuses it) but with every byte kept; nullopt
// when it cannot be read, with the reason in `why` when one is given.
std::optional<FileBytes> read_file_bytes(const std::string& path, FileError* why = nullptr);

}  // namespace qorm::platform
