// Keyboard mnemonics for the buttons of a question that bring none of their own.
#pragma once

#include <QStringList>

namespace qorm::ui::qt {

// The captions with a mnemonic mark ("&") before the first letter of each caption that has none,
// or before its next letter when another caption already uses that one; captions with a mark
// of their own keep it, and a caption whose letters are all taken stays as it is.
QStringList with_mnemonics(const QStringList& captions);

}  // namespace qorm::ui::qt
