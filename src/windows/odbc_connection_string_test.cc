// The way a data source is named to unixODBC, for names of every shape and settings that can or
// cannot stand in their place.
#include "windows/odbc_connection_string.h"

#include <gtest/gtest.h>

namespace qorm::windows::odbc {
namespace {

// Each case pairs a source name and its odbc.ini settings with the connection string or refusal
// expected; a32 is exactly kLongestSourceName bytes long and b33 one byte longer.
TEST(ConnectionWay, ANameIsUsedWhereverItCanBeAndTheSettingsWhereItCannot) {
  // semicolon33 is "ward; " (6 characters) plus 27 more, 33 in all, so it is too long and also
  // holds ";".
  const std::u16string a32(32, u'a'), b33(33, u'b'),
      semicolon33 = u"ward; " + std::u16string(27, u'c');
  // The expected strings built from fit keep Database and StepAPI but drop Description, whose
  // value holds ";", and timeout, asking for Timeout=1000 in every case.
  const std::vector<Setting> fit = {{u"Driver", u"SQLite3"},
                                    {u"Database", u"/d/x.db"},
                                    {u"Description", u"notes; more notes"},
                                    {u"timeout", u"100000"},
                                    {u"StepAPI", u"1"}};
  // Its key is "DRIVER" in capitals, and its Database holds ";", so these settings cannot stand in
  // place of a name.
  const std::vector<Setting> semicolon_path = {{u"DRIVER", u"SQLite3"},
                                               {u"Database", u"/d/x;y.db"}};
  // With no driver named, a name longer than 32 bytes has nothing to stand beside.
  const std::vector<Setting> no_driver = {{u"Database", u"/d/x.db"}};
  // A driver name holding "}" cannot be written inside braces.
  const std::vector<Setting> braced_driver = {{u"Driver", u"SQLite}3"}, {u"Database", u"/d/x.db"}};
  // no_way is the shared start of a refusal; each case using it appends its own reason.
  const char* const no_way =
      "Its name is longer than 32 bytes and holds \";\", which unixODBC takes neither alone nor in "
      "a "
      "connection string, and its settings in odbc.ini cannot stand in place of the name, as ";
  const struct {
    std::u16string source;
    std::vector<Setting> settings;
    std::u16string text;
    std::string refusal;
  } cases[] = {
      {u"clinic", fit, u"DSN=clinic;Timeout=1000", ""},
      {u"x}y=z{", fit, u"DSN=x}y=z{;Timeout=1000", ""},
      {a32, {}, u"DSN=" + a32 + u";Timeout=1000", ""},
      {b33, fit, u"DRIVER={SQLite3};DSN=" + b33 + u";Timeout=1000", ""},
      {b33, semicolon_path, u"DRIVER={SQLite3};DSN=" + b33 + u";Timeout=1000", ""},
      {b33, no_driver, u"",
       "Its name is longer than 32 bytes, which unixODBC takes only beside the name of its driver, "
       "and odbc.ini names no driver for it."},
      {u"a;b", fit, u"DRIVER={SQLite3};Timeout=1000;Database=/d/x.db;StepAPI=1", ""},
      {u"{a}", fit, u"DRIVER={SQLite3};Timeout=1000;Database=/d/x.db;StepAPI=1", ""},
      {semicolon33, fit, u"DRIVER={SQLite3};Timeout=1000;Database=/d/x.db;StepAPI=1", ""},
      // By the name alone, with the driver's own wait.
      {u"a;b", semicolon_path, u"", ""},
      {u"a;b", no_driver, u"", ""},
      {std::u16string(32, u';'), braced_driver, u"", ""},
      {semicolon33, semicolon_path, u"",
       std::string(no_way) + "its setting Database holds \";\" or begins with \"{\"."},
      {semicolon33, no_driver, u"", std::string(no_way) + "odbc.ini names no driver for it."},
      {u"{" + b33, braced_driver, u"",
       "Its name is longer than 32 bytes and begins with \"{\", which unixODBC takes neither alone "
       "nor in a connection string, and its settings in odbc.ini cannot stand in place of the "
       "name, as the name of its driver holds \"}\"."},
  };
  for (const auto& c : cases) {
    const ConnectionWay way = connection_way(c.source, c.settings);
    // Each char16_t is narrowed to one char, which is enough to tell these names apart in a
    // failure message.
    const std::string source(c.source.begin(), c.source.end());
    EXPECT_EQ(way.text, c.text) << source;
    EXPECT_EQ(way.refusal, c.refusal) << source;
  }
}

}  // namespace
}  // namespace qorm::windows::odbc
