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
  // are no change. What was undone can no longer be redone.
  void Record(const StudioSettings& settings);
  // The settings before the last change, or after the last undone, if any.
  std::optional<StudioSettings> Undo();
  std::optional<StudioSettings> Redo();
  bool CanUndo() const;
  bool CanRedo() const;

 private:
  std::vector<StudioSettings> states_;
  std::size_t at_ = 0;  // the state shown
};

}  // namespace velmora
