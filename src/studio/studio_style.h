#pragma once
// The Studio's style: the application's own, but for the arrow of the menu
// bar's overflow button. Qt reads that arrow from a PNG, and the first image
// read searches and loads every image-format plugin with its libraries, all
// before the window can map; the arrow is drawn here instead. The button shows
// only when the menus do not fit the window.
//
// Threads: the window's thread.
#include <QProxyStyle>

namespace velmora {

class StudioStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace velmora
