// Tests of the fact-file reader: the line syntax, every load error with its position, and
// empty, binary, truncated and very long input.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "store/fact_file.h"
#include "store/fact_file_test_section.h"
#include "store/quoted_text.h"
#include "testing/temp_dir.h"

namespace qorm::store {
namespace {

using testing::kFact;
using testing::kFlag;
using testing::kInts;
using testing::kNum;
using testing::kReal;
using testing::kRule;
using testing::VectorSection;
using Strings = std::vector<std::string>;

struct Loaded {
  bool ok = false;
  std::vector<FactLine> facts;
  LoadError error;
};

Loaded load(const std::string& text) {
  VectorSection v;
  Loaded r;
  r.ok = load_section_text(v.section(), text, r.error);
  r.facts = std::move(v.facts);
  return r;
}

// Loads one line that must give one fact.
FactLine one(const std::string& line) {
  Loaded r = load(line);
  const std::string shown = line.substr(0, 80);
  EXPECT_TRUE(r.ok) << shown << " -> " << r.error.number << " at " << r.error.position;
  EXPECT_EQ(r.facts.size(), 1u) << shown;
  return r.facts.empty() ? FactLine{} : r.facts[0];
}

TEST(FactFileRead, ReadsEveryArgumentTypeWithBlanksWhereverAllowed) {
  const FactLine f =
      one("  rule( 1 , \"c\" , [ \"a\" , \"b\" ] , 0x10 , \"0.5\" )  and any words after it");
  EXPECT_EQ(f.table, kRule);
  ASSERT_EQ(f.args.size(), 5u);
  EXPECT_EQ(f.args[0], Value(1));
  EXPECT_EQ(f.args[1], Value(std::string("c")));
  EXPECT_EQ(f.args[2], Value(Strings{"a", "b"}));
  EXPECT_EQ(f.args[3], Value(16));
  EXPECT_EQ(f.args[4], Value(std::string("0.5")));

  EXPECT_EQ(one("ints([ 1 ,-2,0o7 ])").args[0], Value(std::vector<int>{1, -2, 7}));
  for (const char* empty : {"ints([])", "ints( [ ] )", "ints([    ])"})
    EXPECT_EQ(one(empty).args[0], Value(std::vector<int>{})) << empty;
  for (const char* flag : {"flag", "flag()", "flag(   )", "   flag", "flag)x", "flag,"})
    EXPECT_EQ(one(flag).table, kFlag) << flag;
}

TEST(FactFileRead, FirstTableOfAGivenNameIsTaken) {
  EXPECT_EQ(one("dup(5)").table, testing::kDup);
  Loaded r = load("dup(\"x\")");
  EXPECT_EQ(r.error.number, load_error::kNoInteger);
}

TEST(FactFileRead, Integers) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"2147483647", 2147483647},
      {"-2147483647", -2147483647},
      {"0x1F", 31},
      {"0X1f", 31},
      {"0o17", 15},
      {"0O17", 15},
      {"007", 7},
      {"-0x10", -16},
      {"0", 0},
      {"-0", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(one(std::string("num(") + c.text + ")").args[0], Value(c.value)) << c.text;
}

TEST(FactFileRead, Reals) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"5", 5},       {"5.", 5},        {".5", 0.5},  {"+5", 5},      {"1e2", 100},
      {"1E-3", 1e-3}, {"-0.25", -0.25}, {"5.e1", 50}, {"2.5E+1", 25}, {"1e-400", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(one(std::string("real(") + c.text + ")").args[0], Value(c.value)) << c.text;
}

TEST(FactFileRead, Strings) {
  const struct {
    std::string text;
    std::string value;
  } cases[] = {
      {R"("")", ""},
      {R"("a\nb\rc")", "a\nb\rc"},
      {R"("q\"q")", "q\"q"},
      {R"("b\\s")", "b\\s"},
      {R"("\t\x\\")", "\\t\\x\\"},  // a backslash before any other character stays
      {R"("\\n")", "\\n"},
      {"\"tab\there \xb3\xf3\x64\xbc\"", "tab\there \xb3\xf3\x64\xbc"},
      {std::string("\"nul\0in\"", 8), std::string("nul\0in", 6)},
      {R"("a,b)c]d(e")", "a,b)c]d(e"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(one("fact(" + c.text + ", \"\")").args[0], Value(c.value)) << c.text;
}

// Each bad line: the error number and the position (characters consumed when it was found).
TEST(FactFileRead, ErrorsAndPositions) {
  const struct {
    std::string line;
    int number;
    int position;
  } cases[] = {
      // The name.
      {"   ", 1407, 3},
      {"rule (1,\"c\",[],1,\"1\")", 1407, 5},  // the blank belongs to the name
      {"\tnum(1)", 1407, 4},                   // a tab is no blank
      // A name of no character: the character that ends it is the fault.
      {"(num)", 1407, 1},
      {",num(1)", 1407, 1},
      {")", 1407, 1},
      {"  ]", 1407, 3},
      {"Num(1)", 1407, 3},
      {"num 1", 1407, 5},
      // The parentheses.
      {"num]", 1408, 4},
      {"num,1)", 1408, 4},
      {"num(1 2)", 1409, 7},
      {"num(1,2)", 1409, 6},
      {"fact(\"a\")", 1409, 9},
      {"flag(x)", 1409, 6},
      // Strings and lists.
      {"fact(x,\"a\")", 1403, 6},
      {"fact(\t\"a\",\"b\")", 1403, 6},
      {"ints(1)", 1405, 6},
      {"ints([1 2])", 1406, 9},
      {"ints([1;2])", 1406, 8},
      {"rule(1,\"c\",[\"a\",],1,\"0.5\")", 1403, 17},
      // Numbers: the position is before the number.
      {"num(+5)", 1401, 4},
      {"num(  x)", 1401, 6},
      {"num(0x)", 1401, 4},
      {"num(0o8)", 1401, 4},
      {"num(-)", 1401, 4},
      {"num(2147483648)", 1031, 4},
      {"num(-2147483648)", 1031, 4},
      {"num(0x80000000)", 1031, 4},
      {"num(99999999999999999999999)", 1031, 4},
      {"ints([1,0x100000000])", 1031, 8},
      {"real(E5)", 1402, 5},
      {"real(-)", 1402, 5},
      {"real(.)", 1402, 5},
      {"real(NAN)", 1402, 5},
      {"real(INF)", 1402, 5},
      {"real( 1e)", 1402, 6},
      {"real(1e+)", 1402, 5},
      // Lines that end where a character was still required: that character's error, just
      // after the end of the line.
      {"num", 1408, 4},
      {"num(", 1401, 4},
      {"num(1", 1409, 6},
      {"num(1 ", 1409, 7},
      {"flag(", 1409, 6},
      {"fact(", 1403, 6},
      {"fact(\"a", 1403, 8},
      {"fact(\"a\\\")", 1403, 11},  // the quote is escaped: the string never closes
      {"fact(\"a\\", 1403, 9},
      {"ints(", 1405, 6},
      {"ints([1", 1406, 8},
      {"ints([", 1401, 6},
      {"ints([1,", 1401, 8},
  };
  for (const auto& c : cases) {
    const Loaded r = load(c.line);
    EXPECT_FALSE(r.ok) << c.line;
    EXPECT_EQ(r.error.number, c.number) << c.line;
    EXPECT_EQ(r.error.position, c.position) << c.line;
    EXPECT_EQ(r.error.line, quoted_line(c.line, c.position)) << c.line;
    EXPECT_TRUE(r.facts.empty()) << c.line;
  }
}

// A real too large keeps its line and the position before the number, as the other faults of a
// number do.
TEST(FactFileRead, RealOverflowHasItsLineAndThePositionBeforeTheNumber) {
  for (const std::string line : {"real(1e400)", "real(-1e309)", "real( 17976931348623159e292)"}) {
    const Loaded r = load("num(1)\n" + line);
    EXPECT_EQ(r.error.number, load_error::kRealTooLarge) << line;
    EXPECT_EQ(r.error.line.text, line) << line;
    EXPECT_EQ(r.error.position, static_cast<int>(line.find_first_of("-1"))) << line;
    EXPECT_EQ(r.facts.size(), 1u);
  }
}

TEST(FactFileRead, LinesAndLineEnds) {
  // The last line without a line feed is read; a final line feed starts no further line.
  EXPECT_EQ(load("num(1)\nnum(2)").facts.size(), 2u);
  EXPECT_EQ(load("num(1)\nnum(2)\n").facts.size(), 2u);
  EXPECT_TRUE(load("").ok);
  EXPECT_TRUE(load("\r").ok);
  EXPECT_TRUE(load("num(1)\r\n\r").ok);

  // A line ends at a line feed, a carriage return, or both; a run of carriage returns, with or
  // without a line feed after it, ends one line.
  for (const char* text : {"num(1)\rnum(2)\rnum(3)", "num(1)\r\nnum(2)\nnum(3)\r",
                           "num(1)\r\rnum(2)\r\r\nnum(3)\r\n"}) {
    const Loaded r = load(text);
    EXPECT_TRUE(r.ok) << text;
    ASSERT_EQ(r.facts.size(), 3u) << text;
    EXPECT_EQ(r.facts[2].args[0], Value(3));
  }
  const Loaded cut = load("fact(\"a\r\",\"b\")\r\n");  // a carriage return inside a string
  EXPECT_EQ(cut.error.number, load_error::kNoString);
  EXPECT_EQ(cut.error.line.text, "fact(\"a");

  // An empty line stops the load at position 0, also at the end of a file.
  for (const char* text : {"num(1)\n\n", "num(1)\r\n\r\n", "num(1)\n\nnum(2)\n", "\n"}) {
    const Loaded r = load(text);
    EXPECT_FALSE(r.ok) << text;
    EXPECT_EQ(r.error.number, load_error::kUnknownName);
    EXPECT_EQ(r.error.position, 0);
    EXPECT_EQ(r.error.line, QuotedLine{});
  }
}

// Text after a fact is ignored unless it holds a second fact of the section: a table name that
// is no tail of a longer word, optional blanks and "(", whatever stands before it. The load stops
// at the name's first character, without the first fact of the line. Each case stands between
// the lines num(0) and num(3).
TEST(FactFileRead, ASecondFactOnALineStopsTheLoad) {
  const std::string remark_of_parentheses = [] {
    std::string r;
    for (int i = 0; i < 50'000; ++i) r += " x(";
    return r;
  }();
  const struct {
    std::string text;
    int position;           // of the second fact; 0: the text loads
    std::size_t facts;      // in the tables afterwards
    std::string line = "";  // the bad line as reported, when it is not `text`
  } cases[] = {
      // Whatever stands between the two facts.
      {"num(1)num(2)", 7, 1},
      {"num(1) num(2)", 8, 1},
      {"num(1)\tnum(2)", 8, 1},
      {"num(1),num(2)", 8, 1},
      {"num(1);num(2)", 8, 1},
      {"num(1).num(2)", 8, 1},
      {"num(1) and then num(2) in words", 17, 1},
      {"num(1) num (2)", 8, 1},     // a blank before "(" still makes it a fact
      {"num(1) \"num(2)\"", 9, 1},  // quotes shield nothing
      {"num(1)   fact(\"a\",\"b\")", 10, 1},
      {"num(1) num(2) num(4) num(5)", 8, 1},
      {"num(1) % see remark (kept) num(2)", 28, 1},
      {"flag()num(2)", 7, 1},
      {"flag,num(2)", 6, 1},
      {"num(1) flag ( )", 8, 1},
      {"num(1)" + remark_of_parentheses + " num(2)", 150'008, 1},
      // Line ends: a carriage return with or without a line feed ends a line.
      {"num(1) num(2)\r", 8, 1, "num(1) num(2)"},
      {"num(1)\rnum(2)", 0, 4},
      {"num(1)\r num(2)\r", 0, 4},
      {"num(1)\rnum(2) num(4)", 8, 2, "num(2) num(4)"},
      // Text that holds no fact.
      {"num(1).", 0, 3},
      {"num(1) % an old remark (kept)", 0, 3},
      {"num(1) nosuch(2)", 0, 3},
      {"num(1) xnum(2) num_(2) _num(2) 2num(2)", 0, 3},  // tails of longer words
      {"num(1)num", 0, 3},
      {"num(1) num\t(2)", 0, 3},  // a tab is no blank
      {"num(1) flag", 0, 3},      // a name without "(" is a word
      {"num(1)" + remark_of_parentheses, 0, 3},
      {"flag num(2)", -1, 1},  // the name is "flag num": no table
  };
  for (const auto& c : cases) {
    const Loaded r = load("num(0)\n" + c.text + "\nnum(3)\n");
    const std::string shown = c.text.substr(0, 60);
    EXPECT_EQ(r.facts.size(), c.facts) << shown;
    if (c.position == 0) {
      EXPECT_TRUE(r.ok) << shown << " -> " << r.error.number << " at " << r.error.position;
    } else if (c.position > 0) {
      EXPECT_FALSE(r.ok) << shown;
      EXPECT_EQ(r.error.number, load_error::kSecondFact) << shown;
      EXPECT_EQ(r.error.position, c.position) << shown;
      EXPECT_EQ(r.error.line, quoted_line(c.line.empty() ? c.text : c.line, c.position)) << shown;
    } else {
      EXPECT_EQ(r.error.number, load_error::kUnknownName) << shown;
    }
  }
}

// A message quotes at most 80 characters of a bad line, around the fault, and shows what cannot
// be shown as "?".
TEST(FactFileRead, QuotedLines) {
  const std::string long_line = std::string(100, 'a') + "(" + std::string(100, 'b');
  const struct {
    std::string line;
    int position;
    std::string text;
    int column;
  } cases[] = {
      {"num(1 2)", 7, "num(1 2)", 7},
      {"na\x01m\t(\x7f\x81\xb3\xf3)", 3, "na?m?(??\xb3\xf3)", 3},
      {std::string(200, 'x'), 80, std::string(80, 'x'), 80},
      {long_line, 101, std::string(39, 'a') + "(" + std::string(40, 'b'), 40},
      {long_line, 201, std::string(80, 'b'), 80},
      {long_line, 202, std::string(80, 'b'), 81},  // just after the end of a cut-off line
  };
  for (const auto& c : cases) {
    const QuotedLine q = quoted_line(c.line, c.position);
    EXPECT_EQ(q.text, c.text) << c.line;
    EXPECT_EQ(q.column, c.column) << c.line;
  }
}

// A bad line of megabytes, such as a binary file read as text, is kept only as far as a message
// quotes it, around its fault; the position still counts in the whole line.
TEST(FactFileRead, ALongBadLineIsKeptOnlyAsAMessageQuotesIt) {
  constexpr std::size_t kLong = 3'000'000;
  const struct {
    const char* shape;
    std::string line;
    int number;
    std::size_t position;
    std::string text;
    int column;
  } cases[] = {
      {"NUL bytes", std::string(kLong, '\0'), 1407, kLong, std::string(80, '?'), 80},
      {"an unclosed string", "fact(\"" + std::string(kLong, 'x'), 1403, kLong + 7,
       std::string(80, 'x'), 81},
      {"a fault in the middle", "num(1" + std::string(kLong, ' ') + "x" + std::string(kLong, 'y'),
       1409, kLong + 6, std::string(39, ' ') + "x" + std::string(40, 'y'), 40},
  };
  for (const auto& c : cases) {
    const Loaded r = load("num(1)\n" + c.line + "\nnum(2)\n");
    EXPECT_EQ(r.facts.size(), 1u) << c.shape;
    EXPECT_EQ(r.error.number, c.number) << c.shape;
    EXPECT_EQ(r.error.position, static_cast<int>(c.position)) << c.shape;
    EXPECT_EQ(r.error.line.text, c.text) << c.shape;
    EXPECT_EQ(r.error.line.column, c.column) << c.shape;
  }
}

TEST(FactFileRead, BadLineKeepsEarlierFactsInOrderAndAddsNothingAfter) {
  const Loaded r = load("num(1)\nnum(2)\r\nnum(3\nnum(4)\n");
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(r.facts.size(), 2u);
  EXPECT_EQ(r.facts[0].args[0], Value(1));
  EXPECT_EQ(r.facts[1].args[0], Value(2));
  EXPECT_EQ(r.error.line.text, "num(3");  // as read, without the line end of the line before
}

TEST(FactFileRead, VeryLongLines) {
  const std::string big(3'000'000, 'x');
  const FactLine f = one("fact(\"" + big + "\",\"\")");
  EXPECT_EQ(std::get<std::string>(f.args[0]).size(), big.size());

  const std::string blanks(100'000, ' ');
  const Loaded r = load("num(" + blanks + "?)");
  EXPECT_EQ(r.error.number, load_error::kNoInteger);
  EXPECT_EQ(r.error.position, 100'004);

  std::string list = "ints([";
  for (int i = 0; i < 100'000; ++i) list += std::to_string(i) + ",";
  list.back() = ']';
  list += ')';
  EXPECT_EQ(std::get<std::vector<int>>(one(list).args[0]).size(), 100'000u);
}

// Every prefix of a good file either loads the lines it holds whole, or stops at its cut-off
// last line, which it reports as read.
TEST(FactFileRead, TruncatedFiles) {
  const std::string text =
      "rule(1,\"c\",[\"a\",\"n b\"],1,\"0.5\")\r\nfact(\"a\\\"q\\n\",\"1\")\nints([1,0x2,-3])\n"
      "real(-1.5E-3)\nflag( )\n";
  const Loaded whole = load(text);
  ASSERT_TRUE(whole.ok);
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    const std::string prefix = text.substr(0, cut);
    const Loaded r = load(prefix);
    const std::size_t line_start =
        prefix.rfind('\n') == std::string::npos ? 0 : prefix.rfind('\n') + 1;
    const std::size_t complete = std::count(prefix.begin(), prefix.end(), '\n');
    ASSERT_GE(r.facts.size(), complete) << cut;
    for (std::size_t i = 0; i < complete; ++i)
      EXPECT_EQ(r.facts[i].args, whole.facts[i].args) << cut;
    if (!r.ok) {
      EXPECT_EQ(r.facts.size(), complete) << cut;
      std::string last = prefix.substr(line_start);
      std::erase(last, '\r');
      EXPECT_EQ(r.error.line, quoted_line(last, r.error.position)) << cut;
      EXPECT_GT(r.error.position, 0) << cut;
      EXPECT_LE(r.error.position, static_cast<int>(last.size()) + 1) << cut;
    }
  }
}

// Random bytes, with and without the characters of the syntax, never crash the reader: it
// loads or reports one of its errors, with a position inside or just after the bad line, which
// is 0 for an empty line only.
TEST(FactFileRead, BinaryInput) {
  std::mt19937 random(20240611);
  const std::string alphabet = "rulefactnumintsflag()[],\"\\ 0x1e.-+\n\r";
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(random() % 200, '\0');
    for (char& c : bytes)
      c = round % 2 ? alphabet[random() % alphabet.size()] : static_cast<char>(random());
    const Loaded r = load(bytes);
    if (r.ok) continue;
    EXPECT_TRUE(r.error.number == 1030 || r.error.number == 1031 ||
                (r.error.number >= 1401 && r.error.number <= 1409))
        << r.error.number;
    EXPECT_LE(r.error.line.text.size(), kQuotedWidth);
    EXPECT_LE(r.error.line.column, static_cast<int>(r.error.line.text.size()) + 1);
    EXPECT_GE(r.error.position, r.error.line.column);
    EXPECT_EQ(r.error.position == 0, r.error.line.text.empty()) << r.error.line.text;
  }
}

TEST(FactFileRead, FromFile) {
  qorm::testing::TempDir dir;
  const auto path = dir.write("RUtest.AUB", "num(1)\r\nnum(2)\r\n").string();
  VectorSection v;
  LoadError error;
  EXPECT_TRUE(load_section(v.section(), path, error));
  EXPECT_EQ(v.facts.size(), 2u);

  for (const std::string& bad : {(dir.path() / "missing.AUB").string(), dir.path().string()}) {
    VectorSection none;
    EXPECT_FALSE(load_section(none.section(), bad, error)) << bad;
    EXPECT_EQ(error.number, load_error::kCannotOpen);
    EXPECT_EQ(error.line, QuotedLine{});
    EXPECT_EQ(error.position, 0);
    EXPECT_TRUE(none.facts.empty());
  }
}

}  // namespace
}  // namespace qorm::store
