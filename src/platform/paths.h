// Paths: the system's own path texts (such as "..\ADVICES\") mapped to the host's files.
#pragma once

#include <string>

namespace qorm::platform {

// The host path of a path text: backslashes become separators, and each component that does
// not exist with its exact letter case is looked up in its directory without regard to the case
// of ASCII letters (the first match in name order wins), so that a knowledge base written on
// Windows loads unchanged. Components that match nothing are kept as written. A trailing
// separator stays.
std::string host_path(const std::string& path);

// A path split at its last separator ("\" or "/"): the directory without that separator (the
// separator itself for a file in the root; a drive such as "D:" when the path is "D:" and a name;
// "" when there is none) and the file name after it.
struct SplitPath {
  std::string directory;
  std::string name;
};
SplitPath split_path(const std::string& path);

// The file-name part of a path: what follows its last separator.
std::string file_name_part(const std::string& path);

// The current directory, against which relative path texts are taken.
std::string current_directory();
// Makes `path` (a path text, mapped as host_path does) the current directory; false when it is
// not a directory that can be entered.
bool set_current_directory(const std::string& path);

}  // namespace qorm::platform
