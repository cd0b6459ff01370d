// The floor of a window's start-up: the least a Qt window with words in it
// costs, one label shown, so that Qt reads the system's fonts as any window
// with words must. Nothing else: no size, no title, no parent widget.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label("Month Size in inches");
  label.show();
  return application.exec();
}
