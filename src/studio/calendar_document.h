#pragma once
// The calendar the Studio shows, as a document: the .velmora file it came
// from or was saved to, whether the panel's settings differ from that file,
// the undo stack of the settings, and the files opened or saved last. No
// widgets: the window shows what this says.
//
// Threads: the window's thread only.
#include <QByteArray>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compose/calendar_file.h"
#include "compose/print_options.h"
#include "engine/file_calls.h"
#include "studio/settings_history.h"
#include "studio/studio_settings.h"

namespace velmora {

// Where the files opened or saved last are kept, newest first.
struct RecentStore {
  std::function<std::vector<std::string>()> Load;
  std::function<void(const std::vector<std::string>&)> Keep;
};

// The user's settings (QSettings), the default.
RecentStore SettingsRecentStore();

class CalendarDocument {
 public:
  // The files remembered at most.
  static constexpr std::size_t kRecentKept = 8;

  // A calendar of these options, with no file.
  explicit CalendarDocument(GivenOptions given, RecentStore recent = SettingsRecentStore(),
                            FileCalls& files = SystemFiles());

  // Whether the files a calendar file names outside its own folder may be
  // read (a file from someone else could carry the user's own into a print).
  using TrustOutside = std::function<bool(const std::vector<std::string>& paths)>;

  // A new calendar of these options, with no file (File → New); Start
  // follows.
  void New(GivenOptions given);
  // Opens the file: its options become the calendar's; Start follows with
  // the settings shown for them. Paths outside the file's folder are asked
  // about once through trusted, and left out, with a warning, unless it
  // answers yes. Fails, naming the file, with nothing changed; its warnings
  // are returned.
  std::vector<std::string> Open(const std::string& path, const TrustOutside& trusted);
  // Writes the settings to the file (made absolute), which becomes the
  // calendar's. Fails, naming the file, with nothing changed.
  void SaveTo(const std::string& path, const StudioSettings& settings);

  // The options the settings stand for: those the panel has no setting for
  // kept from the file or command line.
  GivenOptions OptionsOf(const StudioSettings& settings) const;
  const GivenOptions& Given() const { return given_; }
  const std::string& File() const { return file_; }  // absolute, or "" for none
  // Whether the settings differ from the file's; never without a file.
  bool Modified(const StudioSettings& settings) const;
  // Whether the file now holds other bytes than when it was opened or
  // saved here (another window saved it, say); a file gone is not.
  bool ChangedOnDisk() const;
  // "family.velmora* — March 2027 — Velmora Studio", with the drawing's
  // title; without a file from the title on.
  std::string WindowTitle(const std::string& calendarTitle, const StudioSettings& settings) const;

  // The settings shown for the calendar as opened (or first shown): the
  // undo stack starts from them, and they are what its file holds.
  void Start(const StudioSettings& settings);
  // The settings after a change; the same again is no change. merge: the
  // change goes on the last one (SettingsHistory::Record).
  void Record(const StudioSettings& settings, bool merge = false);
  std::optional<StudioSettings> Undo();
  std::optional<StudioSettings> Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }

  // The files opened or saved last, newest first, as absolute paths.
  std::vector<std::string> Recent() const;

 private:
  void Remember(const std::string& path);

  GivenOptions given_;
  std::string file_;
  GivenOptions saved_;  // the options as the file holds them
  QByteArray onDisk_;   // a hash of the file's bytes as opened or saved here
  SettingsHistory history_;
  RecentStore recent_;
  FileCalls& files_;
};

}  // namespace velmora
