/*
 * Pops up a sheet's context menu with three entries, each wired to its SheetMenuCalls function and
 * enabled only when the shown month can use it.
 */
#include "studio/sheet_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <functional>
#include <utility>

#include "studio/sheet_render.h"

namespace velmora {

namespace {

// Gives the menu's texts tr() under the context velmora::SheetMenu.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(velmora::SheetMenu)
};

}  // namespace

QMenu* PopUpSheetMenu(QWidget* parent, const SheetMonth& month, QPoint global,
                      SheetMenuCalls calls) {
  auto* menu = new QMenu(parent);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setAccessibleName(Words::tr("Sheet menu"));
  const bool isMonth = month.Month > 0;
  // An unreadable photo has a Problem but may lack a Picture, and still counts, so it can be
  // removed.
  const bool hasPhoto = !month.Picture.empty() || !month.Problem.empty();
  const auto add = [menu](const QString& text, std::function<void()> call, bool enabled) {
    QAction* action = menu->addAction(text);
    action->setEnabled(enabled);
    // With menu as the connection's context, the call is dropped together with the menu.
    QObject::connect(action, &QAction::triggered, menu, std::move(call));
  };
  add(Words::tr("Choose photo…"), std::move(calls.ChoosePhoto), isMonth);
  add(Words::tr("Remove photo"), std::move(calls.RemovePhoto), isMonth && hasPhoto);
  add(Words::tr("Reset framing"), std::move(calls.ResetFraming), month.Drawn.Framed);
  menu->popup(global);
  return menu;
}

}  // namespace velmora
