// The two constraint bases: clearing and inspection, told once for both twins.
#include "store/constraint_bases.h"

#include "store/base_file_text.h"

namespace qorm::store {

void kasowanie_dogranicz(Session& s) { s.store.constraint.clear(); }
void kasowanie_nazwy_og(Session& s) { s.store.nazwa_og.clear(); }
void kasowanie_dogranicz_p(Session& s) { s.store.constraint_u.clear(); }
void kasowanie_nazwy_op(Session& s) { s.store.nazwa_op.clear(); }

namespace {

// What tells the two twins apart.
struct Twin {
  // These are references into the session's tables, so a Twin is valid only while the Session it
  // was built from lives, and inspection reads the current rows.
  FactTable<facts::constraint>& entries;
  FactTable<facts::Str>& name;
  FactTable<facts::Str>& path;
  const char* title;
};

Twin exact(Session& s) {
  return Twin{.entries = s.store.constraint,
              .name = s.store.nazwa_og,
              .path = s.store.nazwa_og_pelna,
              .title = "Inspection of Exact Constraint Base: "};
}

// The uncertain twin differs from the exact one only in its tables and its title, which starts
// with a space and has no colon.
Twin uncertain(Session& s) {
  return Twin{.entries = s.store.constraint_u,
              .name = s.store.nazwa_op,
              .path = s.store.nazwa_op_pelna,
              .title = " Inspection of uncertain constraint base "};
}

// If the entries, the short name or the full path is missing, both twins give the same pane line
// and note and no result; the file is read before the title is set, so an unreadable file throws
// and leaves the title unchanged.
std::optional<ActionResult> inspect(Session& s, const Twin& twin) {
  const facts::Str* name = twin.name.first();
  const facts::Str* path = twin.path.first();
  if (twin.entries.empty() || name == nullptr || path == nullptr) {
    s.port.pane_write(" No Constraint Base for inspection.\n");
    s.port.note("Attention!", "No Constraint Base for inspection!");
    return std::nullopt;
  }
  std::string text = base_file_text(path->value);
  s.port.set_title(twin.title + name->value);
  return ActionResult{{}, std::move(text)};
}

// Option 1 is the only option handled; any other option returns nothing and writes nothing to the
// port.
std::optional<ActionResult> act(Session& s, const Twin& twin, int option) {
  if (option == 1) return inspect(s, twin);
  return std::nullopt;
}

}  // namespace

std::optional<ActionResult> dzialanie_w_bazie_ograniczen(Session& s, int option) {
  return act(s, exact(s), option);
}

std::optional<ActionResult> dzialanie_w_bazie_ograniczen_p(Session& s, int option) {
  return act(s, uncertain(s), option);
}

}  // namespace qorm::store
