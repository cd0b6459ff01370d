#pragma once
// The menu of a sheet, on the large sheet or its thumbnail in the strip:
// choose the month's photo, remove it, or put its framing back as it was.
// Each entry is offered only where it can do something.
//
// Threads: the window's thread only.
#include <QPoint>
#include <functional>

class QMenu;
class QWidget;

namespace velmora {

struct SheetMonth;

struct SheetMenuCalls {
  std::function<void()> ChoosePhoto;
  std::function<void()> RemovePhoto;
  std::function<void()> ResetFraming;
};

// The menu for the sheet showing month, popped up at global without waiting
// for a choice; it deletes itself once closed.
QMenu* PopUpSheetMenu(QWidget* parent, const SheetMonth& month, QPoint global,
                      SheetMenuCalls calls);

}  // namespace velmora
