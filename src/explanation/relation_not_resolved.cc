// The preliminary explanations of basic and extended relational models whose relation fails.
#include "explanation/relation_not_resolved.h"

#include "explanation/negated_relation.h"
#include "explanation/relational_lookup.h"
#include "explanation/relational_text_tables.h"
#include "inference/relations.h"
#include "store/lists.h"

namespace qorm::explanation {
namespace {

// Writes the report block and the negated-conclusion block, then shows the opposite relation over
// the names and the values. The function never checks the relation itself; the caller has already
// decided it failed.
bool explain_basic(Session& s, const facts::model_b& m, double v1, double v2) {
  Values values = values_of(m, v1, v2);
  // The negated conclusion comes from store::negacja; the tests give "hot" → "nhot", "nice" →
  // "ice" and "n" → "".
  values.negated = store::negacja(m.result);
  const RelationalTexts& texts = kRelationNotResolvedBasic;
  if (!write(s, texts.report, values) || !write(s, texts.negated, values)) return false;
  // This maps the operator to its opposite, e.g. ">" → "<=", "==" → "><" and "<>" → "==". Without
  // an opposite, false is returned and no dialog is shown.
  const std::optional<std::string> opposite = inference::relacja_przeciwna(m.op);
  if (!opposite) return false;
  return show_negated_relation(s, fill(texts.dialog, values), m.arg1, *opposite, m.arg2, v1, v2);
}

bool explain_extended(Session& s, const facts::model_e& m, double v1, double v2, double v3,
                      const std::function<bool()>& go_on) {
  std::optional<Values> found = values_of(m, v1, v2, v3);
  // values_of for an extended model can fail; in that case nothing has been written yet.
  if (!found) return false;
  Values& values = *found;
  values.negated = store::negacja(m.result);
  const RelationalTexts& texts = kRelationNotResolvedExtended;
  if (!write(s, texts.report, values) || !write(s, texts.negated, values)) return false;
  // show_violated_bound picks which bound to show and passes `go_on` along, so the caller's next
  // step can ask for the right bound as well.
  return show_violated_bound(s, m, v1, v2, v3, fill(texts.dialog, values), go_on);
}

}  // namespace

bool wyjasnienie_negatywne_model_relacyjny(Session& s, int no, const std::string& conclusion,
                                           double v1, const std::string& relation, double v2) {
  // The conclusion must match exactly, so "nhot" does not find a model concluding "hot".
  const auto m =
      basic_model(s, no, relation, [&](const facts::model_b& r) { return r.result == conclusion; });
  // A missing model returns false with no output, unlike the resolved variant, which succeeds.
  return m && explain_basic(s, *m, v1, v2);
}

bool wyjasnienie_negatywne_model_relacyjny_r(Session& s, int no, const std::string& conclusion,
                                             const std::string& relation, double v1, double v2,
                                             double v3, const std::function<bool()>& go_on) {
  // This uses the same exact-conclusion filter over the extended models.
  const auto m = extended_model(s, no, relation,
                                [&](const facts::model_e& r) { return r.result == conclusion; });
  return m && explain_extended(s, *m, v1, v2, v3, go_on);
}

}  // namespace qorm::explanation
