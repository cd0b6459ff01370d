// The Studio's undo and redo: each change a step, the same settings no
// step, typing in one field one step, and a new change after an undo ends
// what could be redone.
#include "studio/settings_history.h"

#include <gtest/gtest.h>

namespace {

using velmora::Opt;
using velmora::SettingsHistory;
using velmora::StudioSettings;

StudioSettings Year(int year) {
  StudioSettings settings;
  settings.SetYear(year);
  return settings;
}

TEST(History, UndoesAndRedoesEachChangeInTurn) {
  SettingsHistory history;
  history.Reset(Year(2027));
  EXPECT_FALSE(history.CanUndo());
  history.Record(Year(2028));
  history.Record(Year(2028));  // shown again, as the panel does after an undo
  StudioSettings photo = Year(2028);
  photo.MonthPictures[{2027, 3}] = "dog.jpg";
  history.Record(photo);
  EXPECT_EQ(history.Undo(), Year(2028));
  EXPECT_EQ(history.Undo(), Year(2027));
  EXPECT_EQ(history.Undo(), std::nullopt);
  EXPECT_EQ(history.Redo(), Year(2028));
  EXPECT_EQ(history.Redo(), photo);
  EXPECT_EQ(history.Redo(), std::nullopt);
}

TEST(History, ANewChangeAfterAnUndoEndsTheRedo) {
  SettingsHistory history;
  history.Reset(Year(2027));
  history.Record(Year(2028));
  history.Record(Year(2029));
  ASSERT_EQ(history.Undo(), Year(2028));
  history.Record(Year(2040));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(), Year(2028));
  EXPECT_EQ(history.Undo(), Year(2027));
}

StudioSettings Titled(const std::string& title) {
  StudioSettings settings = Year(2028);
  settings.Set(Opt::Title, title);
  return settings;
}

// A title typed a character at a time: one step back to before it.
TEST(History, TypingInOneFieldIsOneStep) {
  SettingsHistory history;
  history.Reset(Year(2027));
  history.Record(Year(2028));
  // The first character a step of its own, the rest on it.
  history.Record(Titled("D"));
  for (const char* typed : {"Do", "Dog"}) history.Record(Titled(typed), true);
  EXPECT_EQ(history.Undo(), Year(2028));
  EXPECT_EQ(history.Redo(), Titled("Dog"));
}

// Typed and rubbed out again: no step left.
TEST(History, TypingBackToTheStartLeavesNoStep) {
  SettingsHistory history;
  history.Reset(Titled(""));
  history.Record(Titled("D"));
  for (const char* typed : {"Do", "D", ""}) history.Record(Titled(typed), true);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

// Nothing merges with the start, nor with a state undone or redone to:
// typing after an undo is a step of its own.
TEST(History, NothingMergesIntoWhatWasNotJustRecorded) {
  SettingsHistory history;
  history.Reset(Titled(""));
  history.Record(Titled("A"), true);
  history.Record(Titled("B"));
  ASSERT_EQ(history.Undo(), Titled("A"));
  history.Record(Titled("AC"), true);
  EXPECT_EQ(history.Undo(), Titled("A"));
  EXPECT_EQ(history.Undo(), Titled(""));
  EXPECT_FALSE(history.CanUndo());
}

TEST(History, ForgetsTheOldestBeyondWhatItKeeps) {
  SettingsHistory history;
  history.Reset(Year(2000));
  const int changes = static_cast<int>(SettingsHistory::kKept) + 10;
  for (int i = 1; i <= changes; ++i) history.Record(Year(2000 + i));
  int undone = 0;
  std::optional<StudioSettings> last;
  while (const auto settings = history.Undo()) {
    last = settings;
    ++undone;
  }
  EXPECT_EQ(undone, static_cast<int>(SettingsHistory::kKept) - 1);
  EXPECT_EQ(last, Year(2000 + changes - static_cast<int>(SettingsHistory::kKept) + 1));
}

TEST(History, StartsOverOnReset) {
  SettingsHistory history;
  history.Reset(Year(2027));
  history.Record(Year(2028));
  history.Reset(Year(2030));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

}  // namespace
