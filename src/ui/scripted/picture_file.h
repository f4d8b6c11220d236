// Pictures as the test backend sees them: a file it can read that begins as a bitmap does.
#pragma once

#include <string>

namespace qorm::ui {

// True when the file of the path text can be read (as read_file_bytes reads it) and begins with
// the two bytes "BM" of a bitmap. The scripted backend decodes nothing: it stands for the
// desktop, which reads such a file as a picture.
bool reads_as_picture(const std::string& file);

}  // namespace qorm::ui
