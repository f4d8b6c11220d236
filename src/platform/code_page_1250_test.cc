// Code page 1250 to UTF-16 and back: every byte comes back, and a character the code page lacks
// is counted and stands in.
#include "platform/code_page_1250.h"

#include <gtest/gtest.h>

#include <optional>

namespace qorm::platform {
namespace {

TEST(CodePage1250, EveryByteComesBackFromUtf16) {
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  const std::u16string wide = utf16_from_cp1250(every);
  ASSERT_EQ(wide.size(), 256u);
  const Cp1250Text back = cp1250_from_utf16(wide);
  EXPECT_EQ(back.text, every);
  EXPECT_EQ(back.lacking, 0u);
}

TEST(CodePage1250, LettersMapToTheirBytesAndLackingCharactersStandIn) {
  const struct {
    const char* shape;
    std::u16string wide;
    std::string text;
    std::size_t lacking;
  } cases[] = {
      {"Polish small", u"\u0105\u0119\u0142\u015B\u017C\u017A\u0107\u0144\u00F3",
       "\xB9\xEA\xB3\x9C\xBF\x9F\xE6\xF1\xF3", 0},
      {"Polish capitals", u"\u015A\u0141\u0104\u017B", "\x8C\xA3\xA5\xAF", 0},
      {"Czech and Hungarian", u"\u0161\u0159\u0151\u0171", "\x9A\xF8\xF5\xFB", 0},
      {"punctuation", u"\u20AC\u2026\u201E\u201D\u00A0", "\x80\x85\x84\x94\xA0", 0},
      {"the unassigned bytes", u"\u0081\u0083\u0088\u0090\u0098", "\x81\x83\x88\x90\x98", 0},
      {"gor\u0105czka", u"gor\u0105czka",
       "gor\xB9"
       "czka",
       0},
      {"Cyrillic", u"\u0436ar", "?ar", 1},
      {"a Latin-1 letter the code page lacks", u"\u00C5\u00E5", "??", 2},
      {"CJK", u"a\u6F22b", "a?b", 1},
      {"an emoji, one character of two halves", u"x\U0001F600y", "x?y", 1},
      {"a lone high surrogate", std::u16string{u'a', char16_t{0xD83D}, u'b'}, "a?b", 1},
      {"a lone low surrogate", std::u16string{char16_t{0xDE00}}, "?", 1},
      {"a NUL", std::u16string(u"a\0b", 3), std::string("a\0b", 3), 0},
      {"empty", u"", "", 0},
  };
  for (const auto& c : cases) {
    const Cp1250Text got = cp1250_from_utf16(c.wide);
    EXPECT_EQ(got.text, c.text) << c.shape;
    EXPECT_EQ(got.lacking, c.lacking) << c.shape;
  }
}

// The C1 controls have no place in the code page, but for the five that stand for its unused bytes.
TEST(CodePage1250, OfTheC1ControlsOnlyTheFiveOfTheUnusedBytesMap) {
  for (char16_t c = 0x80; c <= 0x9F; ++c) {
    const bool unused_byte = c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98;
    const std::string own_byte = {'y', static_cast<char>(c)};
    const Cp1250Text got = cp1250_from_utf16(std::u16string{u'y', c});
    EXPECT_EQ(got.text, unused_byte ? own_byte : "y?") << std::hex << int{c};
    EXPECT_EQ(got.lacking, unused_byte ? 0u : 1u) << std::hex << int{c};
  }
}

// A high half (U+D800 to U+DBFF) followed by a low half (U+DC00 to U+DFFF) is one character, at
// each end of both ranges; a half without its partner is lone, and U+D7FF and U+E000 are
// characters of their own.
TEST(CodePage1250, TheEndsOfTheSurrogateRanges) {
  const struct {
    const char* shape;
    std::u16string wide;
    std::string text;
    std::size_t lacking;
    std::string utf8;
  } cases[] = {
      {"D800 DC00", {u'a', 0xD800, 0xDC00, u'z'}, "a?z", 1, "a\xF0\x90\x80\x80z"},
      {"D800 DFFF", {0xD800, 0xDFFF}, "?", 1, "\xF0\x90\x8F\xBF"},
      {"DBFF DC00", {0xDBFF, 0xDC00}, "?", 1, "\xF4\x8F\xB0\x80"},
      {"DBFF DFFF", {0xDBFF, 0xDFFF}, "?", 1, "\xF4\x8F\xBF\xBF"},
      {"objawy U+1F3FF", u"objawy\U0001F3FF", "objawy?", 1, "objawy\xF0\x9F\x8F\xBF"},
      {"D7FF is no high half", {0xD7FF, 0xDC00}, "??", 2, "\xED\x9F\xBF\xED\xB0\x80"},
      {"DC00 is no high half", {0xDC00, 0xDC00}, "??", 2, "\xED\xB0\x80\xED\xB0\x80"},
      {"DBFF is no low half", {0xD800, 0xDBFF}, "??", 2, "\xED\xA0\x80\xED\xAF\xBF"},
      {"E000 is no low half", {0xDBFF, 0xE000}, "??", 2, "\xED\xAF\xBF\xEE\x80\x80"},
      {"DFFF alone", {0xDFFF, u'z'}, "?z", 1, "\xED\xBF\xBFz"},
  };
  for (const auto& c : cases) {
    const Cp1250Text got = cp1250_from_utf16(c.wide);
    EXPECT_EQ(got.text, c.text) << c.shape;
    EXPECT_EQ(got.lacking, c.lacking) << c.shape;
    EXPECT_EQ(utf8_from_utf16(c.wide), c.utf8) << c.shape;
  }
}

TEST(CodePage1250, Utf16AsUtf8) {
  const struct {
    const char* shape;
    std::u16string wide;
    std::string utf8;
  } cases[] = {
      {"ASCII", u"tab", "tab"},
      {"two bytes", u"\u0142\u0436", "\xC5\x82\xD0\xB6"},
      {"three bytes", u"\u20AC\u6F22", "\xE2\x82\xAC\xE6\xBC\xA2"},
      {"a pair of halves, four bytes", u"\U0001F600", "\xF0\x9F\x98\x80"},
      {"a lone half, its own number", std::u16string{char16_t{0xD83D}}, "\xED\xA0\xBD"},
      {"a NUL", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_from_utf16(c.wide), c.utf8) << c.shape;
}

// UTF-8 back as UTF-16, as unixODBC lists the names of data sources; what is not well-formed
// UTF-8 gives nothing, so that the caller keeps its bytes.
TEST(CodePage1250, Utf8AsUtf16) {
  const struct {
    const char* shape;
    std::string utf8;
    std::optional<std::u16string> wide;
  } cases[] = {
      {"ASCII and a NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"Polish letters",
       "\xC5\xBAr\xC3\xB3"
       "d\xC5\x82o",
       u"\u017Ar\u00F3d\u0142o"},
      {"the euro sign", "\xE2\x82\xAC", u"\u20AC"},
      {"the ends of two, three and four bytes", "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF",
       u"\u0080\u07FF\u0800\uFFFF"},
      {"beyond the first plane", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0010FFFF"},
      {"a continuation byte alone", "a\x80", std::nullopt},
      {"a character cut short", "a\xC5", std::nullopt},
      {"a lead without its continuation", "\xE2\x82z", std::nullopt},
      {"written longer than it needs", "\xC0\x80", std::nullopt},
      {"three bytes for two", "\xE0\x9F\xBF", std::nullopt},
      {"four bytes for three", "\xF0\x8F\xBF\xBF", std::nullopt},
      {"a surrogate", "\xED\xA0\x80", std::nullopt},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
      {"no lead of UTF-8", "\xF8\x88\x80\x80\x80", std::nullopt},
      {"a byte of code page 1250",
       "gor\xB9"
       "czka",
       std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(utf16_from_utf8(c.utf8), c.wide) << c.shape;
}

}  // namespace
}  // namespace qorm::platform
