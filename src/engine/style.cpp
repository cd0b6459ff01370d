#include "engine/style.h"

namespace velmora {

Style WallStyle() {
  Style s;
  s.Kind = StyleKind::Wall;
  s.Face = "Noto Sans";  // chosen at arm's length: see docs/decisions.md
  s.PictureShare = 0.42;
  s.GapShare = 0.014;
  s.TitleShare = 0.052;
  s.HeaderShare = 0.026;
  s.CoverPictureShare = 0.8;
  s.CoverTitleShare = 0.085;
  s.DayShare = 0.24;
  s.NoteShare = 0.17;
  s.WeekColumnShare = 0.045;
  s.LeastNote = 0.8;
  return s;
}

Style PlannerStyle() {
  Style s;
  s.Kind = StyleKind::Planner;
  s.Face = "Liberation Sans";
  s.GapShare = 0.008;
  s.TitleShare = 0.05;
  s.HeaderShare = 0.028;
  s.DayShare = 0.62;
  s.NoteShare = 0.5;
  return s;
}

}  // namespace velmora
