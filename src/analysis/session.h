// The session as the knowledge-base analysis sees it.
#pragma once

#include "analysis/tables.h"
#include "constraints/session.h"

namespace qorm::analysis {

struct Session : constraints::Session {
  using constraints::Session::Session;

  Tables analysis;
};

}  // namespace qorm::analysis
