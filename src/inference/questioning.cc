// Questioning the user for the CF of an askable condition.
#include "inference/questioning.h"

#include "inference/cf_dialog.h"
#include "inference/cf_store.h"
#include "inference/chaining_state.h"
#include "inference/constraints.h"
#include "inference/explanation_output.h"
#include "store/constraint_membership.h"
#include "store/report.h"

namespace qorm::inference {
namespace {

using inference::write_line;

// The three forms of the question, chosen before the dialog opens.
enum class Form { Exact, Uncertain, Free };

// The lines that introduce the question for a member of a constraint, and the note's text
// after the condition's name.
struct MemberTexts {
  // The pane line that places the condition in its base; the exact one ends in a space, and the
  // transcripts in the tests expect it.
  const char* base_line;
  const char* declare_line;
  const char* note_end;
};
// Texts for members of the exact constraint base, whose CF may only be -1 or 1.
constexpr MemberTexts kExactMember{
    "is in the exact constraint base. ", "Declare its  CF value as equal -1.0 or 1.0.",
    "\n is in the exact constraint base.\n Declare its  CF value as equal -1.0 or 1.0."};
constexpr MemberTexts kUncertainMember{
    "is in an uncertain constraint base.", "Declare its CF value from the range [-1, 1]",
    "\n is in the uncertain constraint base.\n Declare its CF value from the range [-1, 1]"};

// The free form writes three pane lines only; the two constraint forms write four lines and then
// an "Attention!" note that repeats the condition.
void introduce(Session& s, Form form, const std::string& x) {
  if (form == Form::Free) {
    write_line(s, {"Declare CF for "});
    write_line(s, {"   ", x});
    write_line(s, {"from  the range [-1, 1]"});
    return;
  }
  const MemberTexts& texts = form == Form::Exact ? kExactMember : kUncertainMember;
  write_line(s, {"The condition "});
  write_line(s, {"   ", x});
  write_line(s, {texts.base_line});
  write_line(s, {texts.declare_line});
  // The note embeds the condition between line breaks so that it reads on its own, apart from the
  // pane.
  s.port.note("Attention!", " The condition:\n      " + x + texts.note_end);
}

}  // namespace

std::optional<double> pytaj(Session& s, const std::string& x, const std::function<void()>& again) {
  // A condition that already has a resultant returns it at once, with nothing written and no
  // dialog opened.
  if (const std::optional<double> recorded = resultant(s, x)) return recorded;
  // Exact membership is tested first, so a condition in both an exact and an uncertain base gets
  // the exact form.
  const Form form = store::warunek_z_bazy_ograniczen(s, x) ? Form::Exact
                    : warunek_w_bazie_ograniczen_p(s, x)   ? Form::Uncertain
                                                           : Form::Free;
  // The dialog repeats until the second lambda accepts an answer; the first lambda writes the
  // question before every attempt.
  const TypedCf answer = ask_cf_until_accepted(
      s, x,
      [&, first = true]() mutable {
        // `again` runs only from the second attempt on, once per refused or missing answer, before
        // the question is written again.
        if (!first) again();
        first = false;
        introduce(s, form, x);
      },
      [&](const TypedCf& a) {
        // Exact members are checked by testuj_cf_warunku_1 and all others by testuj_cf_warunku,
        // matching the question's form.
        return form == Form::Exact ? testuj_cf_warunku_1(s, x, a.value)
                                   : testuj_cf_warunku(s, x, a.value);
      });
  const double v = answer.value;
  // The echo uses the answer's own text, so "+1.0" appears as typed rather than as the parsed
  // double.
  write_line(s, {"   ", "CF(", x, ") = ", answer.text});
  store::piszcr(s);
  // Exact members pass kontrola_cf before recording; if it fails, nullopt is returned and pamietaj
  // is never reached.
  if (form == Form::Exact && !kontrola_cf(s, x, v)) return std::nullopt;
  if (!pamietaj(s, x, v)) return std::nullopt;
  return v;
}

}  // namespace qorm::inference
