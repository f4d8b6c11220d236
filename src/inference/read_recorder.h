// ReadRecorder: the names whose resultant or fixed value is looked up while it lives.
#pragma once

#include <string>
#include <vector>

#include "inference/session.h"

namespace qorm::inference {

// Collects, in order, every name that resultant() and fixed_value() look up from its
// construction to its end, when the recorder that was collecting before it (if any) takes over
// again. The session must outlive it.
class ReadRecorder {
 public:
  explicit ReadRecorder(Session& s) : s_(s), outer_(s.inference.reads) {
    s.inference.reads = &names_;
  }
  ~ReadRecorder() { s_.inference.reads = outer_; }
  ReadRecorder(const ReadRecorder&) = delete;
  ReadRecorder& operator=(const ReadRecorder&) = delete;

  const std::vector<std::string>& names() const { return names_; }

 private:
  Session& s_;
  std::vector<std::string>* outer_;
  std::vector<std::string> names_;
};

}  // namespace qorm::inference
