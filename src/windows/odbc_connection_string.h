// How the import names a data source to unixODBC: a connection string that asks for a short lock
// wait, the name alone, or, where neither can name it, the reason why.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qorm::windows::odbc {

// One setting of a data source in odbc.ini as unixODBC reads it: its key and its value, a wide
// character to each byte of the file, as unixODBC gives the names of data sources.
struct Setting {
  std::u16string key;
  std::u16string value;
};

// unixODBC looks a data source up, in a connection string or by its name alone, only by a name of
// at most this many bytes (its SQL_MAX_DSN_LENGTH).
inline constexpr std::size_t kLongestSourceName = 32;

// How to connect to the data source of the wide name `source` (as unixODBC lists it), whose
// settings in odbc.ini are `settings` (its driver among them, under "Driver"):
// - `text`, a connection string, where one can name the source: by its name; beside its driver
//   where the name is longer than unixODBC looks up; or, for a name that no connection string can
//   carry (one holding ";" or beginning with "{"), by its driver and settings in place of the name;
// - else, with `text` and `refusal` empty, by the name alone, which waits as long as the driver's
//   own settings say for a database that another program holds;
// - else `refusal`: why the name cannot reach unixODBC at all, as words of a note.
struct ConnectionWay {
  std::u16string text;
  std::string refusal;
};
ConnectionWay connection_way(const std::u16string& source, const std::vector<Setting>& settings);

// `bytes` as unixODBC gives names and settings in wide text: a wide character to each byte.
std::u16string widened(std::string_view bytes);

// The bytes of a name or setting as odbc.ini holds them, from the wide text unixODBC gives: a byte
// to each wide character; a text of other wide characters in UTF-8.
std::string bytes_of(const std::u16string& listed);

// The characters that a name or setting unixODBC gives a wide character to a byte stands for: its
// bytes read as UTF-8, as odbc.ini holds them; a text of other wide characters, or bytes that are
// not UTF-8, as it is.
std::u16string characters_of(const std::u16string& listed);

}  // namespace qorm::windows::odbc
