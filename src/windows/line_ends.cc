// The line ends of an edited file.
#include "windows/line_ends.h"

#include "platform/files.h"

namespace qorm::windows {

LineEnds line_ends_of(std::string_view bytes) {
  if (bytes.find('\n') == std::string_view::npos)
    return bytes.find('\r') == std::string_view::npos ? LineEnds::CrLf : LineEnds::Cr;
  // The first line feed that is at the very start, or that does not follow a carriage return,
  // makes the file Lf. For example, "a\r\nb\n" is Lf because its second line feed follows 'b'.
  for (std::size_t i = bytes.find('\n'); i != std::string_view::npos; i = bytes.find('\n', i + 1))
    if (i == 0 || bytes[i - 1] != '\r') return LineEnds::Lf;
  return LineEnds::CrLf;
}

std::string editor_text(std::string_view bytes, LineEnds ends) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Only a carriage return directly followed by a line feed is dropped, and the next iteration
    // copies the line feed. A carriage return at the very end, or one before any other byte, is
    // kept.
    if (ends == LineEnds::CrLf && bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
      continue;
    text += ends == LineEnds::Cr && bytes[i] == '\r' ? '\n' : bytes[i];
  }
  return text;
}

std::string file_bytes(std::string_view text, LineEnds ends) {
  switch (ends) {
    case LineEnds::CrLf:
      return platform::with_crlf(std::string(text));
    case LineEnds::Cr: {
      std::string bytes(text);
      // A Cr file has no line feeds, so each line feed in the editor's text came from a carriage
      // return and goes back to one.
      for (char& c : bytes)
        if (c == '\n') c = '\r';
      return bytes;
    }
    case LineEnds::Lf:
      break;
  }
  return std::string(text);
}

}  // namespace qorm::windows
