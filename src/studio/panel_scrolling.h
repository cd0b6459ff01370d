#pragma once
// The Studio's side panel as a user scrolls it: the wheel over the panel
// scrolls it and changes no setting. A box or spin box takes the wheel only
// once the user gave it the keyboard (a click, a key, Tab or its label's
// Alt+letter; not the wheel, nor the window placing the first focus), and a
// field that gets the keyboard from Tab or a mnemonic is scrolled into view.
//
// Threads: the window's thread only.
#include <QObject>
#include <QPointer>

class QScrollArea;

namespace velmora {

class PanelScrolling : public QObject {
 public:
  // Watches the fields within area's widget, those made later included,
  // while this lives; area must outlive this.
  explicit PanelScrolling(QScrollArea* area);
  ~PanelScrolling() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether widget is within the panel.
  bool InPanel(const QWidget* widget) const;

  QScrollArea* area_;
  QPointer<QWidget> chosen_;  // the control the user gave the keyboard
};

}  // namespace velmora
