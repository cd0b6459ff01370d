// The classic window's start-up floor: an empty Qt window of its size, shown.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(632, 453);
  window.setWindowTitle("Empty");
  window.show();
  return application.exec();
}
