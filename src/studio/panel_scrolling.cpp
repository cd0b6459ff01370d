#include "studio/panel_scrolling.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QScrollArea>
#include <QWheelEvent>

namespace velmora {

namespace {

// The controls whose value a turn of the wheel changes.
bool TakesTheWheel(const QObject* object) {
  return qobject_cast<const QComboBox*>(object) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(object) != nullptr;
}

// So that the next turn does not change what the pointer merely passed
// over.
void WheelGivesNoFocus(QWidget* control) {
  control->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace

PanelScrolling::PanelScrolling(QScrollArea* area) : area_(area) {
  // On the application: the panel's fields may be made after this.
  qApp->installEventFilter(this);
}

PanelScrolling::~PanelScrolling() {
  qApp->removeEventFilter(this);
}

bool PanelScrolling::InPanel(const QWidget* widget) const {
  const QWidget* panel = area_->widget();
  return panel != nullptr && widget != panel && panel->isAncestorOf(widget);
}

bool PanelScrolling::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ChildAdded:
      // The panel placed in the area, its controls made (and polished)
      // before.
      if (watched == area_->viewport()) {
        for (QWidget* control : area_->viewport()->findChildren<QWidget*>()) {
          if (TakesTheWheel(control)) WheelGivesNoFocus(control);
        }
      }
      break;
    case QEvent::Polish:
      if (TakesTheWheel(watched) && InPanel(static_cast<QWidget*>(watched))) {
        WheelGivesNoFocus(static_cast<QWidget*>(watched));
      }
      break;
    case QEvent::Wheel: {
      if (!TakesTheWheel(watched)) break;
      auto* control = static_cast<QWidget*>(watched);
      // The keyboard given to the control, or to its own line edit.
      const bool given = chosen_ != nullptr && control->hasFocus() &&
                         (control == chosen_ || control->isAncestorOf(chosen_));
      if (given || !InPanel(control)) break;
      // Ignored and taken from the control: Qt hands the wheel to its
      // parents, up to the scroll area.
      event->ignore();
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress: {
      // Clicked, or typed in while it had the keyboard already (the first
      // field, which the window gives it): now the user's choice. A click
      // that activates the window brings it no focus event of its own.
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && InPanel(widget) &&
          (event->type() == QEvent::MouseButtonPress || widget->hasFocus())) {
        chosen_ = widget;
      }
      break;
    }
    case QEvent::FocusIn: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr || !InPanel(widget)) break;
      switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::MouseFocusReason:
          chosen_ = widget;
          break;
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
          chosen_ = widget;
          area_->ensureWidgetVisible(widget);
          break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
          break;  // back to the control the user chose, if it was
        default:
          chosen_ = nullptr;
          break;
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velmora
