// The viewers of the graphics and sound bases: the choice of one picture to look at, or of one
// sound to listen to.
#pragma once

#include <string>

#include "windows/session.h"

namespace qorm::windows {

// Dialog 10044 "Graphics file inspection": the user picks a picture file of the loaded graphics
// base (each file once, in the order of a sorted list); "&OK" opens the graphics window on it
// and closes the dialog. "&OK" with nothing chosen does nothing. Without a loaded graphics base
// that names files the list and the base name are empty.
void dlg_obejrzenie_pliku_graficznego_Create(Session& s);

// Dialog 10038 "Melody inspection": the user picks a wave file of the loaded sound base; "&OK"
// plays it to its end (a file that cannot be played is passed over at once), writes the
// program's path to the message pane and closes the dialog.
void dlg_przesluchanie_dzwieku_Create(Session& s);

// Plays the wave file at `path` to its end, then writes the program's own path and a line end
// to the message pane alone.
void play_sound_file(Session& s, const std::string& path);

}  // namespace qorm::windows
