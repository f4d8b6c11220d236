// The commands of the main menu: for each its caption, whether it is enabled when the intro
// window closes, what completing it enables, and its handler.
#pragma once

#include <vector>

#include "shell/session.h"

namespace qorm::shell {

struct Command {
  int id = 0;  // one of ui::menu
  const char* caption = "";
  // Enabled when the intro window closes: the commands that need no loaded base.
  bool at_start = false;
  // Enabled, in this order, when the command completes (the loads of the bases).
  std::vector<int> enables = {};
  // Runs the command to its end; true when it completed. Empty for a command still to come.
  bool (*run)(Session&) = nullptr;
};

// Every command, in menu order (which is the order of their ids).
const std::vector<Command>& commands();

// The command of `id`, or nullptr.
const Command* command(int id);

}  // namespace qorm::shell
