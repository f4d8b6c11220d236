// The seven base kinds as their file commands see them: file dialogs, texts, and what creating
// clears and deleting unloads.
#pragma once

#include <string>
#include <vector>

#include "shell/session.h"

namespace qorm::shell {

struct BaseFileDialog {
  std::vector<std::string> types;  // description and pattern
  const char* title;
};

struct Creating {
  BaseFileDialog dialog;
  const char* note_title;
  const char* note_begins;
  const char* question_title;
  const char* question_begins;
  // The clearing done before the file dialog, so that it stands even when the dialog is
  // cancelled; the rule base clears only once its new file exists.
  void (*clear)(store::Session&);
};

struct Deleting {
  BaseFileDialog dialog;
  const char* question_title;
  const char* question_begins;
  std::vector<std::string> buttons;
  const char* note_title;
  const char* note_begins;
  void (*unload)(store::Session&);  // whatever file was deleted
};

struct BaseKind {
  // The command ids of editing, creating and deleting.
  int edit;
  int create;
  int remove;
  const char* pattern;
  BaseFileDialog editing;
  Creating creating;
  Deleting deleting;
};

// The kinds in the order of the main menu.
const std::vector<BaseKind>& base_kinds();

}  // namespace qorm::shell
