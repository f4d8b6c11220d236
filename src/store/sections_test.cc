// Tests of the seven base sections: what each base file may hold and where its facts go.
#include "store/sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qorm::store {
namespace {

using facts::Strings;

// Loads `text` into `section`; the load error's number, or 0 when it loads.
int load(const Section& section, const std::string& text) {
  // The error is read only when the load fails, so a test compares one integer with 0 or with the
  // number it expects.
  LoadError error;
  return load_section_text(section, text, error) ? 0 : error.number;
}

// Remark and set-aside lines load without error yet add nothing, so each bound table ends with
// only its one real fact. Lines end in CR LF here and in LF in the model test, and both load.
TEST(RuleBaseSection, LoadsEveryTableAndKeepsNoRemarkOrSetAsideLine) {
  Tables t;
  ASSERT_EQ(load(rule_base_section(t),
                 "rem_rule(\"why the car does not start\")\r\n"
                 "rule(1,\"no_spark\",[\"nbattery_ok\",\"No condition\"],1,\"0.8\")\r\n"
                 "_rule(2,\"x\",[\"y\"],0,\"1\")\r\n"
                 "fact(\"nbattery_ok\",\"0.5\")\r\n"
                 "_fact(\"z\",\"1\")\r\n"
                 "disjunctive_rule(\"no_spark\")\r\n"
                 "_disjunctive_rule(\"x\")\r\n"
                 "lista_wszystkich_dopytywalnych_dla_wyswietlania([\"a\",\"b\"])\r\n"),
            0);
  ASSERT_EQ(t.rule.size(), 1u);
  // Each field comes from its own argument in Fields order: the list keeps both names as written,
  // blank included, and the CF stays text.
  const facts::rule& r = *t.rule.first();
  EXPECT_EQ(r.no, 1);
  EXPECT_EQ(r.conclusion, "no_spark");
  EXPECT_EQ(r.conditions, (Strings{"nbattery_ok", "No condition"}));
  EXPECT_EQ(r.semaphore, 1);
  EXPECT_EQ(r.cf, "0.8");
  ASSERT_EQ(t.fact.size(), 1u);
  EXPECT_EQ(t.fact.first()->cf, "0.5");
  ASSERT_EQ(t.disjunctive_rule.size(), 1u);
  EXPECT_EQ(t.lista_wszystkich_dopytywalnych_dla_wyswietlania.first()->items, (Strings{"a", "b"}));
}

// The rows of a bound section are read straight into their fields; a section of plain values is
// read by the same reader. A bad line must stop both at the same place, with nothing of it kept.
TEST(RuleBaseSection, StopsAtABadLineAsASectionOfPlainValuesDoesAndKeepsNothingOfIt) {
  // The good line before the bad one must load and the good line after it must not, so the stop
  // falls exactly at the bad line.
  const std::string good = "rule(1,\"c\",[\"a\",\"b\",\"c\"],0,\"1\")\r\n";
  const std::string bad_lines[] = {
      "rule(2,\"c\",[\"a\",\"b\"],0)",        // too few arguments
      "rule(2,\"c\",[\"a\" \"b\"],0,\"1\")",  // no "," between list elements
      "rule(2,\"c\",[\"a\",\"b\"],0,\"1\"",   // cut off before ")"
      "rule(2,\"c\",[\"a\",\"b],0,\"1\")",    // a string never closed
      "rule(2147483648,\"c\",[],0,\"1\")",    // an integer out of range
      "rule(2,c,[],0,\"1\")",                 // a name without quotes
      "rule (2,\"c\",[],0,\"1\")",            // a blank before "("
      "fact(\"x\",\"1\",\"2\")",              // one argument too many
      "rem_rule(7)",                          // a remark that is no string
  };
  for (const std::string& bad : bad_lines) {
    Tables t;
    LoadError bound;
    // One rule in t means the load kept the first good line and dropped both the bad line and
    // everything after it; no fact means a bad fact line left no row either.
    EXPECT_FALSE(load_section_text(rule_base_section(t), good + bad + "\r\n" + good, bound)) << bad;
    EXPECT_EQ(t.rule.size(), 1u) << bad;
    EXPECT_EQ(t.fact.size(), 0u) << bad;

    // The same declarations with a reader that collects plain values serve as the reference: both
    // readers must agree on the error's number, line and position.
    Tables unused;
    std::vector<FactLine> values;
    const Section plain{rule_base_section(unused).tables,
                        [&](FactLine&& f) { values.push_back(std::move(f)); },
                        {}};
    LoadError expected;
    EXPECT_FALSE(load_section_text(plain, good + bad + "\r\n" + good, expected)) << bad;
    // Only the first good line reaches the callback; a bad line hands out no partial row.
    EXPECT_EQ(values.size(), 1u) << bad;
    EXPECT_EQ(bound.number, expected.number) << bad;
    EXPECT_EQ(bound.line, expected.line) << bad;
    EXPECT_EQ(bound.position, expected.position) << bad;
  }
}

// The lists vary in length, hold an escaped quote and a name past fifteen bytes, and one is empty;
// each row must hold exactly its own elements, none left from a longer list before it.
TEST(RuleBaseSection, EachListHoldsItsOwnElementsOnlyWhateverTheLinesBeforeIt) {
  Tables t;
  ASSERT_EQ(load(rule_base_section(t),
                 "rule(1,\"c\",[\"a\",\"b\",\"long_name_beyond_fifteen_bytes\"],0,\"1\")\r\n"
                 "rule(2,\"d\",[\"q\\\"uoted\"],0,\"1\")\r\n"
                 "rule(3,\"e\",[],0,\"1\")\r\n"
                 "rule(4,\"f\",[\"x\",\"y\"],0,\"1\")\r\n"),
            0);
  const std::vector<facts::rule> rules = t.rule.rows();
  ASSERT_EQ(rules.size(), 4u);
  EXPECT_EQ(rules[0].conditions, (Strings{"a", "b", "long_name_beyond_fifteen_bytes"}));
  // The escaped quote in the file text reads as a plain quote in the name.
  EXPECT_EQ(rules[1].conditions, (Strings{"q\"uoted"}));
  EXPECT_EQ(rules[2].conditions, (Strings{}));
  EXPECT_EQ(rules[3].conditions, (Strings{"x", "y"}));
}

// Every model table, plus the remark and set-aside lines of each; set-aside lines may hold empty
// strings and lists as long as the shape fits.
TEST(ModelBaseSection, LoadsEveryTableAndKeepsNoRemarkOrSetAsideLine) {
  Tables t;
  ASSERT_EQ(
      load(model_base_section(t),
           "model_b(1,\"No condition\",\"r\",\"a\",\"+\",\"2\",1,\"1\")\n"
           "model_e(2,\"g\",\"hot\",\"<,<\",[\"0\",\"t\",\"9\"],0,\"cf\")\n"
           "model_lin(3,\"No condition\",\"y\",[\"2\",\"k\"],[\"x\",\"z\"],1,\"1\")\n"
           "model_poly(4,\"No condition\",\"p\",\"x\",[\"1\",\"3\"],[0,2],1,\"1\")\n"
           "m_fact(\"g\",\"1\")\n"
           "argument_known(\"a\",2.5)\n"
           "exclusive_models([\"g\",\"ng\"])\n"
           "arg_dopyt(\"a\")\nnazwa_pliku_war_arg(\"f.txt\")\nnazwa_mo_pelna(\"/x/MOCAR.AUB\")\n"
           "rem_model_b(\"r\")\nrem_model_e(\"r\")\nrem_model_lin(\"r\")\nrem_model_poly(\"r\")\n"
           "rem_exclusive_models([\"r\"])\n"
           "_argument_known(\"a\",1)\n_exclusive_models([])\n"
           "_model_b(9,\"\",\"\",\"\",\"\",\"\",0,\"\")\n"
           "_model_lin(9,\"\",\"\",[],[],0,\"\")\n"
           "_model_e(9,\"\",\"\",\"\",[],0,\"\")\n"
           "_model_poly(9,\"\",\"\",\"\",[],[],0,\"\")\n"
           "_m_fact(\"x\",\"1\")\n"),
      0);
  EXPECT_EQ(t.model_b.size(), 1u);
  EXPECT_EQ(t.model_e.first()->args, (Strings{"0", "t", "9"}));
  EXPECT_EQ(t.model_lin.first()->variables, (Strings{"x", "z"}));
  EXPECT_EQ(t.model_poly.first()->powers, (facts::Ints{0, 2}));
  EXPECT_EQ(t.m_fact.size(), 1u);
  // argument_known's value is read as a real, and model_poly's powers as integers.
  EXPECT_EQ(t.argument_known.first()->value, 2.5);
  EXPECT_EQ(t.exclusive_models.first()->conditions, (Strings{"g", "ng"}));
  EXPECT_EQ(t.arg_dopyt.size(), 1u);
  EXPECT_EQ(t.nazwa_pliku_war_arg.size(), 1u);
  EXPECT_EQ(t.nazwa_mo_pelna.size(), 1u);
}

TEST(ConstraintAndSideBaseSections, LoadTheirTables) {
  // One Tables is loaded by five sections in turn, each filling only its own tables.
  Tables t;
  EXPECT_EQ(load(constraint_base_section(t),
                 "constraint(1,[\"a\",\"b\"])\nnazwa_og(\"x\")\nnazwa_og_pelna(\"y\")\n"
                 "rem_constraint(\"r\")\n_constraint(2,[\"c\"])\n"),
            0);
  EXPECT_EQ(t.constraint.size(), 1u);
  EXPECT_EQ(t.nazwa_og.size(), 1u);
  // The remark line here has the constraint_u shape, a number and a list, not a string.
  EXPECT_EQ(
      load(uncertain_constraint_base_section(t),
           "constraint_u(1,[\"a\",\"b\"])\nrem_constraint_u(3,[\"r\"])\n_constraint_u(2,[])\n"),
      0);
  EXPECT_EQ(t.constraint_u.size(), 1u);
  EXPECT_EQ(load(advice_base_section(t), "advice(1,\"battery.hlp\")\n"), 0);
  EXPECT_EQ(load(graphics_base_section(t), "graphics(1,\"a\")\nngraphics(1,\"b\")\n"), 0);
  EXPECT_EQ(load(sound_base_section(t), "sounds(1,\"a\")\nnsounds(1,\"b\")\n"), 0);
  EXPECT_EQ(t.advice.first()->file, "battery.hlp");
  EXPECT_EQ(t.graphics.first()->file, "a");
  EXPECT_EQ(t.ngraphics.first()->file, "b");
  EXPECT_EQ(t.sounds.size(), 1u);
  EXPECT_EQ(t.nsounds.size(), 1u);
}

// A base file holds only lines of its own section, and a set-aside line must still be
// well-formed by the shape of the table it sets aside.
TEST(BaseSections, RefuseLinesOfOtherSectionsAndBadSetAsideLines) {
  struct Case {
    Section (*section)(Tables&);
    const char* line;
    int error;
  };
  // Lines naming a table outside the section, or a section's own remark or set-aside table with
  // the wrong shape, must each fail with the number given.
  const Case cases[] = {
      {rule_base_section, "model_b(1,\"g\",\"r\",\"a\",\"+\",\"2\",1,\"1\")", 1407},
      {rule_base_section, "nazwa_re(\"RUCAR.AUB\")", 1407},
      {rule_base_section, "_rule(1,\"c\",\"not a list\",1,\"1\")", 1405},
      {rule_base_section, "rem_rule(7)", 1403},
      {model_base_section, "rule(1,\"c\",[],1,\"1\")", 1407},
      {model_base_section, "rem_exclusive_models(\"r\")", 1405},
      {constraint_base_section, "constraint_u(1,[\"a\"])", 1407},
      {constraint_base_section, "rem_constraint(1,[\"a\"])", 1403},
      {uncertain_constraint_base_section, "rem_constraint_u(\"r\")", 1401},
      {advice_base_section, "graphics(1,\"a\")", 1407},
      {graphics_base_section, "sounds(1,\"a\")", 1407},
      {sound_base_section, "advice(1,\"a\")", 1407},
  };
  // Fresh tables for each case, so each line is loaded alone.
  for (const Case& c : cases) {
    Tables t;
    EXPECT_EQ(load(c.section(t), c.line), c.error) << c.line;
  }
}

// Each base kind stops at a second fact of any of its own tables, remark and set-aside tables
// among them; a name of another base's table after a fact is text like any other.
TEST(BaseSections, StopAtASecondFactOfTheirOwnTables) {
  // Each line holds two facts; position is the 1-based column where the second one begins, or 0
  // when the line should load.
  struct Case {
    Section (*section)(Tables&);
    const char* line;
    int position;  // of the second fact; 0: the line loads
  };
  // In the first case the first rule ends at column 29 with its closing parenthesis; a blank, ";"
  // and a blank follow, so the second rule starts at 33. A name followed by a blank and a
  // parenthesis, as rem_rule ( here, is still taken for a second fact, and a model_b fact after a
  // rule is mere text, so that line loads.
  const Case cases[] = {
      {rule_base_section, "rule(1,\"c\",[\"a\",\"b\"],1,\"0.5\") ; rule(2,\"d\",[\"c\"],1,\"1\")",
       33},
      {rule_base_section, "fact(\"a\",\"1\"),disjunctive_rule(\"c\")", 15},
      {rule_base_section, "rule(1,\"c\",[\"a\"],1,\"1\") _rule(2,\"d\",[],1,\"1\")", 25},
      {rule_base_section, "disjunctive_rule(\"c\") rem_rule (\"why\")", 23},
      {rule_base_section,
       "rule(1,\"c\",[\"a\"],1,\"1\") model_b(1,\"g\",\"r\",\"a\",\"+\",\"2\",1,\"1\")", 0},
      {model_base_section,
       "model_b(1,\"g\",\"r\",\"a\",\"+\",\"2\",1,\"1\")\tmodel_e(2,\"g\",\"s\",\"+\",[],1,\"1\")",
       38},
      {model_base_section, "m_fact(\"g\",\"1\"). argument_known(\"a\",2)", 18},
      {constraint_base_section, "constraint(1,[\"a\",\"b\"]) constraint(2,[\"c\",\"d\"])", 25},
      {uncertain_constraint_base_section, "constraint_u(1,[\"a\",\"b\"])constraint_u(2,[\"c\"])",
       26},
      {advice_base_section, "advice(1,\"a.txt\") and advice(2,\"b.txt\")", 23},
      {graphics_base_section, "graphics(1,\"a.bmp\") ngraphics(1,\"b.bmp\")", 21},
      {sound_base_section, "sounds(1,\"a.wav\") nsounds (1,\"b.wav\")", 19},
  };
  for (const Case& c : cases) {
    Tables t;
    LoadError error;
    // Whatever sits between the facts, a comma, a dot, a tab or a word, the second fact is refused
    // with kSecondFact at its own column.
    const bool loaded = load_section_text(c.section(t), c.line, error);
    EXPECT_EQ(loaded, c.position == 0) << c.line;
    if (!loaded) {
      EXPECT_EQ(error.number, load_error::kSecondFact) << c.line;
      EXPECT_EQ(error.position, c.position) << c.line;
    }
  }
}

// A row already in the table stays first; the loaded fact goes after it, not in its place.
TEST(BaseSections, LoadingAddsAfterTheFactsAlreadyThere) {
  Tables t;
  t.constraint.add({7, {"x", "y"}});
  ASSERT_EQ(load(constraint_base_section(t), "constraint(1,[\"a\",\"b\"])\n"), 0);
  EXPECT_EQ(t.constraint.rows().front().no, 7);
  EXPECT_EQ(t.constraint.rows().back().no, 1);
}

// Saving walks the tables in section order, so this text comes back byte for byte only because its
// lines already follow that order; the empty lista_wszystkich_dopytywalnych_dla_wyswietlania table
// writes nothing.
TEST(BaseSections, SaveWhatTheyLoaded) {
  Tables t;
  // Escaped quotes, CR LF endings and the CF text -0.5 must all come back unchanged.
  const std::string text =
      "fact(\"a\",\"1\")\r\nrule(1,\"c\",[\"a\",\"b \\\"q\\\"\"],0,\"-0.5\")\r\n"
      "disjunctive_rule(\"c\")\r\n";
  ASSERT_EQ(load(rule_base_section(t), text), 0);
  // A section built afresh over the same tables saves what the first one loaded, since the rows
  // live in t and not in the section.
  EXPECT_EQ(section_text(rule_base_section(t)), text);
}

}  // namespace
}  // namespace qorm::store
