// File masks such as "RU*.AUB": wildcard matching without regard to letter case.
#pragma once

#include <string>
#include <vector>

namespace qorm::platform {

// True when the two names are equal but for the case of ASCII letters.
bool equal_ignoring_case(const std::string& a, const std::string& b);

// True when `name` matches `mask`: "*" stands for any run of characters, "?" for any one
// character, every other character for itself without regard to the case of ASCII letters.
bool mask_matches(const std::string& mask, const std::string& name);

// The names of the regular files in `directory` (a path text; "" is the current directory) that
// match `mask`, in name order; empty when the directory cannot be read.
std::vector<std::string> files_matching(const std::string& directory, const std::string& mask);

// True when at least one regular file matches `pattern`, a path text whose last component may
// hold wildcards, such as "..\ADVICES\CAR\*.HLP".
bool any_file_matches(const std::string& pattern);

}  // namespace qorm::platform
