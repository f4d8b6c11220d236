// The explanations for a negated goal whose relational model's relation holds.
#include "explanation/negated_goal_resolved.h"

#include "explanation/relational_lookup.h"
#include "inference/explanation_output.h"
#include "inference/model_arithmetic.h"
#include "inference/relations.h"

namespace qorm::explanation {
namespace {

bool explain_basic(Session& s, const facts::model_b& m, double v1, double v2) {
  const std::string& rel = m.op;
  if (!write_lines(s, {{"The basic relational model ", m.no, " is resolved. "},
                       {"The model states: for  the resolved go_ahead_condition"},
                       {"    ", m.go_ahead},
                       {"and the resolved relation:"},
                       {"    ", m.arg1, " ", rel, " ", m.arg2},
                       {"the conclusion: "},
                       {"     ", m.result},
                       {"follows with CF = ", m.cf},
                       {},
                       {"For available data  the relation: "},
                       {"    ", v1, " ", rel, " ", v2},
                       {"is  resolved. Therefore follows:"},
                       {"   ", m.result},
                       {"Determine the certainty factor for the conclusion!"}}))
    return false;
  const std::string no = std::to_string(m.no);
  show_lines(s,
             {"The basic relational model " + no + " is resolved.",
              "The model states:  for  the resolved go_ahead_condition",
              "    " + m.go_ahead,
              "and the resolved relation:",
              "    " + m.arg1 + " " + rel + " " + m.arg2,
              "follows with CF = " + m.cf,
              "    " + m.result,
              "For available data  the relation " + no,
              inference::sprv(v1) + " " + rel + " " + inference::sprv(v2),
              "is resolved. Therefore follows:",
              "    " + m.result,
              "Determine the certainty factor for the conclusion"},
             "Basic relational model explanation");
  return true;
}

bool explain_extended(Session& s, const facts::model_e& m, double v1, double v2, double v3) {
  const auto sides = inference::wyznacz_parametry_relacji(m.op);
  if (!sides) return false;
  const auto& [l, r] = *sides;
  const auto& a = m.args;
  if (!write_lines(s, {{"The extended relational model ", m.no, " is applied. "},
                       {"The model states: for  the resolved go_ahead_condition"},
                       {"    ", m.go_ahead},
                       {"and the resolved relation:"},
                       {a[0], " ", l, " ", a[1], " ", r, " ", a[2]},
                       {"the conclusion: "},
                       {"     ", m.result},
                       {"follows with CF = ", m.cf},
                       {"For available data  the relation: "},
                       {"    ", v1, " ", l, " ", v2, " ", r, " ", v3},
                       {"is  resolved. Therefore follows:"},
                       {"     ", m.result},
                       {"Determine the certainty factor for the conclusion!"}}))
    return false;
  const std::string no = std::to_string(m.no);
  show_lines(s,
             {"The extended relational model " + no + " is resolved.",
              "The model states:  for  the resolved go_ahead_condition",
              "    " + m.go_ahead,
              "and the resolved relation:",
              "    " + a[0] + " " + l + " " + a[1] + " " + r + " " + a[2],
              "follows with CF = " + m.cf,
              "    " + m.result,
              "For available data  the relation " + no,
              "  " + inference::sprv(v1) + "  " + l + "  " + inference::sprv(v2) + "  " + r +
                  "  " + inference::sprv(v3),
              "is resolved. Therefore follows:",
              "    " + m.result,
              "Determine the certainty factor for the conclusion"},
             "Extended relational model explanation");
  return true;
}

}  // namespace

bool wyjasnienie_negatywne_model_relacyjny_zanegowany(Session& s, int no, const std::string& goal,
                                                      double v1, const std::string& relation,
                                                      double v2) {
  const auto m = basic_model(
      s, no, relation, [&](const facts::model_b& r) { return negacja(goal, r.result); });
  return m && explain_basic(s, *m, v1, v2);
}

bool wyjasnienie_negatywne_model_relacyjny_r_zanegowany(Session& s, int no,
                                                        const std::string& goal,
                                                        const std::string& relation, double v1,
                                                        double v2, double v3) {
  const auto m = extended_model(
      s, no, relation, [&](const facts::model_e& r) { return negacja(goal, r.result); });
  return m && explain_extended(s, *m, v1, v2, v3);
}

}  // namespace qorm::explanation
