// The session as the knowledge-base analysis sees it.
#pragma once

#include "constraints/session.h"
#include "analysis/tables.h"

namespace qorm::analysis {

struct Session : constraints::Session {
  using constraints::Session::Session;

  Tables analysis;
};

}  // namespace qorm::analysis
