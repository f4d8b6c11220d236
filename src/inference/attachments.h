// Pictures and sounds attached to an established conclusion, offered to the user.
#pragma once

#include <string>

#include "inference/session.h"

namespace qorm::inference {

// Offers, one question each, the pictures of the rules concluding k that show explanations and
// then those of k's relational model, from the plain tables for a cf of 0 or more and from the
// tables of the negated conclusion otherwise; shows the first one accepted whose file exists.
void wyswietl_grafike(Session& s, const std::string& k, double cf);

// The same for sounds, whatever the rules' display semaphores; plays the first one accepted
// whose file exists.
void przesluchaj_melodie(Session& s, const std::string& k, double cf);

// Plays the sound file at `path` to its end; a file that cannot be played is passed over.
void przesluchaj(Session& s, const std::string& path);

}  // namespace qorm::inference
