// How a message quotes a text that may be far longer than a line of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qorm::store {

// The most characters of a text a message quotes: wide enough for any line of a base written by
// hand, or any name or value typed into a table; a longer text, such as a value of megabytes,
// would freeze the window that lays the message out.
inline constexpr std::size_t kQuotedWidth = 80;

// `text` as a message quotes it: whole when it has at most kQuotedWidth characters, else its
// first kQuotedWidth and "…" (one byte in code page 1250). A NUL byte, which would end the text
// wherever it is shown, stands as "?".
std::string quoted_text(std::string_view text);

}  // namespace qorm::store
