// The whole session: every fact table of one running shell, and the port it talks through. It
// joins the sessions of the libraries nothing else uses, which share one store underneath.
#pragma once

#include "analysis/session.h"
#include "backward/session.h"
#include "constraints/session.h"
#include "forward/session.h"
#include "windows/session.h"

namespace qorm {

namespace shell {

struct Session : virtual windows::Session,
                 virtual constraints::Session,
                 virtual analysis::Session,
                 virtual forward::Session,
                 virtual backward::Session {
  explicit Session(ui::Port& port)
      : store::Session(port),
        dialogs::Session(port),
        validation::Session(port),
        windows::Session(port),
        verification::Session(port),
        constraints::Session(port),
        analysis::Session(port),
        inference::Session(port),
        explanation::Session(port),
        forward::Session(port),
        backward::Session(port) {}
};

}  // namespace shell

using Session = shell::Session;

}  // namespace qorm
