#pragma once
// What the Studio asks the user about photos: the one photo for a month,
// and the photos (several files, or a folder) for the tray. The system's
// file dialogs, showing only images and a preview of the one chosen, by
// default; tests script them.
//
// Threads: the window's thread only.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace velmora {

struct PhotoAsks {
  // The photo for what title names ("Choose the photo for March 2027");
  // "" when cancelled.
  std::function<QString(QWidget* window, const QString& title)> Photo;
  // Photos for the tray: files, or a folder alone; none when cancelled.
  std::function<QStringList(QWidget* window)> Photos;
};

// The image files a dialog offers, as a name filter ("Photos (*.jpg …)").
QString PhotoNameFilter();

// Qt's file dialogs, with an image preview beside the list.
PhotoAsks SystemPhotoAsks();

}  // namespace velmora
