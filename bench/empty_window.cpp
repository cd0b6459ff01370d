// The start-up floors: an empty Qt window of the main window's size, shown;
// with --label, the same window holding one line of text, which makes Qt
// read the system's fonts as any window with words in it must.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(632, 453);
  window.setWindowTitle("Empty");
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0) new QLabel("Month Size in inches", &window);
  window.show();
  return application.exec();
}
