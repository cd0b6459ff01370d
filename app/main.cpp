// The program entry: starts the window framework, creates the main window and
// runs until it closes. Reads no command line.
#include <QApplication>

#include "main_window.h"
#include "printer.h"
#include "qt_application.h"

int main(int, char** argv) {
  int argc = 1;
  char* args[] = {argv[0], nullptr};
  QApplication application(argc, args);
  InitializePlatform(argv[0]);
  TForm1 form;
  form.ShowWindow();
  application.exec();
  // The printer goes while the print system it was made in is still there.
  SetPrinter(nullptr);
  return 0;
}
