// The messages on what cannot be evaluated because of a cycle or of the nesting limit.
#include "inference/nesting.h"

#include "inference/explanation_output.h"

namespace qorm::inference {
namespace {

// Opens both messages and prefixes their keys in unevaluable.
std::string kind_text(Evaluated kind) {
  return kind == Evaluated::Condition ? "The condition " : "The argument ";
}

}  // namespace

void report_too_deep(Session& s, Evaluated kind, const std::string& name) {
  // The key joins kind and name, so a condition and an argument of the same name are each reported
  // once, and a repeat within the consultation returns before writing anything.
  if (!s.inference.unevaluable.insert(kind_text(kind) + name).second) return;
  write_lines(s, {{kind_text(kind)},
                  {"   ", name},
                  {"cannot be evaluated: it lies deeper than ", static_cast<int>(kMaxNesting),
                   " nested conditions and arguments."},
                  {"Shorten the chains of rules and models that lead to it."}});
}

void report_cycle(Session& s, Evaluated kind, const std::vector<std::string>& chain) {
  // The chain {a, b, a} gives "   a -> b -> a", indented like the name line of the message.
  std::string along = "   ";
  for (std::size_t i = 0; i < chain.size(); ++i) along += (i > 0 ? " -> " : "") + chain[i];
  // Keyed on the whole path, so the same name reached along another cycle is reported again.
  if (!s.inference.unevaluable.insert(kind_text(kind) + along).second) return;
  const bool condition = kind == Evaluated::Condition;
  write_lines(s,
              {{kind_text(kind)},
               {"   ", chain.back()},
               {condition ? "cannot be evaluated: its evaluation needs it again, along"
                          : "cannot be evaluated: its value needs it again, along"},
               {along},
               {condition ? "Correct the rules or the go-ahead conditions of models on this cycle."
                          : "Correct the models on this cycle."}});
}

}  // namespace qorm::inference
