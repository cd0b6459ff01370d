#pragma once
// A designed style: a description that the one layout of day cells and the
// one drawing read. Every size is a share of the sheet or of a cell, so a
// sheet on A3 is the one on A4 made √2 larger.
#include <string>

#include "engine/color.h"

namespace velmora {

enum class StyleKind { Classic, Wall, Planner };

struct Style {
  StyleKind Kind = StyleKind::Classic;
  std::string Face;  // every text's family
  // Shares of the sheet's height.
  double PictureShare = 0;  // the picture area, when there are pictures
  double GapShare = 0;      // between the picture, the title and the grid
  double TitleShare = 0;    // the month's name (wall) or the year (planner)
  double HeaderShare = 0;   // the weekday names (wall) or month names (planner)
  // Shares of a day cell's height (wall: of a sixth of the grid, so that
  // every month has the same type) or of a row's height (planner).
  double DayShare = 0;         // the day number
  double NoteShare = 0;        // an event's line
  double WeekColumnShare = 0;  // of the sheet's width, for ISO weeks (wall)
  // The least share of its size a crowded week row sets its notes at
  // before it hides any (wall).
  double LeastNote = 1;
  // A cover's photo, and its title at most: shares of the sheet's height.
  double CoverPictureShare = 0;
  double CoverTitleShare = 0;
  // Colours (blue, green, red bytes).
  TColor Ink = 0x202020;
  TColor Quiet = 0x8A8A8A;  // the year beside the title, headers, week numbers
  TColor Faint = 0xC4C4C4;  // days of the neighbouring months
  TColor Rule = 0xB0B0B0;   // cell rules
  TColor WeekendTint = 0xF3F1EE;
};

Style WallStyle();
Style PlannerStyle();

}  // namespace velmora
