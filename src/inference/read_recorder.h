// ReadRecorder: the names whose resultant or fixed value is looked up while it lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "inference/session.h"

namespace qorm::inference {

// Collects, in order, every name that resultant() and fixed_value() look up from its
// construction to its end, when the recorder that was collecting before it (if any) takes over
// again. The session must outlive it.
class ReadRecorder {
 public:
  explicit ReadRecorder(Session& s) : s_(s), outer_(s.inference.recorder) {
    s.inference.recorder = this;
  }
  ~ReadRecorder() { s_.inference.recorder = outer_; }
  ReadRecorder(const ReadRecorder&) = delete;
  ReadRecorder& operator=(const ReadRecorder&) = delete;

  const std::vector<std::string>& names() const { return names_; }

  // Called by the look-ups.
  void note(std::string_view name) { names_.emplace_back(name); }

 private:
  Session& s_;
  ReadRecorder* outer_;
  std::vector<std::string> names_;
};

}  // namespace qorm::inference
