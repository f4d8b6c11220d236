// The fixed-pitch font of the texts that line up in columns: the message window, the editor,
// the step dialog, the advice texts and the choice lists.
#pragma once

#include <QFont>

namespace qorm::ui::qt {

// The system's fixed font, asked for as a typewriter font.
QFont fixed_font();

// `font` asked for as a typewriter font; where its family is not fixed-pitch, the family of the
// same size that the typewriter style names.
QFont fixed_pitch(QFont font);

}  // namespace qorm::ui::qt
