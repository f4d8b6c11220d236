// Explanations of applied arithmetic models: the go-ahead condition, the formula and the value.
#pragma once

#include <string>

#include "explanation/session.h"

namespace qorm::explanation {

// Each explains the model of its kind with number `no` and result `result`, just computed as
// `value`, in the message window, the report text and the step dialog, when its display
// semaphore is 1 (and its CF text reads as 1, and a basic or extended one computes rather than
// compares); it succeeds silently when the semaphore is 0 and fails otherwise. The basic one
// writes one line end before a one-argument model, two before a two-argument one; the extended
// one one line end; a semaphore-0 basic or extended model still leaves one line end.
bool wyjasnienie_model_matematyczny(Session& s, int no, const std::string& result, double value);
bool wyjasnienie_model_matematyczny_2(Session& s, int no, const std::string& result, double value);
bool wyjasnienie_model_matematyczny_liniowy(Session& s, int no, const std::string& result,
                                            double value);
bool wyjasnienie_model_matematyczny_wielomianowy(Session& s, int no, const std::string& result,
                                                 double value);

}  // namespace qorm::explanation
