// The menu bar fitted to its width: a proxy of the base style with tight item padding, and a
// condensed font where the captions still do not fit.
#include "ui/qt/menu_bar_fit.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QProxyStyle>

namespace qorm::ui::qt {
namespace {

// The space on each side of a caption: the captions hold blanks of their own, so the gap
// between two menus stays clearly wider than one blank.
constexpr int kItemPadding = 6;
// Narrower than a condensed face the captions are hard to read; below that the bar's overflow
// button shows the menus that do not fit.
constexpr int kNarrowestStretch = QFont::Condensed;

class TightMenuBarStyle : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type == CT_MenuBarItem && !contents.isEmpty())
      size.setWidth(contents.width() + 2 * kItemPadding);
    return size;
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_MenuBarItemSpacing) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// The width of the captions in `font`, without their mnemonic marks, each with its padding.
int captions_width(const QMenuBar& bar, const QFont& font) {
  const QFontMetrics metrics(font);
  int width = 0;
  for (const QAction* action : bar.actions()) {
    if (!action->isVisible()) continue;
    QString caption = action->text();
    caption.remove(QLatin1Char('&'));
    // One pixel more for each caption, which the bar may round up.
    width += metrics.horizontalAdvance(caption) + 2 * kItemPadding + 1;
  }
  return width;
}

}  // namespace

QStyle* tight_menu_bar_style(QObject* owner) {
  auto* style = new TightMenuBarStyle;
  style->setParent(owner);
  return style;
}

void fit_menu_bar(QMenuBar& bar) {
  const QStyle* style = bar.style();
  const int margins = 2 * (style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar) +
                           style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &bar));
  // A maximized sub-window puts its icon and its buttons into the bar's corners.
  int corners = 0;
  for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner})
    if (const QWidget* w = bar.cornerWidget(corner); w != nullptr && w->isVisible())
      corners += w->sizeHint().width();
  const int room = bar.width() - margins - corners;
  QFont font = QApplication::font(&bar);
  for (int stretch = QFont::Unstretched - 1;
       stretch >= kNarrowestStretch && captions_width(bar, font) > room; --stretch)
    font.setStretch(stretch);
  if (bar.font() != font) bar.setFont(font);
}

}  // namespace qorm::ui::qt
