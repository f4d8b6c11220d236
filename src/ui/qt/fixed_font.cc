// The fixed-pitch font: the style hint alone does not do, since a family that is there is taken
// whatever its pitch.
#include "ui/qt/fixed_font.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace qorm::ui::qt {
namespace {

// Whether a narrow and a wide glyph are as wide as each other, measured: the font's own
// fixed-pitch flag is false for some monospaced fonts.
bool fixed_pitch_measured(const QFont& font) {
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

}  // namespace

QFont fixed_font() { return fixed_pitch(QFontDatabase::systemFont(QFontDatabase::FixedFont)); }

QFont fixed_pitch(QFont font) {
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  if (!fixed_pitch_measured(font)) font.setFamily(font.defaultFamily());
  return font;
}

}  // namespace qorm::ui::qt
