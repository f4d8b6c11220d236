// Keyboard mnemonics for question buttons.
#include "ui/qt/mnemonics.h"

#include <QSet>

namespace qorm::ui::qt {
namespace {

// The letter a caption's own mark gives, or a null character when it has none ("&&" is a plain
// ampersand).
QChar own_mnemonic(const QString& caption) {
  for (int i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
    ++i;
  }
  return QChar();
}

}  // namespace

QStringList with_mnemonics(const QStringList& captions) {
  QSet<QChar> used;
  for (const QString& caption : captions)
    if (const QChar own = own_mnemonic(caption); !own.isNull()) used.insert(own);
  QStringList marked;
  for (const QString& caption : captions) {
    QString shown = caption;
    if (own_mnemonic(caption).isNull() && !caption.contains(QLatin1Char('&'))) {
      for (int i = 0; i < caption.size(); ++i) {
        const QChar letter = caption[i].toLower();
        if (!letter.isLetterOrNumber() || used.contains(letter)) continue;
        used.insert(letter);
        shown.insert(i, QLatin1Char('&'));
        break;
      }
    }
    marked << shown;
  }
  return marked;
}

}  // namespace qorm::ui::qt
