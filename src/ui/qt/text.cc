// Text across the Qt boundary through the program's table of code page 1250.
#include "ui/qt/text.h"

#include <string_view>

#include "platform/code_page_1250.h"

namespace qorm::ui::qt {

QString to_qt(const std::string& text) {
  const std::u16string wide = platform::utf16_from_cp1250(text);
  return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::string from_qt(const QString& text) {
  return platform::cp1250_from_utf16(
             std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                 static_cast<std::size_t>(text.size())))
      .text;
}

}  // namespace qorm::ui::qt
