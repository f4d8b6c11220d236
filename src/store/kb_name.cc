// The knowledge-base name cut from a base-file name.
#include "store/kb_name.h"

#include "platform/paths.h"

namespace qorm::store {
namespace {

bool white(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x1A;
}

// Letters of a name: ASCII letters and the upper bytes the name reader takes for letters; the
// other upper bytes, the Polish letters of code page 1250 among them, end a name.
bool letter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x81 && c <= 0x9B) ||
         (c >= 0x9D && c <= 0xA7) || c == 0xA9 || c == 0xAA;
}

bool digit(unsigned char c) { return c >= '0' && c <= '9'; }

bool hex_digit(unsigned char c) {
  return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool octal_digit(unsigned char c) { return c >= '0' && c <= '7'; }

unsigned char at(const std::string& s, std::size_t i) {
  return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

std::size_t skip(const std::string& s, std::size_t i, bool (*pred)(unsigned char)) {
  while (i < s.size() && pred(at(s, i))) ++i;
  return i;
}

// The end of a number literal that starts with a digit at `i`.
std::size_t number_end(const std::string& s, std::size_t i) {
  const unsigned char prefix = at(s, i + 1);
  if (at(s, i) == '0' && (prefix == 'x' || prefix == 'X') && hex_digit(at(s, i + 2)))
    return skip(s, i + 2, hex_digit);
  if (at(s, i) == '0' && (prefix == 'o' || prefix == 'O') && octal_digit(at(s, i + 2)))
    return skip(s, i + 2, octal_digit);
  i = skip(s, i, digit);
  // An integer goes on as a real when a point or an exponent mark is followed by a digit, or by
  // a minus sign and a digit.
  const unsigned char mark = at(s, i);
  const bool real_mark = mark == '.' || mark == 'e' || mark == 'E';
  if (!real_mark || !(digit(at(s, i + 1)) || (at(s, i + 1) == '-' && digit(at(s, i + 2)))))
    return i;
  if (mark == '.') i = skip(s, i + 1, digit);
  const unsigned char e = at(s, i);
  if (e == 'e' || e == 'E') {
    std::size_t j = i + 1;
    if (at(s, j) == '-' || at(s, j) == '+') ++j;
    if (digit(at(s, j))) i = skip(s, j, digit);
  }
  return i;
}

bool name_char(unsigned char c) { return letter(c) || digit(c) || c == '_'; }

}  // namespace

std::optional<Token> first_token(const std::string& text) {
  const std::size_t start = skip(text, 0, white);
  if (start == text.size()) return std::nullopt;
  const unsigned char c = at(text, start);
  std::size_t end = start + 1;
  if (letter(c) || c == '_')
    end = skip(text, start, name_char);
  else if (digit(c))
    end = number_end(text, start);
  return Token{text.substr(start, end - start), text.substr(end)};
}

std::optional<Token> knowledge_base_token(const std::string& path) {
  const std::string name = platform::file_name_part(path);
  if (name.size() < 2) return std::nullopt;
  return first_token(name.substr(2));
}

}  // namespace qorm::store
