#pragma once
// The undo and redo of Velmora Studio: every state the settings were in, in
// the order the user made them, and where the panel stands among them.
// No widgets. Threads: the window's thread only.
#include <cstddef>
#include <optional>
#include <vector>

#include "studio/studio_settings.h"

namespace velmora {

class SettingsHistory {
 public:
  // The states before the oldest of this many are forgotten.
  static constexpr std::size_t kKept = 200;

  // Starts over from these settings: nothing to undo or redo.
  void Reset(const StudioSettings& settings);
  // The settings as they are now after a change; the same settings again
  // are no change. What was undone can no longer be redone. merge: the
  // change goes on the last recorded (more typing in the same field),
  // which it replaces; brought back to the state before it, the step is
  // gone. After an undo or redo nothing merges.
  void Record(const StudioSettings& settings, bool merge = false);
  // The settings before the last change, or after the last undone, if any.
  std::optional<StudioSettings> Undo();
  std::optional<StudioSettings> Redo();
  bool CanUndo() const;
  bool CanRedo() const;

 private:
  std::vector<StudioSettings> states_;
  std::size_t at_ = 0;     // the state shown
  bool recorded_ = false;  // the state shown was recorded last, not undone to
};

}  // namespace velmora
