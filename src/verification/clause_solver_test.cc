// The clause solver on small sets of clauses whose answer is known, among them some that only
// learning settles.
#include "verification/clause_solver.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qorm::verification
