#pragma once
// What the Studio asks the user about its calendar file: whether to save
// changes that would be lost, which file to open or save to, and what to
// do when the file was changed on disk by someone else. The system's
// dialogs by default; tests script them. And what a new calendar is to be.
//
// Threads: the window's thread only.
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace velmora {

// Unsaved changes about to be lost: save them first, lose them, or stop.
enum class UnsavedAnswer { Save, Discard, Cancel };
// The file changed on disk since it was opened or saved here: write over
// it, open it as it is now (losing the changes here), save elsewhere, or
// stop.
enum class ChangedOnDiskAnswer { Overwrite, Reload, SaveAs, Cancel };

// A new calendar as File → New makes it: its style (wall, planner or
// classic), the month it starts with, and the holidays' region ("" none).
struct NewCalendarChoice {
  std::string Style = "wall";
  int StartMonth = 1;
  std::string Region;
};

struct DocumentAsks {
  // fileName: the calendar's file, without its folder.
  std::function<UnsavedAnswer(QWidget* window, const QString& fileName)> Unsaved;
  // The .velmora file to open; "" when cancelled.
  std::function<QString(QWidget* window)> OpenFile;
  // The file to save to, from the one suggested; "" when cancelled.
  std::function<QString(QWidget* window, const QString& suggested)> SaveFile;
  std::function<ChangedOnDiskAnswer(QWidget* window, const QString& fileName)> ChangedOnDisk;
  // The new calendar, from the choice offered; none when cancelled.
  std::function<std::optional<NewCalendarChoice>(QWidget* window, const NewCalendarChoice& offered)>
      NewCalendar;
};

// Qt's message boxes and file dialogs.
DocumentAsks SystemDocumentAsks();

}  // namespace velmora
