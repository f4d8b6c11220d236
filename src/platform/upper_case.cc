// Upper case of code page 1250 text.
#include "platform/upper_case.h"

namespace qorm::platform {
namespace {

unsigned char upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  switch (c) {
    case 0x9A:
      return 0x8A;  // s caron
    case 0x9C:
      return 0x8C;  // s acute
    case 0x9D:
      return 0x8D;  // t caron
    case 0x9E:
      return 0x8E;  // z caron
    case 0x9F:
      return 0x8F;  // z acute
    case 0xB3:
      return 0xA3;  // l stroke
    case 0xB9:
      return 0xA5;  // a ogonek
    case 0xBA:
      return 0xAA;  // s cedilla
    case 0xBE:
      return 0xBC;  // l caron
    case 0xBF:
      return 0xAF;  // z dot above
    default:
      break;
  }
  // The accented small letters from r acute on, except the division sign and the dot above.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  return c;
}

}  // namespace

std::string ansi_upper(std::string text) {
  for (char& c : text) c = static_cast<char>(upper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace qorm::platform
