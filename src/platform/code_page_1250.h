// Code page 1250, the program's own, and Unicode: the one table between them, and UTF-16 as UTF-8
// and back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qorm::platform {

// `text`, in code page 1250, as UTF-16. The five bytes the code page leaves without a character
// (0x81, 0x83, 0x88, 0x90 and 0x98) become the control characters of the same numbers, so that
// every byte comes back as it went.
std::u16string utf16_from_cp1250(std::string_view text);

// What stands in a text of code page 1250 for a character the code page lacks.
inline constexpr char kLackingCharacter = '?';

// A UTF-16 text in code page 1250: each character the code page lacks (a surrogate pair counts
// as one character, a lone surrogate as one too) stands in `text` as kLackingCharacter, and
// `lacking` counts them.
struct Cp1250Text {
  std::string text;
  std::size_t lacking = 0;
};
Cp1250Text cp1250_from_utf16(std::u16string_view text);

// `text`, UTF-16, in UTF-8; a lone surrogate, which no well-formed text holds, is written as its
// own number.
std::string utf8_from_utf16(std::u16string_view text);

// `text`, UTF-8, in UTF-16; nothing when it is not well-formed UTF-8 (a byte that starts or
// continues no character where it stands, a character written longer than it needs, a
// surrogate, or a number beyond U+10FFFF).
std::optional<std::u16string> utf16_from_utf8(std::string_view text);

}  // namespace qorm::platform
