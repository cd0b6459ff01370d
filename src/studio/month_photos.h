#pragma once
// The months' photos as the window's user changes them one at a time: chosen
// in a dialog (a click on "Add a photo", the sheet's menu, Ctrl+I), dropped
// on a sheet, removed, framed as they first were, or given from the photo
// tray. Every change goes through the settings' own functions to the panel,
// so that undo, the modified mark and saving follow. A file that is not a
// photo is refused, named in a message, and nothing changes.
//
// Threads: the window's thread only.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "studio/photo_asks.h"
#include "studio/sheet_render.h"
#include "studio/studio_settings.h"

class QWidget;

namespace velmora {

class PictureReader;

class MonthPhotos {
 public:
  struct Calls {
    std::function<StudioSettings()> Settings;
    // The settings changed by the user's hand, to be shown and recorded.
    std::function<void(const StudioSettings&)> Show;
    // The sheets of the last drawing.
    std::function<const std::vector<SheetMonth>&()> Sheets;
    // A message for the user.
    std::function<void(const QString&)> Say;
  };
  MonthPhotos(QWidget* window, const PictureReader& files, PhotoAsks asks, Calls calls);

  // Asks for the sheet's month's photo, and sets it.
  void Choose(int sheet);
  // Files dropped on the sheet: one photo is its month's; true when taken
  // so (refused included), false when they are for the window.
  bool Dropped(int sheet, const QStringList& files);
  void Remove(int sheet);
  void ResetFraming(int sheet);
  // The months without a photo get the photos, in order.
  void Fill(const QStringList& photos);
  // Files dropped on the window less those meant as photos that are not:
  // those are named in a message.
  QStringList WithoutNonPhotos(const QStringList& files) const;

 private:
  const SheetMonth* MonthAt(int sheet) const;
  // What the dialog's title calls the month: "March 2027".
  QString MonthTitle(const SheetMonth& month) const;
  void Set(MonthKey month, const QString& file);

  QWidget* window_;
  const PictureReader& files_;
  PhotoAsks asks_;
  Calls calls_;
};

}  // namespace velmora
