// The advice, graphics and sound bases: clearing and their action entries.
#pragma once

#include <optional>

#include "store/action_result.h"
#include "store/session.h"

namespace qorm::store {

void kasowanie_drada(Session& s);     // advice
void kasowanie_nazwy_ra(Session& s);  // nazwa_ra (nazwa_ra_pelna stays)
void kasowanie_dgrafika(Session& s);  // graphics and ngraphics
void kasowanie_nazwy_gr(Session& s);  // nazwa_gr
void kasowanie_dmelodie(Session& s);  // sounds and nsounds
void kasowanie_nazwy_me(Session& s);  // nazwa_me

// The options of the three actions: the text of the base file, and the list of its side files.
enum AttachmentBaseAction : int {
  kBaseFileText = 1,
  kPictureFileList = 2,
  kSoundFileList = 2,
  kAdviceFileList = 5,
};

// Option 1 returns the text of the base file (and sets the title); the file-list option (advice
// 5, graphics 2, sound 2) returns the side-file names of the entries without repeats and the
// base's file name, or nothing to show when the base has no entries; without a base loaded it
// asks for one in a note (the advice option then fails). Any other option fails.
std::optional<ActionResult> dzialanie_w_bazie_rad(Session& s, int option);
std::optional<ActionResult> dzialanie_w_bazie_grafiki(Session& s, int option);
std::optional<ActionResult> dzialanie_w_bazie_melodii(Session& s, int option);

}  // namespace qorm::store
