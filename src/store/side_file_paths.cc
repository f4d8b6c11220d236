// Side-file paths: relative path texts kept as the system writes them, mapped when files are used.
#include "store/side_file_paths.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "store/kb_name.h"

namespace qorm::store {

// A recorded `wyroznik` wins. Otherwise the name is the token taken from the file-name part of the
// first `nazwa_ra`. The result is nullopt when no advice base is named or its file name yields no
// token.
std::optional<std::string> czytaj_wyroznik(Session& s) {
  if (const facts::Str* kb = s.store.wyroznik.first()) return kb->value;
  const facts::Str* advice = s.store.nazwa_ra.first();
  if (advice == nullptr) return std::nullopt;
  const std::optional<Token> token = knowledge_base_token(platform::file_name_part(advice->value));
  if (!token) return std::nullopt;
  return token->token;
}

std::optional<std::string> nazwa_pelna_rady(Session& s, const std::string& name) {
  const std::optional<std::string> kb = czytaj_wyroznik(s);
  if (!kb) return std::nullopt;
  return "..\\ADVICES\\" + *kb + "\\" + name;
}

namespace {

// With a recorded `wyroznik`, both candidates use it: the bare name first, then the name with
// `extension`. Without one, only the suffixed path is offered, built from the name czytaj_wyroznik
// derives.
facts::Strings candidates(Session& s, const std::string& directory, const std::string& name,
                          const std::string& extension) {
  facts::Strings paths;
  if (const facts::Str* kb = s.store.wyroznik.first())
    paths.push_back(directory + kb->value + "\\" + name);
  if (const std::optional<std::string> kb = czytaj_wyroznik(s))
    paths.push_back(directory + *kb + "\\" + name + extension);
  return paths;
}

}  // namespace

facts::Strings nazwa_pelna_grafiki(Session& s, const std::string& name) {
  return candidates(s, "..\\GRAPHICS\\", name, ".bmp");
}

facts::Strings nazwa_pelna_melodii(Session& s, const std::string& name) {
  return candidates(s, "..\\SOUNDS\\", name, ".wav");
}

// Paths are tried in list order, so a bare name found on disk shadows its suffixed form. An empty
// list gives nullopt.
std::optional<std::string> first_existing(const facts::Strings& candidates) {
  for (const std::string& path : candidates)
    if (platform::file_exists(path)) return path;
  return std::nullopt;
}

}  // namespace qorm::store
