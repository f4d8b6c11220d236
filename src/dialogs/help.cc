// Help: the user's guide in the help window.
#include "dialogs/help.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace qorm::dialogs {

std::string guide_path(Session& s) {
  // The folder comes from the module path the port reports. When it is empty, the first look is
  // skipped, so no path is formed from "/" and the guide's name alone.
  const std::string program_folder = platform::split_path(s.port.module_path()).directory;
  if (!program_folder.empty()) {
    const std::string beside = program_folder + "/" + kGuide;
    // The returned name is the one on disk: the help test finds "QORM_au.HTML" on a lookup of
    // "qorm_AU.html".
    if (!platform::unreadable(beside)) return platform::host_path(beside);
  }
  if (!platform::unreadable(kGuide)) return platform::host_path(kGuide);
  return "";
}

bool show_guide(Session& s, const std::string& topic) {
  const std::string path = guide_path(s);
  if (path.empty()) {
    s.port.note("Help",
                std::string("The help file \"") + kGuide +
                    "\" is neither beside the program nor in the current directory. Install the "
                    "program with its help file, or copy " +
                    kGuide +
                    " from the folder docs/help of the sources into the program's folder.");
    return false;
  }
  // The port opens the help window, and the test transcript shows the topic after "#".
  s.port.show_help(path, topic);
  return true;
}

void project_ShowHelpContext(Session& s, int) { show_guide(s, kContextTopic); }

}  // namespace qorm::dialogs
