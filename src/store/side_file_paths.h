// The paths of advice, picture and sound files, beside the directory of the bases.
#pragma once

#include <optional>
#include <string>

#include "store/bases.h"
#include "store/session.h"

namespace qorm::store {

// The knowledge-base name of the side-file paths: the first `wyroznik`, or else the name in the
// file name of the loaded advice base; nullopt when neither gives one.
std::optional<std::string> czytaj_wyroznik(Session& s);

// "..\ADVICES\" + knowledge-base name + "\" + `name`, no extension added.
std::optional<std::string> nazwa_pelna_rady(Session& s, const std::string& name);

// The candidate paths of a picture (sound), in the order to try them: with a recorded
// `wyroznik` W, "..\GRAPHICS\" + W + "\" + `name`; then, with the knowledge-base name of
// czytaj_wyroznik, the same path with ".bmp" (".wav") added. Empty when there is no name.
facts::Strings nazwa_pelna_grafiki(Session& s, const std::string& name);
facts::Strings nazwa_pelna_melodii(Session& s, const std::string& name);

// The first candidate whose file exists, found whatever the letter case of the files on disk.
std::optional<std::string> first_existing(const facts::Strings& candidates);

}  // namespace qorm::store
