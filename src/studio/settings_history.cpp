/*
 * Keeps every settings state in states_ and the shown one at index at_. Record drops any redo
 * tail, then either merges into the last recorded step or appends, keeping at most kKept states.
 * Undo and Redo only move at_. They clear recorded_, so that a following merge cannot alter a
 * state that was stepped back to.
 */
#include "studio/settings_history.h"

namespace velmora {

void SettingsHistory::Reset(const StudioSettings& settings) {
  states_ = {settings};
  at_ = 0;
  recorded_ = false;
}

void SettingsHistory::Record(const StudioSettings& settings, bool merge) {
  // A Record before any Reset acts as Reset: the first state, with nothing to undo.
  if (states_.empty()) {
    Reset(settings);
    return;
  }
  // Recording the shown state again is no change, so the redo tail is kept.
  if (states_[at_] == settings) return;
  // Anything past the shown state, that is, what was undone, can no longer be redone.
  states_.resize(at_ + 1);
  // A merge needs a state recorded last and one before it; otherwise the change becomes a step of
  // its own.
  if (merge && recorded_ && at_ > 0) {
    // Typing back to the previous state removes the step: with states [A, AB] at 1, merging A
    // leaves [A] at 0, and the next merge starts a new step.
    if (states_[at_ - 1] == settings) {
      states_.pop_back();
      --at_;
      recorded_ = false;
    } else {
      states_[at_] = settings;
    }
    return;
  }
  states_.push_back(settings);
  // When the count reaches kKept + 1 the oldest state is dropped, so at_ ends at kKept - 1.
  if (states_.size() > kKept) states_.erase(states_.begin());
  at_ = states_.size() - 1;
  recorded_ = true;
}

std::optional<StudioSettings> SettingsHistory::Undo() {
  if (!CanUndo()) return std::nullopt;
  recorded_ = false;
  return states_[--at_];
}

std::optional<StudioSettings> SettingsHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  recorded_ = false;
  return states_[++at_];
}

bool SettingsHistory::CanUndo() const {
  return at_ > 0;
}

bool SettingsHistory::CanRedo() const {
  return at_ + 1 < states_.size();
}

}  // namespace velmora
