// The connection strings of the import, and why a data source's name may reach unixODBC no way.
#include "windows/odbc_connection_string.h"

#include <algorithm>
#include <string_view>

#include "platform/code_page_1250.h"

namespace qorm::windows::odbc {
namespace {

// How long the SQLite driver waits for a database that another program holds, in milliseconds: a
// lock that ends soon is waited for, one that lasts is told of in seconds. Its own wait, 100 s at
// each step of an import, would freeze the program for minutes. A driver that knows no such
// keyword leaves it, as a connection string may hold keywords of other drivers.
constexpr std::u16string_view kLockWait = u"Timeout=1000";

// True when `value` stands in a connection string as it is: unixODBC ends a value at ";" and reads
// one that begins with "{" up to the next "}", and the SQLite driver reads a value in braces with
// the braces, so no way of writing carries a value that holds ";" or begins with "{".
bool carried(std::u16string_view value) {
  return value.find(u';') == std::u16string_view::npos && !value.starts_with(u'{');
}

// Keys of odbc.ini are read whatever their case.
bool same_key(std::u16string_view a, std::u16string_view b) {
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

const std::u16string* setting(const std::vector<Setting>& settings, std::u16string_view key) {
  const auto found = std::find_if(settings.begin(), settings.end(),
                                  [&](const Setting& s) { return same_key(s.key, key); });
  return found == settings.end() ? nullptr : &found->value;
}

// The settings handed to the driver in place of the name: all but the driver, which unixODBC
// takes under DRIVER, the lock wait, which the import sets, and the description, which no driver
// reads.
bool handed_on(const Setting& s) {
  return !same_key(s.key, u"Driver") && !same_key(s.key, u"Timeout") &&
         !same_key(s.key, u"Description");
}

std::string shown(const std::u16string& listed) {
  return platform::cp1250_from_utf16(characters_of(listed)).text;
}

// Why DRIVER cannot name the driver `driver` (null: none is set): "" when it can. A driver's name
// goes in braces, as it may hold blanks.
std::string driver_unfit(const std::u16string* driver) {
  if (driver == nullptr || driver->empty()) return "odbc.ini names no driver for it";
  if (driver->find(u'}') != std::u16string::npos) return "the name of its driver holds \"}\"";
  return "";
}

// Why the settings cannot stand in a connection string in place of the name: "" when they can.
std::string settings_unfit(const std::vector<Setting>& settings) {
  for (const Setting& s : settings)
    if (handed_on(s) && (!carried(s.key) || !carried(s.value)))
      return "its setting " + shown(s.key) + " holds \";\" or begins with \"{\"";
  return "";
}

}  // namespace

ConnectionWay connection_way(const std::u16string& source, const std::vector<Setting>& settings) {
  const bool named = !source.empty() && carried(source);
  if (named && source.size() <= kLongestSourceName)
    return {.text = u"DSN=" + source + u";" + std::u16string(kLockWait), .refusal = ""};
  const std::u16string* driver = setting(settings, u"Driver");
  std::string why = driver_unfit(driver);
  if (why.empty() && named)
    return {.text = u"DRIVER={" + *driver + u"};DSN=" + source + u";" + std::u16string(kLockWait),
            .refusal = ""};
  if (why.empty()) why = settings_unfit(settings);
  if (why.empty()) {
    std::u16string text = u"DRIVER={" + *driver + u"};" + std::u16string(kLockWait);
    for (const Setting& s : settings)
      if (handed_on(s)) text += u";" + s.key + u"=" + s.value;
    return {.text = text, .refusal = ""};
  }
  if (source.size() <= kLongestSourceName) return {};
  const std::string longer =
      "Its name is longer than " + std::to_string(kLongestSourceName) + " bytes";
  if (named)
    return {.text = u"",
            .refusal = longer + ", which unixODBC takes only beside the name of its driver, and " +
                       why + "."};
  const char* unfit =
      source.find(u';') != std::u16string::npos ? "holds \";\"" : "begins with \"{\"";
  return {.text = u"",
          .refusal = longer + " and " + unfit +
                     ", which unixODBC takes neither alone nor in a connection string, and its "
                     "settings in odbc.ini cannot stand in place of the name, as " +
                     why + "."};
}

std::u16string widened(std::string_view bytes) {
  std::u16string out;
  for (const char c : bytes) out += static_cast<char16_t>(static_cast<unsigned char>(c));
  return out;
}

std::string bytes_of(const std::u16string& listed) {
  if (std::all_of(listed.begin(), listed.end(), [](char16_t c) { return c <= 0xFF; }))
    return std::string(listed.begin(), listed.end());
  return platform::utf8_from_utf16(listed);
}

std::u16string characters_of(const std::u16string& listed) {
  return platform::utf16_from_utf8(bytes_of(listed)).value_or(listed);
}

}  // namespace qorm::windows::odbc
