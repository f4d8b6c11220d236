// Session: every fact table of one running shell, and the user-interface port it talks through.
#pragma once

#include "analysis/tables.h"
#include "backward/tables.h"
#include "constraints/tables.h"
#include "explanation/tables.h"
#include "forward/tables.h"
#include "inference/hooks.h"
#include "inference/tables.h"
#include "shell/tables.h"
#include "store/tables.h"
#include "ui/port.h"
#include "validation/tables.h"
#include "verification/tables.h"
#include "windows/tables.h"

namespace qorm {

// The port must outlive the session. Sessions share nothing: two in one process are independent.
struct Session {
  explicit Session(ui::Port& port) : port(port) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ui::Port& port;
  store::Tables store;
  shell::Tables shell;
  inference::Tables inference;
  backward::Tables backward;
  forward::Tables forward;
  validation::Tables validation;
  explanation::Tables explanation;
  verification::Tables verification;
  constraints::Tables constraints;
  analysis::Tables analysis;
  windows::Tables windows;

  // The inference core's calls into the engines built on it.
  inference::Hooks hooks;
};

}  // namespace qorm
