// The main-menu commands that load a base or start a consultation.
#include "shell/base_commands.h"

#include <vector>

#include "shell/main_menu_option.h"

namespace qorm::shell {
namespace {

// Ties a menu id to the option number handed to opcja_z_menu_glownego and to the menu items that a
// completed load turns on.
struct LoadCommand {
  int id;
  int option;
  std::vector<int> enables;  // in this order, after a completed load
};

// Seven entries, built once on first call and kept as a function-local static.
const std::vector<LoadCommand>& load_commands() {
  static const std::vector<LoadCommand> commands{
      {10067, 1, {10068, 10070, 10071, 10072, 10151, 10152, 10080, 10096, 10106, 10116, 10128,
                  10139, 10170, 10171, 10166}},
      {10080, 2, {10083, 10085, 10084, 10086, 10087, 10088, 10089}},
      {10096, 3, {10099, 10098, 10153, 10154, 10155, 10103, 10104}},
      {10106, 4, {10109, 10108, 10113, 10114}},
      {10116, 5, {10117, 10121, 10122}},
      {10128, 16, {10129, 10133}},
      {10139, 17, {10144, 10140}},
  };
  return commands;
}

// Linear search of the seven entries; nullptr for any other id, the two chaining ids included.
const LoadCommand* load_command(int id) {
  for (const LoadCommand& c : load_commands())
    if (c.id == id) return &c;
  return nullptr;
}

constexpr int kForwardChaining = 10170;
constexpr int kBackwardChaining = 10171;

bool run_load(Session& s, const LoadCommand& command) {
  // Only this command empties the four dialog tables, and it does so before the option runs, so
  // even a cancelled load leaves them empty.
  if (command.id == 10067) {
    s.dialogs.dane_str.clear();
    s.dialogs.dane_lista_str.clear();
    s.dialogs.dane_int.clear();
    s.dialogs.dane_lista_int.clear();
  }
  const std::optional<std::string> file = opcja_z_menu_glownego(s, command.option);
  // A missing or empty file name counts as not loaded: nothing is enabled and false is returned.
  if (!file || file->empty()) return false;
  for (int item : command.enables) s.port.set_menu_enabled(item, true);
  return true;
}

}  // namespace

bool is_base_command(int id) {
  return load_command(id) != nullptr || id == kForwardChaining || id == kBackwardChaining;
}

bool run_base_command(Session& s, int id) {
  if (const LoadCommand* command = load_command(id)) return run_load(s, *command);
  s.port.pane_clear();
  // The pane is cleared first; any id outside the table other than kForwardChaining takes option
  // 11.
  return opcja_z_menu_glownego(s, id == kForwardChaining ? 10 : 11).has_value();
}

}  // namespace qorm::shell
