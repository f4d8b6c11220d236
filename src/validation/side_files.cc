// The side-file checks of the advice, graphics and sound bases.
#include "validation/side_files.h"

#include "platform/files_match.h"
#include "store/attachment_bases.h"
#include "store/side_file_paths.h"

namespace qorm::validation {
namespace {

struct SideFiles {
  const char* directory;  // beside the directory of the bases
  const char* files;      // the mask of the side files inside the knowledge base's subdirectory
  const char* missing;    // the first words of the message
  const char* refusal;    // its last line
  void (*remove_entries)(store::Session& s);
};

bool check(Session& s, const SideFiles& kind) {
  const std::optional<std::string> kb = store::czytaj_wyroznik(s);
  if (!kb) return false;
  if (platform::any_file_matches(kind.directory + *kb + "\\" + kind.files)) return true;
  s.port.pane_write(std::string(kind.missing) + "\n" + "Knowledge Base " + *kb + ".\n" + "\n" +
                    kind.refusal);
  s.port.note("Attention error!",
              std::string(kind.missing) + " Knowledge Base " + *kb + ".\n" + kind.refusal);
  kind.remove_entries(s);
  return false;
}

}  // namespace

bool sa_pliki_rad(Session& s) {
  return check(s, {"..\\ADVICES\\", "*.HLP", "No subdirectory with advice Text Files for",
                   "Therefore the advice base can not be loaded.", store::kasowanie_drada});
}

bool sa_pliki_grafiki(Session& s) {
  return check(s, {"..\\GRAPHICS\\", "*.BMP", "No directory with Graphics Files for",
                   "Therefore the Graphics Base can not be loaded.", store::kasowanie_dgrafika});
}

bool sa_pliki_melodii(Session& s) {
  return check(s, {"..\\SOUNDS\\", "*.WAV", "No directory with Sound Files for",
                   "Therefore the Sound Base can not be loaded.", store::kasowanie_dmelodie});
}

}  // namespace qorm::validation
