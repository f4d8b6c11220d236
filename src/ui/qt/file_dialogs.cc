// The file dialogs: Qt's own dialog, whose name filters ignore letter case, in the dialog's folder
// or the current directory, its columns wide enough for their entries; a name saved without an
// extension gets the mask's.
#include "ui/qt/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

#include "ui/qt/picture_file.h"
#include "ui/qt/text.h"
#include "ui/qt/title_fit.h"

namespace qorm::ui::qt {
namespace {

// The extension of a mask ("*.RPT" gives "RPT"); "" when it has none or a wildcard in it.
QString mask_extension(const std::string& mask) {
  const QString text = to_qt(mask);
  const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return {};
  const QString extension = text.mid(dot + 1);
  const bool wild = extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?'));
  return wild ? QString() : extension;
}

// The dialog's folder when it is there, else the current directory.
QString start_folder(const FileDialog& dialog) {
  if (dialog.folder.empty()) return QDir::currentPath();
  const QDir folder(host_file(dialog.folder));
  return folder.exists() ? folder.absolutePath() : QDir::currentPath();
}

// Every column of the detail view as wide as its widest entry, the names taking what is left.
void fit_columns(QFileDialog& chooser) {
  auto* view = chooser.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (view == nullptr) return;
  QHeaderView* header = view->header();
  header->setStretchLastSection(false);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
}

std::string run(QWidget* parent, const FileDialog& dialog, QFileDialog::AcceptMode mode) {
  QFileDialog chooser(parent, to_qt(dialog.title), start_folder(dialog));
  chooser.setObjectName(QStringLiteral("file_dialog"));
  chooser.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly |
                     QFileDialog::HideNameFilterDetails);
  chooser.setAcceptMode(mode);
  chooser.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  chooser.setNameFilters(name_filters(dialog));
  if (mode == QFileDialog::AcceptSave) chooser.setDefaultSuffix(mask_extension(dialog.mask));
  chooser.setViewMode(QFileDialog::Detail);
  fit_columns(chooser);
  fit_title(chooser);
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return "";
  return from_qt(QDir::toNativeSeparators(chooser.selectedFiles().front()));
}

// "Desc (mask)", unless the description already names its mask in brackets.
QString filter(const std::string& description, const std::string& mask) {
  const QString text = to_qt(description);
  if (text.endsWith(QLatin1Char(')'))) return text;
  return text + QStringLiteral(" (") + to_qt(mask) + QLatin1Char(')');
}

}  // namespace

QStringList name_filters(const FileDialog& dialog) {
  QStringList filters;
  if (!dialog.mask.empty()) filters << filter(dialog.mask, dialog.mask);
  for (std::size_t i = 0; i + 1 < dialog.filters.size(); i += 2) {
    const QString f = filter(dialog.filters[i], dialog.filters[i + 1]);
    if (!filters.contains(f)) filters << f;
  }
  return filters;
}

std::string open_file(QWidget* parent, const FileDialog& dialog) {
  return run(parent, dialog, QFileDialog::AcceptOpen);
}

std::string save_file(QWidget* parent, const FileDialog& dialog) {
  return run(parent, dialog, QFileDialog::AcceptSave);
}

}  // namespace qorm::ui::qt
