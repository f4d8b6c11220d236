// The final explanations of basic and extended relational models.
#include "explanation/relational_final.h"

#include "inference/explanation_output.h"
#include "inference/model_arithmetic.h"
#include "store/report.h"

namespace qorm::explanation {
namespace {

// The texts in which the basic and the extended statement differ.
struct Statement {
  // The opening text, followed directly by the model number; the extended text has two trailing
  // spaces and the basic text one, and the dialog lines expected by the tests keep this
  // difference.
  const char* from;
  const char* follows;
  const char* title;
};

const Statement kBasic = {"From the basic relational model ",
                          "follows:  ", "Basic relational model explanation"};
const Statement kExtended = {"From the extended relational model  ",
                             "follows: ", "Extended relational model explanation"};

template <class Row>
bool state(Session& s, const store::ModelTable<Row>& table, const Statement& st, int no,
           const std::string& conclusion, double cf) {
  // True when the table holds a row with this number, this exact conclusion text and this
  // semaphore, so a negated name such as "nrain" never matches "rain".
  const auto with = [&](int semaphore) {
    return table.contains([&](const Row& r) {
      return r.no == no && r.result == conclusion && r.semaphore == semaphore;
    });
  };
  // Semaphore 1 is tried first. The report gets "It follows:" and the conclusion with its CF, then
  // a line end, and any failed write returns before the dialog is touched. The dialog shows the CF
  // through sprv, so cf 0.75 gives "  rain(0.75)".
  if (with(1)) {
    if (!write_line(s, {"It follows:  "}) || !write_line(s, {"    ", conclusion, "(", cf, ")"}) ||
        !store::piszcr(s))
      return false;
    add_dialog_lines(s, {st.from + std::to_string(no), st.follows,
                         "  " + conclusion + "(" + inference::sprv(cf) + ")"});
    set_heading(s, st.title);
    show_step_dialog(s);
    return true;
  }
  // A row with semaphore 0 gives true with no output. Any other semaphore, or no matching row at
  // all, gives false.
  return with(0);
}

}  // namespace

// The basic explanation reads only model_b and the extended one only model_e, so a model of the
// other kind never answers.
bool wyjasnienie_model_relacyjny(Session& s, int no, const std::string& conclusion, double cf) {
  return state(s, s.store.model_b, kBasic, no, conclusion, cf);
}

bool wyjasnienie_model_relacyjny_r(Session& s, int no, const std::string& conclusion, double cf) {
  return state(s, s.store.model_e, kExtended, no, conclusion, cf);
}

}  // namespace qorm::explanation
