// The characters of code page 1250, both ways, and UTF-16 as UTF-8 and back.
#include "platform/code_page_1250.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace qorm::platform {
namespace {

// The characters of the bytes 0x80 to 0xFF; the bytes below are those of ASCII.
constexpr std::array<char16_t, 128> kUpperHalf = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0083', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u0088', u'\u2030', u'\u0160', u'\u2039', u'\u015A', u'\u0164', u'\u017D', u'\u0179',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0161', u'\u203A', u'\u015B', u'\u0165', u'\u017E', u'\u017A',
    u'\u00A0', u'\u02C7', u'\u02D8', u'\u0141', u'\u00A4', u'\u0104', u'\u00A6', u'\u00A7',
    u'\u00A8', u'\u00A9', u'\u015E', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u017B',
    u'\u00B0', u'\u00B1', u'\u02DB', u'\u0142', u'\u00B4', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u00B8', u'\u0105', u'\u015F', u'\u00BB', u'\u013D', u'\u02DD', u'\u013E', u'\u017C',
    u'\u0154', u'\u00C1', u'\u00C2', u'\u0102', u'\u00C4', u'\u0139', u'\u0106', u'\u00C7',
    u'\u010C', u'\u00C9', u'\u0118', u'\u00CB', u'\u011A', u'\u00CD', u'\u00CE', u'\u010E',
    u'\u0110', u'\u0143', u'\u0147', u'\u00D3', u'\u00D4', u'\u0150', u'\u00D6', u'\u00D7',
    u'\u0158', u'\u016E', u'\u00DA', u'\u0170', u'\u00DC', u'\u00DD', u'\u0162', u'\u00DF',
    u'\u0155', u'\u00E1', u'\u00E2', u'\u0103', u'\u00E4', u'\u013A', u'\u0107', u'\u00E7',
    u'\u010D', u'\u00E9', u'\u0119', u'\u00EB', u'\u011B', u'\u00ED', u'\u00EE', u'\u010F',
    u'\u0111', u'\u0144', u'\u0148', u'\u00F3', u'\u00F4', u'\u0151', u'\u00F6', u'\u00F7',
    u'\u0159', u'\u016F', u'\u00FA', u'\u0171', u'\u00FC', u'\u00FD', u'\u0163', u'\u02D9',
};

// The same table the other way, sorted by character, for a binary search.
constexpr auto kByCharacter = [] {
  // Pairs each character with its byte, where index i stands for byte 0x80 + i, all at compile
  // time. Pairs compare by character first, so the sorted array is ordered for lower_bound.
  std::array<std::pair<char16_t, unsigned char>, 128> pairs{};
  for (std::size_t i = 0; i < pairs.size(); ++i)
    pairs[i] = {kUpperHalf[i], static_cast<unsigned char>(0x80 + i)};
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}();

std::optional<char> byte_of(char16_t c) {
  if (c < 0x80) return static_cast<char>(c);
  // A byte of 0 sorts before any real byte paired with the same character, so lower_bound lands on
  // the pair for c if there is one. For example, U+20AC finds byte 0x80.
  const auto found = std::lower_bound(kByCharacter.begin(), kByCharacter.end(),
                                      std::pair<char16_t, unsigned char>{c, 0});
  // A character not in the table gives nothing, and the caller writes kLackingCharacter in its
  // place.
  if (found == kByCharacter.end() || found->first != c) return std::nullopt;
  return static_cast<char>(found->second);
}

bool high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string utf16_from_cp1250(std::string_view text) {
  std::u16string out;
  // Each byte gives exactly one UTF-16 unit, so the output is exactly as long as the input.
  out.reserve(text.size());
  for (const char c : text) {
    // The cast matters because char may be signed, and without it a byte such as 0xB9 would be
    // negative and index outside the table.
    const auto byte = static_cast<unsigned char>(c);
    out += byte < 0x80 ? char16_t{byte} : kUpperHalf[byte - 0x80];
  }
  return out;
}

Cp1250Text cp1250_from_utf16(std::u16string_view text) {
  Cp1250Text out;
  // This is an upper bound, since a surrogate pair gives one byte, not two.
  out.text.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const std::optional<char> byte = byte_of(text[i])) {
      out.text += *byte;
      continue;
    }
    // Both halves of a pair stand for one character beyond the code page.
    if (high_surrogate(text[i]) && i + 1 < text.size() && low_surrogate(text[i + 1])) ++i;
    out.text += kLackingCharacter;
    ++out.lacking;
  }
  return out;
}

std::string utf8_from_utf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto byte = [&](char32_t b) { out += static_cast<char>(b); };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A high half followed by a low half is joined into one character, and ++i consumes the low
    // half. For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A lone half
    // falls through and is written as a three-byte number.
    if (high_surrogate(text[i]) && i + 1 < text.size() && low_surrogate(text[i + 1]))
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c < 0x80) {
      byte(c);
    } else if (c < 0x800) {
      // For example, U+0142: 0xC0 | 5 = 0xC5, and 0x80 | 0x02 = 0x82.
      byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F));
    } else {
      byte(0xF0 | c >> 18), byte(0x80 | (c >> 12 & 0x3F)), byte(0x80 | (c >> 6 & 0x3F)),
          byte(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::optional<std::u16string> utf16_from_utf8(std::string_view text) {
  // The smallest character written with 1 to 4 bytes.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A continuation byte (0x80 to 0xBF) and any byte from 0xF8 up cannot start a character, so
    // both get length 0.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC0 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF8 ? 4
                                             : 0;
    // This comparison cannot underflow because i < size, and it stops a character cut short at the
    // end from being read past the text.
    if (length == 0 || text.size() - i < length) return std::nullopt;
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 or 4.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = c << 6 | (next & 0x3F);
    }
    // This rejects an overlong form such as C0 80, which gives 0 below 0x80, a surrogate such as
    // ED A0 80, which gives U+D800, and F4 90 80 80, which gives 0x110000.
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += length;
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      // For example, U+1F600: 0x1F600 - 0x10000 = 0xF600 gives high half 0xD800 + 0x3D = D83D and
      // low half 0xDC00 + 0x200 = DE00.
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

}  // namespace qorm::platform
