// The knowledge-base name cut from a base-file name: the first token after the kind prefix.
#pragma once

#include <optional>
#include <string>

namespace qorm::store {

struct Token {
  std::string token;
  std::string rest;  // everything after the token, unchanged
};

// The first token of `text` after leading white space: a name (a letter or "_", then letters,
// digits and "_"), a number literal as a fact file writes one, or else a single character.
// Empty when nothing but white space is left.
std::optional<Token> first_token(const std::string& text);

// The first token of a base file's name after its two-letter kind prefix ("RUcars.AUB" gives
// "cars" and ".AUB"); empty for a name of fewer than two characters or with no token.
std::optional<Token> knowledge_base_token(const std::string& path);

}  // namespace qorm::store
