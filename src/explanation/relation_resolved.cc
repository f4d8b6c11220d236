// The preliminary explanations of basic and extended relational models whose relation holds.
#include "explanation/relation_resolved.h"

#include "explanation/relational_lookup.h"
#include "explanation/relational_text_tables.h"

namespace qorm::explanation {

bool wyjasnienie_wstepne_model_relacyjny(Session& s, int no, const std::string& conclusion,
                                         double v1, const std::string& relation, double v2) {
  const auto m =
      basic_model(s, no, relation, [&](const facts::model_b& r) { return r.result == conclusion; });
  // Unlike the negated variants, a missing model yields true, so the caller carries on without any
  // output.
  return !m || write_and_show(s, kRelationResolvedBasic, *m, v1, v2);
}

bool wyjasnienie_wstepne_model_relacyjny_r(Session& s, int no, const std::string& conclusion,
                                           const std::string& relation, double v1, double v2,
                                           double v3) {
  const auto m = extended_model(s, no, relation,
                                [&](const facts::model_e& r) { return r.result == conclusion; });
  // False only arises when a model was found and write_and_show failed. The tests show this
  // without output for the single-bound relation "<".
  return !m || write_and_show(s, kRelationResolvedExtended, *m, v1, v2, v3);
}

std::optional<std::string> wyjasnienie_wstepne_model_relacyjny_r(Session& s, int no,
                                                                 const std::string& relation,
                                                                 double v1, double v2, double v3) {
  // any_model accepts any conclusion, so the first model with this number and relation is taken.
  // The tests show that models with two arguments are skipped.
  const auto m = extended_model(s, no, relation, any_model<facts::model_e>);
  // Both a missing model and a failed write give nullopt, so the caller cannot tell the two apart.
  if (!m || !write_and_show(s, kRelationResolvedExtended, *m, v1, v2, v3)) return std::nullopt;
  // The found model's conclusion is returned so that the caller knows which conclusion needs its
  // CF.
  return m->result;
}

}  // namespace qorm::explanation
