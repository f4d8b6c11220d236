// File faults: the reasons a file is refused, and the advice after a failed save.
#include "platform/file_faults.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace qorm::platform {

// The text comes from strerror and is kept in the FileError's own string.
FileError os_error(int number) { return FileError{number, std::strerror(number)}; }

std::optional<FileError> not_a_regular_file(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  // A directory gets the system's EISDIR text. Anything else that is no regular file gets ENODEV
  // with a fixed text, and save_advice gives both the same sentence.
  if (S_ISDIR(mode)) return os_error(EISDIR);
  return FileError{ENODEV, "It is not a regular file"};
}

std::string save_advice(const FileError& why) {
  // Related numbers share one sentence: a quota (EDQUOT) counts as a full disk. Any number not
  // listed gets the general advice.
  switch (why.number) {
    case ENOSPC:
    case EDQUOT:
      return "The disk is full: free some space on it, or choose a folder on another disk.";
    case EACCES:
    case EPERM:
    case EROFS:
      return "You may not write to this file or to its folder: choose another name, in a folder "
             "where you may write.";
    case EISDIR:
    case ENODEV:
      return "The name is taken by a folder or by something else that is no regular file: "
             "choose another name.";
    case ENOENT:
    case ENOTDIR:
      return "Its folder does not exist: choose an existing folder.";
    case ENAMETOOLONG:
      return "The name is too long for the file system: choose a shorter name.";
    case ELOOP:
      return "Its symbolic links lead round in a circle: choose another name.";
    default:
      return "Try again, or choose another name or another folder.";
  }
}

}  // namespace qorm::platform
