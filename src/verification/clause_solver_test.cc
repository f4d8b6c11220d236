// The clause solver on small sets of clauses whose answer is known, among them some that only
// learning settles, and against every assignment of thousands of random small sets.
#include "verification/clause_solver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace qorm::verification {
namespace {

// Pigeons each in one of `holes` holes, no two in one: satisfiable only with enough holes.
void pigeons(ClauseSolver& solver, int count, int holes) {
  std::vector<std::vector<int>> in(static_cast<std::size_t>(count));
  for (auto& pigeon : in)
    for (int h = 0; h < holes; ++h) pigeon.push_back(solver.variable());
  for (const auto& pigeon : in) {
    std::vector<int> somewhere;
    for (int v : pigeon) somewhere.push_back(positive(v));
    solver.clause(somewhere);
  }
  for (std::size_t h = 0; h < static_cast<std::size_t>(holes); ++h)
    for (std::size_t a = 0; a < in.size(); ++a)
      for (std::size_t b = a + 1; b < in.size(); ++b)
        solver.clause({negative(in[a][h]), negative(in[b][h])});
}

TEST(ClauseSolver, AnswersKnownQuestions) {
  struct Case {
    const char* what;
    void (*build)(ClauseSolver&);
    Satisfiable expected;
  };
  const Case cases[] = {
      {"no clause", [](ClauseSolver& s) { s.variable(); }, Satisfiable::kYes},
      {"an empty clause", [](ClauseSolver& s) { s.clause({}); }, Satisfiable::kNo},
      {"a variable and its negation",
       [](ClauseSolver& s) {
         const int x = s.variable();
         s.clause({positive(x)});
         s.clause({negative(x), negative(x)});
       },
       Satisfiable::kNo},
      {"a clause that always holds, beside a chain that ends in the negation of its start",
       [](ClauseSolver& s) {
         std::vector<int> x;
         for (int i = 0; i < 12; ++i) x.push_back(s.variable());
         s.clause({positive(x[0]), negative(x[0])});
         for (std::size_t i = 0; i + 1 < x.size(); ++i)
           s.clause({negative(x[i]), positive(x[i + 1])});
         s.clause({negative(x.back()), negative(x[0])});
       },
       Satisfiable::kYes},
      {"five pigeons in five holes", [](ClauseSolver& s) { pigeons(s, 5, 5); }, Satisfiable::kYes},
      {"five pigeons in four holes", [](ClauseSolver& s) { pigeons(s, 5, 4); }, Satisfiable::kNo},
  };
  for (const Case& c : cases) {
    ClauseSolver solver;
    c.build(solver);
    EXPECT_EQ(solver.solve(1'000'000), c.expected) << c.what;
  }
}

TEST(ClauseSolver, GivesUpAtItsLimitOfConflicts) {
  ClauseSolver solver;
  pigeons(solver, 7, 6);
  EXPECT_EQ(solver.solve(3), Satisfiable::kUnknown);
  EXPECT_EQ(solver.conflicts(), 4u);
}

// Whether some assignment of up to ten variables satisfies every clause. The assignments are
// numbered, bit v of the number being variable v, and each clause's set of the assignments it
// holds in is a row of bits.
constexpr int kMostVariables = 10;
constexpr std::size_t kWords = (std::size_t{1} << kMostVariables) / 64;

bool satisfiable(int variables, const std::vector<std::vector<int>>& clauses) {
  // By variable: the assignments in which it is true.
  static const auto is_true = [] {
    std::vector<std::array<std::uint64_t, kWords>> rows(kMostVariables);
    for (std::size_t a = 0; a < kWords * 64; ++a)
      for (std::size_t v = 0; v < rows.size(); ++v)
        if (((a >> v) & 1) != 0) rows[v][a / 64] |= std::uint64_t{1} << (a % 64);
    return rows;
  }();
  const std::size_t words = ((std::size_t{1} << variables) + 63) / 64;
  std::array<std::uint64_t, kWords> all;
  all.fill(~std::uint64_t{0});
  for (const std::vector<int>& c : clauses) {
    for (std::size_t w = 0; w < words; ++w) {
      std::uint64_t holds = 0;
      for (int literal : c) {
        const std::uint64_t t = is_true[static_cast<std::size_t>(literal >> 1)][w];
        holds |= (literal & 1) != 0 ? ~t : t;
      }
      all[w] &= holds;
    }
  }
  const std::size_t assignments = std::size_t{1} << variables;
  for (std::size_t a = 0; a < assignments; ++a)
    if (((all[a / 64] >> (a % 64)) & 1) != 0) return true;
  return false;
}

// Random sets of three to ten variables around the density where about half of them are
// satisfiable: mostly clauses of three literals, which make the search meet conflicts and learn,
// and some of any length up to four with repeated literals, literals with their negation, units
// and now and then an empty clause.
TEST(ClauseSolver, AgreesWithEveryAssignmentOnRandomSmallSets) {
  std::mt19937 random(20240611);
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  constexpr int kSets = 3000;
  int satisfiable_sets = 0;
  int learnt = 0;  // sets whose search met a conflict
  for (int set = 0; set < kSets; ++set) {
    const int variables = 3 + below(kMostVariables - 2);
    std::vector<std::vector<int>> clauses(
        static_cast<std::size_t>(4 * variables + below(variables + 1)));
    for (std::vector<int>& c : clauses) {
      const bool odd = below(10) == 0;
      c.resize(static_cast<std::size_t>(!odd ? 3 : below(40) == 0 ? 0 : 1 + below(4)));
      for (int& literal : c) literal = below(2 * variables);
    }
    ClauseSolver solver;
    for (int v = 0; v < variables; ++v) solver.variable();
    for (const std::vector<int>& c : clauses) solver.clause(c);
    const bool expected = satisfiable(variables, clauses);
    satisfiable_sets += expected ? 1 : 0;
    const Satisfiable answer = solver.solve(1'000'000);
    learnt += solver.conflicts() > 0 ? 1 : 0;
    ASSERT_EQ(answer, expected ? Satisfiable::kYes : Satisfiable::kNo) << "set " << set;
    if (answer != Satisfiable::kYes) continue;
    for (const std::vector<int>& c : clauses) {
      bool any = false;
      for (int literal : c) any = any || solver.holds(literal >> 1) != ((literal & 1) != 0);
      ASSERT_TRUE(any) << "set " << set << ": the assignment found fails a clause";
    }
  }
  // Both answers come up often, and the search often had to learn.
  EXPECT_GT(satisfiable_sets, kSets / 5);
  EXPECT_LT(satisfiable_sets, kSets * 4 / 5);
  EXPECT_GT(learnt, kSets / 4);
}

}  // namespace
}  // namespace qorm::verification
