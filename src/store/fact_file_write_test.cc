// Tests of the fact-file writer: the exact text, reading back, and saving that never leaves a
// half-written file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "store/fact_file.h"
#include "store/fact_file_test_section.h"
#include "testing/temp_dir.h"

namespace qorm::store {
namespace {

using testing::VectorSection;
using Strings = std::vector<std::string>;

// Counts every directory entry, subdirectories included, so that a leftover temporary file would
// show.
int file_count(const std::filesystem::path& dir) {
  int n = 0;
  for (auto it = std::filesystem::directory_iterator(dir);
       it != std::filesystem::directory_iterator(); ++it)
    ++n;
  return n;
}

FactLine fact(std::size_t table, std::vector<Value> args) {
  return FactLine{table, std::move(args)};
}

TEST(FactFileWrite, WritesEachFactOnOneLineWithoutBlanks) {
  VectorSection v;
  v.facts = {
      fact(testing::kRule, {1, std::string("c"), Strings{"a", "n b"}, -1, std::string("0.5")}),
      fact(testing::kFlag, {}),
      fact(testing::kInts, {std::vector<int>{}}),
      fact(testing::kInts, {std::vector<int>{3, -4}}),
      fact(testing::kReal, {0.5}),
      fact(testing::kReal, {1e100}),
      fact(testing::kReal, {-2.5e-7}),
      fact(testing::kFact, {std::string("l\nc\rq\"b\\t\xb9"), std::string("")}),
  };
  // The exponent keeps two digits: 1e100 gives "1E+100" and -2.5e-7 gives "-2.5E-07".
  EXPECT_EQ(section_text(v.section()),
            "rule(1,\"c\",[\"a\",\"n b\"],-1,\"0.5\")\r\n"
            "flag\r\n"
            "ints([])\r\n"
            "ints([3,-4])\r\n"
            "real(0.5)\r\n"
            "real(1E+100)\r\n"
            "real(-2.5E-07)\r\n"
            "fact(\"l\\nc\\rq\\\"b\\\\t\xb9\",\"\")\r\n");
  EXPECT_EQ(value_text(Strings{"a", "q\""}), "[\"a\",\"q\\\"\"]");
  EXPECT_EQ(value_text(std::nan("")), std::nullopt);
}

// Whatever the reader accepts, the writer writes so that it reads back into the same facts.
TEST(FactFileWrite, SavedTextReadsBackIntoTheSameFacts) {
  // The input uses blanks, hex and octal, an unknown escape "\q", a raw 0xff byte, ".1" and "-0".
  // The writer spells these differently, yet they must read back as the same values.
  const std::string text =
      "rule( 7 ,\"x\",[ \"a\\\\b\" "
      ",\"\\\"\"],0x7fffffff,\"\")\nreal(.1)\nreal(-0)\nreal(4.9E-324)\n"
      "real(1.7976931348623157e308)\nints([-2147483647,0o7])\nfact(\"\\n\\r\\q\",\"\xff\")\nflag()"
      "\n"
      "tekst_raportu(\"line one\\nline \\\"two\\\"\\n\")\n";
  VectorSection first;
  LoadError error;
  ASSERT_TRUE(load_section_text(first.section(), text, error)) << error.number;
  const std::optional<std::string> saved = section_text(first.section());
  ASSERT_TRUE(saved);
  VectorSection second;
  ASSERT_TRUE(load_section_text(second.section(), *saved, error)) << error.number;
  ASSERT_EQ(second.facts.size(), first.facts.size());
  for (std::size_t i = 0; i < first.facts.size(); ++i) {
    EXPECT_EQ(second.facts[i].table, first.facts[i].table);
    EXPECT_EQ(second.facts[i].args, first.facts[i].args) << i;
  }
  // Fact 2 is real(-0). Comparing values cannot tell -0 from 0, so the sign is checked on its own.
  EXPECT_TRUE(std::signbit(std::get<double>(second.facts[2].args[0])));
}

TEST(FactFileWrite, SaveCreatesOrReplacesTheFile) {
  qorm::testing::TempDir dir;
  // The old content is longer than the new text, so a save that failed to truncate would leave a
  // tail behind.
  const std::string path = dir.write("old.RPT", "much longer old content\r\n").string();
  VectorSection v;
  v.facts = {fact(testing::kReport, {std::string("a\nb")})};
  // save_section returns nullopt on success, so ASSERT_FALSE here means the save worked.
  ASSERT_FALSE(save_section(v.section(), path));
  EXPECT_EQ(dir.read("old.RPT"), "tekst_raportu(\"a\\nb\")\r\n");
  ASSERT_FALSE(save_section(v.section(), (dir.path() / "new.RPT").string()));
  EXPECT_EQ(dir.read("new.RPT"), "tekst_raportu(\"a\\nb\")\r\n");

  // Only the two files: no temporary file is left behind.
  EXPECT_EQ(file_count(dir.path()), 2);
}

// A save that cannot be completed reports it and leaves the old file as it was.
TEST(FactFileWrite, FailedSaveLeavesTheOldFileWhole) {
  qorm::testing::TempDir dir;
  const std::string path = dir.write("kept.RPT", "old\r\n").string();
  // Each unwritable real is the second fact, after a writable one. The file must still keep its
  // old text, so nothing of the first fact may be written.
  for (const Value& unwritable : {Value(std::numeric_limits<double>::infinity()),
                                  Value(std::numeric_limits<double>::quiet_NaN())}) {
    VectorSection v;
    v.facts = {fact(testing::kReport, {std::string("new")}), fact(testing::kReal, {unwritable})};
    EXPECT_TRUE(save_section(v.section(), path));
    EXPECT_EQ(dir.read("kept.RPT"), "old\r\n");
  }
  VectorSection v;
  v.facts = {fact(testing::kNum, {std::numeric_limits<int>::min()})};
  EXPECT_TRUE(save_section(v.section(), path));
  EXPECT_EQ(dir.read("kept.RPT"), "old\r\n");

  v.facts = {fact(testing::kNum, {1})};
  // A missing parent directory and a path that is itself a directory must both fail.
  EXPECT_TRUE(save_section(v.section(), (dir.path() / "no such dir" / "x.RPT").string()));
  EXPECT_TRUE(save_section(v.section(), dir.path().string()));  // a directory
  // Only kept.RPT is left: none of the failed saves leaves a file behind.
  EXPECT_EQ(file_count(dir.path()), 1);
}

}  // namespace
}  // namespace qorm::store
