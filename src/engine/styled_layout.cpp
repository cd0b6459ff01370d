#include "engine/styled_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/calendar_data.h"
#include "engine/utf8.h"

namespace velmora {

namespace {

std::int32_t Share(std::int32_t whole, double share) {
  return static_cast<std::int32_t>(std::lround(whole * share));
}

// A line of text takes a little more than its size: the text's cell, which
// the drawing paints in the ground's colour, is 1.36 times the size in Noto
// Sans, and no line may cover the descenders of the one above it.
std::int32_t LineOf(std::int32_t size) {
  return size * 7 / 5;
}

const std::string kEllipsis = "\xE2\x80\xA6";

std::int32_t LastOf(const DayNote& note) {
  return std::max(note.Day, note.LastDay);
}

bool IsRange(const DayNote& note) {
  return note.Range || LastOf(note) > note.Day;
}

bool Covers(const DayNote& note, std::int32_t day) {
  return note.Day <= day && day <= LastOf(note);
}

// A note's colour: a holiday's is the holiday colour, an event's its
// calendar's or else the shape's.
TColor ColorOf(const DayNote& note, const WeekShape& week) {
  if (note.Holiday) return week.HolidayColor;
  return note.Color.value_or(week.EventColor);
}

// The colour mixed with white, a share of it kept: the ground of a bar.
TColor Pale(TColor color, double kept) {
  const auto mix = [kept](int c) { return static_cast<int>(std::lround(255 - (255 - c) * kept)); };
  return RGB(mix(RedOf(color)), mix(GreenOf(color)), mix(BlueOf(color)));
}

// A day's number: the holiday colour on a holiday, the weekday's own where
// the locale has one, the ink otherwise. Events never colour it.
TColor DayColor(const std::vector<DayNote>& notes, std::int32_t day, std::size_t weekday,
                const WeekShape& week, TColor ink) {
  for (const DayNote& note : notes) {
    if (note.Holiday && Covers(note, day)) return week.HolidayColor;
  }
  return week.DayColors[weekday].value_or(ink);
}

// A day's one-day notes, holidays first.
std::vector<const DayNote*> NotesOf(const std::vector<DayNote>& notes, std::int32_t day) {
  std::vector<const DayNote*> found;
  for (const DayNote& note : notes) {
    if (note.Day == day && !IsRange(note)) found.push_back(&note);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const DayNote* a, const DayNote* b) { return a->Holiday && !b->Holiday; });
  return found;
}

// The month's ranges, each with its lane: the first lane free of any range
// that overlaps it, taken in order of their first days, the longer first.
struct Lane {
  const DayNote* Note;
  std::int32_t Index;
};
std::vector<Lane> LanesOf(const std::vector<DayNote>& notes) {
  std::vector<const DayNote*> ranges;
  for (const DayNote& note : notes) {
    if (IsRange(note)) ranges.push_back(&note);
  }
  std::stable_sort(ranges.begin(), ranges.end(), [](const DayNote* a, const DayNote* b) {
    if (a->Day != b->Day) return a->Day < b->Day;
    if (a->Holiday != b->Holiday) return a->Holiday;
    return LastOf(*a) > LastOf(*b);
  });
  std::vector<std::int32_t> freeFrom;  // per lane, the first day it is free again
  std::vector<Lane> lanes;
  for (const DayNote* note : ranges) {
    std::size_t k = 0;
    while (k < freeFrom.size() && freeFrom[k] > note->Day) ++k;
    if (k == freeFrom.size()) freeFrom.push_back(0);
    freeFrom[k] = LastOf(*note) + 1;
    lanes.push_back({note, static_cast<std::int32_t>(k)});
  }
  return lanes;
}

// The x of column c of n within [left, left + width), mirrored right to left.
std::int32_t ColumnX(std::int32_t left, std::int32_t width, std::int32_t c, std::int32_t n,
                     bool rtl) {
  const std::int32_t x0 = left + width * c / n;
  const std::int32_t x1 = left + width * (c + 1) / n;
  return rtl ? left + (left + width - x1) : x0;
}

std::string Encode(const std::vector<char32_t>& characters, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) AppendUtf8(text, characters[i]);
  return text;
}

// No character worth reading is narrower than an eighth of its size: a
// line of width holds at most this many.
std::size_t MostOnALine(std::int32_t width, std::int32_t size) {
  return static_cast<std::size_t>(std::max(0, width) * 8 / std::max(1, size) + 2);
}

// The largest k in [lo, hi] with fits(k), given fits(lo); fits is
// monotone: true up to some k, false after it.
template <typename Fits>
std::size_t LastFitting(const std::vector<std::size_t>& ends, std::size_t lo, std::size_t hi,
                        const Fits& fits) {
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo + 1) / 2;
    if (fits(ends[mid])) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

// Characters [from, end) cut with "…" to fit width: at the last word end
// that fits, within the first word when none does; "" when nothing does.
std::string CutWithEllipsis(const std::vector<char32_t>& characters, std::size_t from,
                            std::size_t end, std::int32_t width, std::int32_t size, bool bold,
                            const Measure& measure) {
  const auto fits = [&](std::size_t to) {
    return measure(Encode(characters, from, to) + kEllipsis, size, bold) <= width;
  };
  // The ends of words: before each space that follows a character.
  std::vector<std::size_t> words{from};
  for (std::size_t i = from + 1; i < end; ++i) {
    if (characters[i] == U' ' && characters[i - 1] != U' ') words.push_back(i);
  }
  const std::size_t atWord = LastFitting(words, 0, words.size() - 1, fits);
  if (atWord > 0) return Encode(characters, from, words[atWord]) + kEllipsis;
  std::vector<std::size_t> all;
  for (std::size_t i = from; i <= end; ++i) all.push_back(i);
  const std::size_t within = LastFitting(all, 0, all.size() - 1, fits);
  if (within == 0) return "";
  return Encode(characters, from, all[within]) + kEllipsis;
}

// The type of a wall calendar: one for every sheet, whatever its rows.
struct WallType {
  std::int32_t Day, Note, Pad, Header, WeekHeader;
};

}  // namespace

std::string CutToWidth(const std::string& text, std::int32_t width, std::int32_t size, bool bold,
                       const Measure& measure) {
  const std::vector<char32_t> characters = Utf8CodePoints(text);
  const std::size_t most = MostOnALine(width, size);
  if (characters.size() <= most && measure(text, size, bold) <= width) return text;
  return CutWithEllipsis(characters, 0, std::min(characters.size(), most), width, size, bold,
                         measure);
}

std::vector<std::string> WrapToWidth(const std::string& text, std::int32_t width,
                                     std::int32_t maxLines, std::int32_t size, bool bold,
                                     const Measure& measure) {
  std::vector<std::string> lines;
  if (maxLines <= 0) return lines;
  // Cut before measuring: past what every line could hold, nothing shows.
  std::vector<char32_t> characters = Utf8CodePoints(text);
  const std::size_t most = MostOnALine(width, size) * static_cast<std::size_t>(maxLines);
  const bool longer = characters.size() > most;
  if (longer) characters.resize(most);
  std::size_t end = characters.size();
  while (end > 0 && characters[end - 1] == U' ') --end;
  std::size_t at = 0;
  while (static_cast<std::int32_t>(lines.size()) < maxLines) {
    while (at < end && characters[at] == U' ') ++at;
    if (at == end) break;
    const std::size_t lineEnd = std::min(end, at + MostOnALine(width, size));
    const bool last = static_cast<std::int32_t>(lines.size()) + 1 == maxLines;
    const auto fits = [&](std::size_t to) {
      return measure(Encode(characters, at, to), size, bold) <= width;
    };
    if (lineEnd == end && !longer && fits(end)) {
      lines.push_back(Encode(characters, at, end));
      break;
    }
    if (last) {
      lines.push_back(CutWithEllipsis(characters, at, lineEnd, width, size, bold, measure));
      break;
    }
    // The most words that fit; a word longer than the line, broken in it.
    std::vector<std::size_t> words{at};
    for (std::size_t i = at + 1; i <= lineEnd; ++i) {
      if ((i == end || characters[i] == U' ') && characters[i - 1] != U' ') words.push_back(i);
    }
    std::size_t to = words[LastFitting(words, 0, words.size() - 1, fits)];
    if (to == at) {
      std::vector<std::size_t> all;
      for (std::size_t i = at; i <= lineEnd; ++i) all.push_back(i);
      to = all[std::max<std::size_t>(1, LastFitting(all, 0, all.size() - 1, fits))];
    }
    lines.push_back(Encode(characters, at, to));
    at = to;
  }
  return lines;
}

namespace {

// The grid's height on a wall sheet, and the type that every sheet of the
// calendar shares: sized for six rows, and by the sheet's height alone
// unless the sheet is narrower than an ISO sheet's printable area.
WallType WallTypeFor(const Style& style, std::int32_t W, std::int32_t H, std::int32_t gridHeight) {
  const std::int32_t cell = gridHeight / 6;
  const std::int32_t column = std::min(W, Share(H, 0.69)) / 7;
  WallType type{};
  type.Day = std::min(Share(cell, style.DayShare), Share(column, style.DayShare * 1.3));
  // A long word ("Skärtorsdagen") fits a cell's width: a note's size stays
  // below an eighth of the column, however tall the cell.
  type.Note = std::min({Share(cell, style.NoteShare), type.Day * 3 / 4, Share(column, 0.12)});
  type.Pad = std::max(1, type.Day / 5);
  type.Header = Share(H, style.HeaderShare) * 3 / 5;
  type.WeekHeader = std::min(type.Header, type.Note);
  return type;
}

// The room a birthday's mark takes before its name, at a note's size.
std::int32_t ParcelRoom(std::int32_t size) {
  return size * 4 / 5;
}

// A birthday's mark: a small parcel in the name's colour, tied with a white
// ribbon and a bow on top, in the room before a name whose line starts at
// x, top (the room starts at x; its gap is on the name's side).
void AddParcel(StyledSheet& sheet, std::int32_t x, std::int32_t top, std::int32_t size,
               TColor color, bool rtl) {
  const std::int32_t side = size * 11 / 20;
  const std::int32_t gap = ParcelRoom(size) - side;
  const Box box{rtl ? x + gap : x, top + size * 9 / 20, side, side};
  sheet.Fills.push_back({box, color});
  const std::int32_t ribbon = std::max(1, side / 9);
  const std::int32_t across = box.Left + side / 2, down = box.Top + side * 2 / 5;
  sheet.Rules.push_back({across, box.Top, across, box.Top + side, ribbon, 0xFFFFFF});
  sheet.Rules.push_back({box.Left, down, box.Left + side, down, ribbon, 0xFFFFFF});
  const std::int32_t bow = side / 3;
  sheet.Rules.push_back({across, box.Top, across - bow, box.Top - bow, ribbon * 2, color});
  sheet.Rules.push_back({across, box.Top, across + bow, box.Top - bow, ribbon * 2, color});
}

// A range's stretch across a week row, from column C0 to C1, in its lane.
struct Stretch {
  const DayNote* Note;
  std::int32_t C0, C1;
  std::int32_t Lane = 0;
};

// The order ranges take lanes: by their first days, holidays first, then
// the longer first, so that a range keeps its lane from row to row.
bool BarsFirst(const Stretch& a, const Stretch& b) {
  if (a.Note->Day != b.Note->Day) return a.Note->Day < b.Note->Day;
  if (a.Note->Holiday != b.Note->Holiday) return a.Note->Holiday;
  return LastOf(*a.Note) > LastOf(*b.Note);
}

// How a week row's cells are filled under their numbers, column by column.
struct RowPlan {
  std::vector<Stretch> Bars;                          // the parts drawn, in lanes
  std::array<std::vector<const DayNote*>, 7> Hidden;  // ranges with no lane on the day
  std::array<std::int32_t, 7> Lanes{};         // lanes taken on the day: its notes go under them
  std::array<std::int32_t, 7> Lines{};         // lines for its own notes
  std::array<std::int32_t, 7> Shown{}, Own{};  // its own notes shown, of all
  bool HidesNothing() const {
    for (std::size_t c = 0; c < 7; ++c) {
      if (!Hidden[c].empty() || Shown[c] < Own[c]) return false;
    }
    return true;
  }
};

// Each range takes the lowest lane free on all its days in the row; where
// none is, it goes on in a lane free on the next days, and a day with no
// free lane hides it. Under a day's bars its own notes take a line each.
// A day that hides anything keeps its last line for "+N", which may hide
// more: the plan is made again until no day needs a line it did not keep.
RowPlan PlanRow(const std::vector<Stretch>& stretches, const std::array<std::int32_t, 7>& own,
                std::int32_t room, std::int32_t laneHeight, std::int32_t lineHeight) {
  constexpr std::int32_t kMostLanes = 64;
  std::array<bool, 7> kept{};  // a line kept for "+N"
  for (;;) {
    RowPlan plan;
    plan.Own = own;
    std::array<std::uint64_t, 7> free{}, taken{};
    for (std::size_t c = 0; c < 7; ++c) {
      const std::int32_t height = room - (kept[c] ? lineHeight : 0);
      const std::int32_t most =
          height <= 0 ? 0 : std::min(kMostLanes, height / std::max(1, laneHeight));
      free[c] = most == kMostLanes ? ~std::uint64_t{0} : (std::uint64_t{1} << most) - 1;
    }
    for (const Stretch& stretch : stretches) {
      for (std::int32_t c = stretch.C0; c <= stretch.C1;) {
        const auto at = static_cast<std::size_t>(c);
        if (free[at] == 0) {
          plan.Hidden[at].push_back(stretch.Note);
          ++c;
          continue;
        }
        std::uint64_t lanes = free[at];
        std::int32_t end = c;
        while (end < stretch.C1 && (lanes & free[static_cast<std::size_t>(end + 1)]) != 0) {
          lanes &= free[static_cast<std::size_t>(++end)];
        }
        const int lane = std::countr_zero(lanes);
        for (std::int32_t k = c; k <= end; ++k) {
          free[static_cast<std::size_t>(k)] &= ~(std::uint64_t{1} << lane);
          taken[static_cast<std::size_t>(k)] |= std::uint64_t{1} << lane;
        }
        plan.Bars.push_back({stretch.Note, c, end, lane});
        c = end + 1;
      }
    }
    bool again = false;
    for (std::size_t c = 0; c < 7; ++c) {
      plan.Lanes[c] = static_cast<std::int32_t>(std::bit_width(taken[c]));
      const std::int32_t left = room - (kept[c] ? lineHeight : 0) - plan.Lanes[c] * laneHeight;
      plan.Lines[c] = left <= 0 ? 0 : left / std::max(1, lineHeight);
      plan.Shown[c] = std::min(own[c], plan.Lines[c]);
      const bool hides = !plan.Hidden[c].empty() || plan.Shown[c] < own[c];
      if (hides && !kept[c]) {
        kept[c] = true;
        again = true;
      }
    }
    if (!again) return plan;
  }
}

// A legend: a swatch and a name for each calendar, in a line from the
// reading side, at the top of area.
void AddLegend(StyledSheet& sheet, const std::vector<CalendarKey>& legend, const Box& area,
               std::int32_t size, bool rtl, const Measure& measure) {
  std::int32_t along = 0;
  const std::int32_t swatch = size * 4 / 5;
  for (const CalendarKey& entry : legend) {
    const std::int32_t width = measure(entry.Name, size, false);
    const std::int32_t step = swatch + size / 3 + width + size;
    if (along + swatch + size / 3 + width > area.Width) break;
    const std::int32_t x = rtl ? area.Left + area.Width - along - swatch : area.Left + along;
    sheet.Fills.push_back({{x, area.Top + (size - swatch) / 2, swatch, swatch}, entry.Color});
    const std::int32_t textX = rtl ? x - size / 3 - width : x + swatch + size / 3;
    sheet.Texts.push_back(
        {entry.Name, {textX, area.Top, width, size}, size, false, entry.Color, Align::Left});
    along += step;
  }
}

// The wall's grid: a week-number column (none without week numbers), then
// seven day columns, a row for each week the month touches.
struct WallGrid {
  std::int32_t DaysLeft = 0, DaysWidth = 0;
  std::int32_t WeekLeft = 0, WeekColumn = 0;
  std::int32_t Top = 0, Height = 0, Rows = 0;
  std::int32_t Lead = 0;  // cells before the 1st in the first row
  WallType Type{};
  bool Rtl = false;

  std::int32_t ColumnLeft(std::int32_t c) const { return ColumnX(DaysLeft, DaysWidth, c, 7, Rtl); }
  std::int32_t ColumnWidth(std::int32_t c) const {
    return DaysWidth * (c + 1) / 7 - DaysWidth * c / 7;
  }
  std::int32_t RowTop(std::int32_t r) const { return Top + Height * r / Rows; }
};

// The title at top: the month's name large and dark, the year lighter
// beside it, along the reading direction (the first part at the edge, the
// second after a space). Returns the title's size.
std::int32_t AddWallTitle(StyledSheet& sheet, const Style& style, const WallMonth& month, bool rtl,
                          std::int32_t top, const Measure& measure) {
  const std::int32_t W = month.Width;
  const std::int32_t titleSize = Share(month.Height, style.TitleShare);
  const std::int32_t space = measure(" ", titleSize, false);
  const Align edge = rtl ? Align::Right : Align::Left;
  // A part too long for the room left (another calendar's months after the
  // year) is set smaller, standing on the title's line.
  const auto part = [&](const std::string& text, bool bold, TColor color, std::int32_t offset) {
    const std::int32_t room = W - offset;
    const std::int32_t width = measure(text, titleSize, bold);
    const std::int32_t size =
        width > room && room > 0 ? std::max(1, titleSize * room / width) : titleSize;
    const std::int32_t at = top + titleSize - size;
    const Box area = rtl ? Box{0, at, room, size} : Box{offset, at, room, size};
    sheet.Texts.push_back({text, area, size, bold, color, edge});
  };
  if (month.YearFirst) {
    part(month.YearText, false, style.Quiet, 0);
    part(month.Title, true, style.Ink, measure(month.YearText, titleSize, false) + space);
  } else {
    part(month.Title, true, style.Ink, 0);
    part(month.YearText, false, style.Quiet, measure(month.Title, titleSize, true) + space);
  }
  return titleSize;
}

// The weekdays' names over the columns from top, the week column's header
// beside them, and the grid under them down to the legend's room.
WallGrid AddWallHeader(StyledSheet& sheet, const Style& style, const WeekShape& week,
                       const WallMonth& month, std::int32_t top, std::int32_t legendHeight) {
  const std::int32_t W = month.Width, H = month.Height;
  WallGrid grid;
  grid.Rtl = week.RightToLeft;
  grid.WeekColumn = week.WeekNumbers ? Share(W, style.WeekColumnShare) : 0;
  grid.DaysLeft = grid.Rtl ? 0 : grid.WeekColumn;
  grid.DaysWidth = W - grid.WeekColumn;
  grid.WeekLeft = grid.Rtl ? W - grid.WeekColumn : 0;
  const std::int32_t headerHeight = Share(H, style.HeaderShare);
  grid.Type = WallTypeFor(style, W, H, H - top - headerHeight - legendHeight);
  for (std::int32_t c = 0; c < 7; ++c) {
    const auto weekday = static_cast<std::size_t>((c + week.WeekStart) % 7);
    sheet.Texts.push_back({week.Weekdays[weekday],
                           {grid.ColumnLeft(c), top, grid.ColumnWidth(c), headerHeight},
                           grid.Type.Header,
                           false,
                           style.Quiet,
                           Align::Center});
  }
  if (week.WeekNumbers) {
    sheet.Texts.push_back({week.WeekHeader,
                           {grid.WeekLeft, top + (grid.Type.Header - grid.Type.WeekHeader),
                            grid.WeekColumn, headerHeight},
                           grid.Type.WeekHeader,
                           false,
                           style.Quiet,
                           Align::Center});
  }
  const MonthData data = GregorianMonth(month.Year, month.Month);
  grid.Lead = (data.FirstWeekday - 1 - week.WeekStart + 7) % 7;
  grid.Rows = (grid.Lead + data.Days + 6) / 7;
  grid.Top = top + headerHeight;
  grid.Height = H - grid.Top - legendHeight;
  return grid;
}

// Weekend columns tinted, under everything else; thin rules above every
// row and under the last, between the columns and beside the week column.
void AddGridLines(StyledSheet& sheet, const Style& style, const WeekShape& week,
                  const WallGrid& grid, std::int32_t W, std::int32_t rule) {
  for (std::int32_t c = 0; c < 7; ++c) {
    if (!week.Weekend[static_cast<std::size_t>((c + week.WeekStart) % 7)]) continue;
    sheet.Fills.push_back(
        {{grid.ColumnLeft(c), grid.Top, grid.ColumnWidth(c), grid.Height}, style.WeekendTint});
  }
  for (std::int32_t r = 0; r <= grid.Rows; ++r) {
    const std::int32_t ry = grid.RowTop(r) - (r == grid.Rows ? rule : 0);
    sheet.Rules.push_back({0, ry, W, ry, rule, style.Rule});
  }
  const std::int32_t bottom = grid.Top + grid.Height;
  for (std::int32_t c = 1; c < 7; ++c) {
    const std::int32_t x = grid.DaysLeft + grid.DaysWidth * c / 7;
    sheet.Rules.push_back({x, grid.Top, x, bottom, rule, style.Rule});
  }
  if (week.WeekNumbers) {
    const std::int32_t x = grid.Rtl ? grid.WeekLeft : grid.WeekColumn;
    sheet.Rules.push_back({x, grid.Top, x, bottom, rule, style.Rule});
  }
}

// A week row's cells as planned: what goes under their numbers, and at
// what size.
struct WallRow {
  std::int32_t Top = 0, Height = 0;
  std::int32_t FirstDay = 0;  // the day of its first cell, counted on past the month
  std::int32_t LanesTop = 0, CellBottom = 0;  // where the bars and notes go in its cells
  std::int32_t NoteSize = 0, LineHeight = 0, LaneHeight = 0;
  RowPlan Plan;
  std::array<std::vector<const DayNote*>, 7> Own;  // each day's own notes
};

// Under the numbers: the bars that cross the row in their lanes, then each
// day's own notes. A crowded row sets its notes smaller, down to the
// style's least, before it hides any.
WallRow PlanWallRow(const Style& style, const WallMonth& month, const WallGrid& grid,
                    std::int32_t r, std::int32_t days) {
  WallRow row;
  const WallType& type = grid.Type;
  const std::int32_t pad = type.Pad;
  row.Top = grid.RowTop(r);
  row.Height = grid.RowTop(r + 1) - row.Top;
  row.FirstDay = r * 7 - grid.Lead + 1;
  const std::int32_t lastOfRow = row.FirstDay + 6;
  row.LanesTop = row.Top + pad + LineOf(type.Day) + pad / 2;
  row.CellBottom = row.Top + row.Height - pad;
  std::vector<Stretch> stretches;
  for (const DayNote& note : month.Notes) {
    if (!IsRange(note)) continue;
    const std::int32_t from = std::max(note.Day, row.FirstDay);
    const std::int32_t to = std::min(LastOf(note), lastOfRow);
    if (from <= to) stretches.push_back({&note, from - row.FirstDay, to - row.FirstDay});
  }
  std::stable_sort(stretches.begin(), stretches.end(), BarsFirst);
  std::array<std::int32_t, 7> ownCount{};
  for (std::int32_t c = 0; c < 7; ++c) {
    const std::int32_t n = row.FirstDay + c;
    if (n < 1 || n > days) continue;
    const auto at = static_cast<std::size_t>(c);
    row.Own[at] = NotesOf(month.Notes, n);
    ownCount[at] = static_cast<std::int32_t>(row.Own[at].size());
  }
  for (std::int32_t tenths = 10;; --tenths) {
    row.NoteSize = std::max(1, type.Note * tenths / 10);
    const std::int32_t line = LineOf(row.NoteSize);
    row.Plan = PlanRow(stretches, ownCount, row.CellBottom - row.LanesTop, line + pad / 2, line);
    if (row.Plan.HidesNothing() || tenths <= Share(10, style.LeastNote)) break;
  }
  row.LineHeight = LineOf(row.NoteSize);
  row.LaneHeight = row.LineHeight + pad / 2;
  return row;
}

// The row's bars, along the reading direction, from the first day's cell
// to the last one's; a bar that goes on in the next row or came from the
// last stops short of the grid's edge, so the break shows.
void AddBars(StyledSheet& sheet, const WeekShape& week, const WallGrid& grid, const WallRow& row,
             const Measure& measure) {
  const std::int32_t pad = grid.Type.Pad;
  const Align corner = grid.Rtl ? Align::Right : Align::Left;
  for (const Stretch& stretch : row.Plan.Bars) {
    const DayNote& note = *stretch.Note;
    const std::int32_t from = row.FirstDay + stretch.C0;
    const std::int32_t start = grid.DaysLeft + grid.DaysWidth * stretch.C0 / 7 + pad / 2;
    const std::int32_t end = grid.DaysLeft + grid.DaysWidth * (stretch.C1 + 1) / 7 - pad / 2;
    const std::int32_t left =
        grid.Rtl ? grid.DaysLeft + grid.DaysLeft + grid.DaysWidth - end : start;
    const std::int32_t barTop = row.LanesTop + stretch.Lane * row.LaneHeight;
    const Box bar{left, barTop, end - start, row.LineHeight};
    const TColor color = ColorOf(note, week);
    sheet.Fills.push_back({bar, Pale(color, 0.22)});
    const Box edge{grid.Rtl ? bar.Left + bar.Width - pad / 3 : bar.Left, barTop, pad / 3,
                   row.LineHeight};
    // A mark where it begins; a note from the 1st may go on from the month
    // before, so it has none.
    if (from == note.Day && note.Day > 1) sheet.Fills.push_back({edge, color});
    const Box textArea{bar.Left + pad / 2, barTop + (row.LineHeight - row.NoteSize) / 2,
                       bar.Width - pad, row.NoteSize};
    const std::string text = CutToWidth(note.Text, textArea.Width, row.NoteSize, false, measure);
    if (text != note.Text) sheet.LeftOut.push_back({from, note.Text, true});
    sheet.Texts.push_back({text, textArea, row.NoteSize, false, color, corner});
  }
}

// A day's cell in column c of the row: its number, the marks beside it,
// its own notes under the row's bars, each wrapped onto the lines there are
// room for, and "+N" for what it hides.
void AddDayCell(StyledSheet& sheet, const Style& style, const WeekShape& week,
                const WallMonth& month, const WallGrid& grid, const WallRow& row, std::int32_t c,
                const Measure& measure) {
  const WallType& type = grid.Type;
  const std::int32_t pad = type.Pad;
  const bool rtl = grid.Rtl;
  const Align corner = rtl ? Align::Right : Align::Left;
  const auto at = static_cast<std::size_t>(c);
  const std::int32_t n = row.FirstDay + c;
  const std::int32_t w = grid.ColumnWidth(c);
  const Box inner{grid.ColumnLeft(c) + pad, row.Top + pad, w - 2 * pad, row.Height - 2 * pad};
  const MonthData data = GregorianMonth(month.Year, month.Month);
  if (n < 1 || n > data.Days) {
    const std::int32_t prevDays =
        month.Month == 0 ? 31 : GregorianMonth(month.Year, month.Month - 1).Days;
    const std::int32_t shown = n < 1 ? prevDays + n : n - data.Days;
    sheet.Texts.push_back({std::to_string(shown),
                           {inner.Left, inner.Top, inner.Width, type.Day},
                           type.Day,
                           false,
                           style.Faint,
                           corner});
    return;
  }
  const auto weekday = static_cast<std::size_t>((c + week.WeekStart) % 7);
  sheet.Texts.push_back({std::to_string(n),
                         {inner.Left, inner.Top, inner.Width, type.Day},
                         type.Day,
                         true,
                         DayColor(month.Notes, n, weekday, week, style.Ink),
                         corner});
  for (const DayCorner& mark : month.Corners) {
    if (mark.Day != n) continue;
    // Beside the number, at its line's foot, in the other corner.
    const std::int32_t room = inner.Width - measure(std::to_string(n), type.Day, true) - pad;
    sheet.Texts.push_back({CutToWidth(mark.Text, room, type.Note, false, measure),
                           {inner.Left, inner.Top + type.Day - type.Note, inner.Width, type.Note},
                           type.Note,
                           false,
                           style.Quiet,
                           rtl ? Align::Left : Align::Right});
  }
  const std::vector<const DayNote*>& notes = row.Own[at];
  const std::int32_t noteSize = row.NoteSize, lineHeight = row.LineHeight;
  const std::int32_t first = row.LanesTop + row.Plan.Lanes[at] * row.LaneHeight;
  const std::int32_t shown = row.Plan.Shown[at];
  std::int32_t spare = row.Plan.Lines[at] - shown;
  std::int32_t line = 0;
  for (std::int32_t i = 0; i < shown; ++i) {
    const DayNote& note = *notes[static_cast<std::size_t>(i)];
    // A birthday's lines stand beside its parcel.
    const std::int32_t mark = note.Birthday ? ParcelRoom(noteSize) : 0;
    const Box area{rtl ? inner.Left : inner.Left + mark, 0, inner.Width - mark, noteSize};
    const std::vector<std::string> wrapped =
        WrapToWidth(note.Text, area.Width, 1 + spare, noteSize, false, measure);
    spare -= static_cast<std::int32_t>(wrapped.size()) - 1;
    if (!wrapped.empty() && wrapped.back().ends_with(kEllipsis) &&
        !note.Text.ends_with(wrapped.back())) {
      sheet.LeftOut.push_back({n, note.Text, true});
    }
    if (note.Birthday) {
      const std::int32_t x = rtl ? inner.Left + inner.Width - mark : inner.Left;
      AddParcel(sheet, x, first + line * lineHeight, noteSize, ColorOf(note, week), rtl);
    }
    for (const std::string& text : wrapped) {
      sheet.Texts.push_back({text,
                             {area.Left, first + line * lineHeight, area.Width, noteSize},
                             noteSize,
                             false,
                             ColorOf(note, week),
                             corner});
      ++line;
    }
  }
  // What the day hides: the bars with no lane here, then its notes left
  // out; counted on the line after its notes, or beside the number in a
  // cell with no line to spare.
  std::int32_t hidden = 0;
  for (const DayNote* note : row.Plan.Hidden[at]) {
    sheet.LeftOut.push_back({n, note->Text, false});
    ++hidden;
  }
  for (std::size_t i = static_cast<std::size_t>(shown); i < notes.size(); ++i) {
    sheet.LeftOut.push_back({n, notes[i]->Text, false});
    ++hidden;
  }
  if (hidden == 0) return;
  const std::string more = "+" + std::to_string(hidden);
  if (first + line * lineHeight + lineHeight <= row.CellBottom) {
    sheet.Texts.push_back({more,
                           {inner.Left, first + line * lineHeight, inner.Width, noteSize},
                           noteSize,
                           true,
                           style.Quiet,
                           corner});
    return;
  }
  const std::int32_t number = measure(std::to_string(n), type.Day, true) + pad;
  const Box beside =
      rtl ? Box{inner.Left, inner.Top + type.Day - noteSize, inner.Width - number, noteSize}
          : Box{inner.Left + number, inner.Top + type.Day - noteSize, inner.Width - number,
                noteSize};
  sheet.Texts.push_back({more, beside, noteSize, true, style.Quiet, corner});
}

}  // namespace

StyledSheet LayOutWall(const Style& style, const WeekShape& week, const WallMonth& month,
                       const Measure& measure) {
  StyledSheet sheet;
  const std::int32_t W = month.Width, H = month.Height;
  const bool rtl = week.RightToLeft;
  const std::int32_t gap = Share(H, style.GapShare);
  std::int32_t y = 0;
  if (month.Picture) {
    const std::int32_t height = Share(H, style.PictureShare);
    sheet.Picture = {-month.RunLeft, -month.RunTop, W + month.RunLeft + month.RunRight,
                     height + month.RunTop};
    y = height + gap;
  }
  y += LineOf(AddWallTitle(sheet, style, month, rtl, y, measure)) + gap;

  const std::int32_t headerHeight = Share(H, style.HeaderShare);
  const std::int32_t legendHeight = month.Legend.empty() ? 0 : headerHeight + gap / 2;
  const WallGrid grid = AddWallHeader(sheet, style, week, month, y, legendHeight);
  if (!month.Legend.empty()) {
    AddLegend(sheet, month.Legend, {0, H - headerHeight, W, headerHeight}, grid.Type.Header, rtl,
              measure);
  }
  AddGridLines(sheet, style, week, grid, W, std::max(1, H / 2400));

  const std::int32_t days = GregorianMonth(month.Year, month.Month).Days;
  for (std::int32_t r = 0; r < grid.Rows; ++r) {
    const WallRow row = PlanWallRow(style, month, grid, r, days);
    if (week.WeekNumbers) {
      // The ISO week of the row's Monday.
      const std::int32_t monday = row.FirstDay + (1 - week.WeekStart + 7) % 7;
      sheet.Texts.push_back(
          {std::to_string(IsoWeek(month.Year, month.Month, monday)),
           {grid.WeekLeft, row.Top + grid.Type.Pad, grid.WeekColumn, grid.Type.Note},
           grid.Type.Note,
           false,
           style.Quiet,
           Align::Center});
    }
    AddBars(sheet, week, grid, row, measure);
    for (std::int32_t c = 0; c < 7; ++c)
      AddDayCell(sheet, style, week, month, grid, row, c, measure);
  }
  return sheet;
}

namespace {

// Whether lines are the text's words in order, each line whole words,
// the last perhaps cut with "…" after a word.
bool AtWords(const std::vector<std::string>& lines, const std::string& text) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
  if (joined.ends_with(kEllipsis)) joined.resize(joined.size() - kEllipsis.size());
  return text.starts_with(joined) && (joined.size() == text.size() || text[joined.size()] == ' ');
}

// Where a planner's rows stand and its type, the same for every column.
struct PlannerType {
  std::int32_t Top, Height, Day, Note, Pad, DayName, Number, Lane, More;
};

PlannerType PlannerTypeFor(const Style& style, const WeekShape& week, const PlannerYear& year,
                           const Measure& measure) {
  const std::int32_t H = year.Height;
  const std::int32_t gap = Share(H, style.GapShare);
  const std::int32_t headerHeight = Share(H, style.HeaderShare);
  PlannerType type{};
  type.Top = LineOf(Share(H, style.TitleShare)) + gap + headerHeight;
  const std::int32_t legend = year.Legend.empty() ? 0 : headerHeight + gap / 2;
  type.Height = H - type.Top - legend;
  const std::int32_t rowHeight = type.Height / 31;
  type.Day = Share(rowHeight, style.DayShare);
  type.Note = Share(rowHeight, style.NoteShare);
  type.Pad = std::max(1, rowHeight / 8);
  // As wide as the widest weekday's name ("Wed", "יום ה׳").
  std::int32_t widest = 0;
  for (const std::string& name : week.Weekdays) {
    widest = std::max(widest, measure(name, type.Note, false));
  }
  type.DayName = widest + 2 * type.Pad;
  type.Number = measure("00", type.Day, true) + type.Pad;
  type.Lane = std::max(2, type.Pad);
  type.More = measure("+99", type.Note, true) + type.Pad;
  return type;
}

// The room a month's notes have in a column of width w: beside the
// weekday, the number and the bars' lanes.
std::int32_t NoteRoom(const PlannerType& type, std::int32_t w, std::int32_t lanes) {
  return w - 2 * type.Pad - type.DayName - type.Number -
         (lanes > 0 ? lanes * type.Lane + type.Pad : 0);
}

std::int32_t LaneCount(const std::vector<Lane>& lanes) {
  std::int32_t count = 0;
  for (const Lane& lane : lanes) count = std::max(count, lane.Index + 1);
  return count;
}

}  // namespace

std::int32_t PlannerColumns(std::int32_t count) {
  // The run shared evenly between as few sheets of at most 12 as hold it.
  const std::int32_t months = std::clamp(count, 1, kMostMonths);
  const std::int32_t sheets = (months + 11) / 12;
  return (months + sheets - 1) / sheets;
}

StyledSheet LayOutPlanner(const Style& style, const WeekShape& week, const PlannerYear& year,
                          const Measure& measure) {
  StyledSheet sheet;
  const std::int32_t W = year.Width, H = year.Height;
  const bool rtl = week.RightToLeft;
  const std::int32_t columns = std::clamp(year.Columns, 1, 12);
  const std::int32_t places = std::clamp(year.Run.Count, 1, kMostMonths);
  const std::int32_t firstPlace = std::clamp(year.FirstPlace, 0, places - 1);
  const std::int32_t held = std::min(columns, places - firstPlace);
  const std::int32_t gap = Share(H, style.GapShare);
  const std::int32_t titleSize = Share(H, style.TitleShare);
  sheet.Texts.push_back({YearsOf(year.Run, firstPlace, firstPlace + held - 1),
                         {0, 0, W, titleSize},
                         titleSize,
                         true,
                         style.Ink,
                         Align::Center});
  std::int32_t y = LineOf(titleSize) + gap;
  const std::int32_t headerHeight = Share(H, style.HeaderShare);
  const std::int32_t headerSize = headerHeight * 3 / 5;
  for (std::int32_t k = 0; k < held; ++k) {
    const std::int32_t x = ColumnX(0, W, k, columns, rtl);
    sheet.Texts.push_back({year.Titles[static_cast<std::size_t>(firstPlace + k)],
                           {x, y, W * (k + 1) / columns - W * k / columns, headerHeight},
                           headerSize,
                           true,
                           style.Ink,
                           Align::Center});
  }
  const PlannerType type = PlannerTypeFor(style, week, year, measure);
  const std::int32_t top = type.Top, height = type.Height;
  if (!year.Legend.empty()) {
    AddLegend(sheet, year.Legend, {0, H - headerHeight, W, headerHeight}, headerSize, rtl, measure);
  }
  const std::int32_t rule = std::max(1, H / 2400);
  const std::int32_t pad = type.Pad;
  const std::int32_t daySize = type.Day, noteSize = type.Note;
  const Align along = rtl ? Align::Right : Align::Left;
  const Align against = rtl ? Align::Left : Align::Right;
  const auto rowTop = [&](std::int32_t d) { return top + height * (d - 1) / 31; };

  for (std::int32_t k = 0; k < held; ++k) {
    const std::int32_t place = firstPlace + k;
    const std::int32_t m = year.Run.MonthAt(place), yearOf = year.Run.YearAt(place);
    const MonthData data = GregorianMonth(yearOf, m);
    const std::int32_t x = ColumnX(0, W, k, columns, rtl);
    const std::int32_t w = W * (k + 1) / columns - W * k / columns;
    const auto& notes = year.Notes[static_cast<std::size_t>(place)];
    const std::vector<Lane> lanes = LanesOf(notes);
    // Lanes take at most half the notes' room; a range past them has no
    // bar, and each of its days after the first counts it.
    const std::int32_t laneCount =
        std::min(LaneCount(lanes), std::max(1, NoteRoom(type, w, 0) / 2 / std::max(1, type.Lane)));
    const std::int32_t room = NoteRoom(type, w, laneCount);
    // Along the reading direction within the column: the weekday, the
    // number, the notes; the bars' lanes at the far side.
    const auto alongBox = [&](std::int32_t ry, std::int32_t offset, std::int32_t width,
                              std::int32_t size) {
      const Box inner{x + pad, ry, w - 2 * pad, size};
      return rtl ? Box{inner.Left + inner.Width - offset - width, ry, width, size}
                 : Box{inner.Left + offset, ry, width, size};
    };
    const std::int32_t notesAt = type.DayName + type.Number;
    // What stands on each day's line: the ranges that begin on it, in
    // their lanes' order, then its own notes.
    std::array<std::vector<const DayNote*>, 32> items;
    for (const Lane& lane : lanes) {
      items[static_cast<std::size_t>(std::clamp(lane.Note->Day, 1, 31))].push_back(lane.Note);
    }
    std::array<std::int32_t, 32> roomOf{}, noteTopOf{};
    for (std::int32_t d = 1; d <= data.Days; ++d) {
      const std::int32_t ry = rowTop(d);
      const std::int32_t rh = rowTop(d + 1) - ry;
      const std::int32_t textTop = ry + (rh - daySize) / 2;
      const auto weekday = static_cast<std::size_t>((data.FirstWeekday - 1 + d - 1) % 7);
      if (week.Weekend[weekday]) sheet.Fills.push_back({{x, ry, w, rh}, style.WeekendTint});
      sheet.Rules.push_back({x, ry + rh - rule, x + w, ry + rh - rule, rule, style.Rule});
      // The weekday on the number's line.
      sheet.Texts.push_back(
          {week.Weekdays[weekday],
           alongBox(textTop + daySize - noteSize, 0, type.DayName - pad, noteSize), noteSize, false,
           style.Quiet, along});
      sheet.Texts.push_back({std::to_string(d),
                             alongBox(textTop, type.DayName, type.Number - pad, daySize), daySize,
                             true, DayColor(notes, d, weekday, week, style.Ink), against});
      std::int32_t dayRoom = room;
      if (week.WeekNumbers && weekday == 1) {  // at each Monday, its ISO week
        const std::string number = std::to_string(IsoWeek(yearOf, m, d));
        const std::int32_t numberWidth = measure(number, noteSize, false);
        sheet.Texts.push_back({number,
                               alongBox(textTop + daySize - noteSize, notesAt + room - numberWidth,
                                        numberWidth, noteSize),
                               noteSize, false, style.Quiet, against});
        dayRoom -= numberWidth + pad;
      }
      roomOf[static_cast<std::size_t>(d)] = dayRoom;
      noteTopOf[static_cast<std::size_t>(d)] = textTop + daySize - noteSize;
      for (const DayNote* note : NotesOf(notes, d)) {
        items[static_cast<std::size_t>(d)].push_back(note);
      }
    }
    std::array<std::vector<const DayNote*>, 32> unbarred;
    for (const Lane& lane : lanes) {
      if (lane.Index < laneCount) continue;
      for (std::int32_t d = lane.Note->Day + 1; d <= std::min(LastOf(*lane.Note), 31); ++d) {
        unbarred[static_cast<std::size_t>(d)].push_back(lane.Note);
      }
    }
    const auto cut = [&](const DayNote& note, std::int32_t d) {
      sheet.LeftOut.push_back({d, note.Text, true, place});
    };
    for (std::int32_t d = 1; d <= data.Days; ++d) {
      const auto& own = items[static_cast<std::size_t>(d)];
      const auto count = static_cast<std::int32_t>(own.size());
      const std::int32_t dayRoom = roomOf[static_cast<std::size_t>(d)];
      const std::int32_t noteTop = noteTopOf[static_cast<std::size_t>(d)];
      // A range alone on its first day goes on, wrapped, onto the next rows
      // of its run that have nothing of their own.
      const auto& counted = unbarred[static_cast<std::size_t>(d)];
      if (count == 1 && IsRange(*own[0]) && counted.empty()) {
        const DayNote& note = *own[0];
        std::int32_t rows = 1, width = dayRoom;
        while (d + rows <= std::min(LastOf(note), data.Days) &&
               items[static_cast<std::size_t>(d + rows)].empty() &&
               unbarred[static_cast<std::size_t>(d + rows)].empty()) {
          width = std::min(width, roomOf[static_cast<std::size_t>(d + rows)]);
          ++rows;
        }
        std::vector<std::string> lines =
            WrapToWidth(note.Text, width, rows, noteSize, false, measure);
        // Broken only at words: a word in pieces down the rows does not
        // read, and the name is cut on its first row instead.
        if (!AtWords(lines, note.Text)) {
          lines = {CutToWidth(note.Text, dayRoom, noteSize, false, measure)};
          width = dayRoom;
        }
        if (!lines.empty() && lines.back().ends_with(kEllipsis) &&
            !note.Text.ends_with(lines.back())) {
          cut(note, d);
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
          sheet.Texts.push_back(
              {lines[i],
               alongBox(noteTopOf[static_cast<std::size_t>(d) + i], notesAt, width, noteSize),
               noteSize, false, ColorOf(note, week), along});
        }
        continue;
      }
      // In a line, each in its colour, as many as fit whole (the first at
      // least cut at a word); "+N" for the others.
      std::int32_t used = 0, shown = 0;
      const std::int32_t comma = measure(", ", noteSize, false);
      for (; shown < count; ++shown) {
        const DayNote& note = *own[static_cast<std::size_t>(shown)];
        const std::int32_t reserve = shown + 1 < count || !counted.empty() ? type.More : 0;
        const std::int32_t mark = note.Birthday ? ParcelRoom(noteSize) : 0;
        const std::int32_t start = used + (shown > 0 ? comma : 0);
        const std::int32_t width = measure(note.Text, noteSize, false);
        std::string text = note.Text;
        if (start + mark + width > dayRoom - reserve) {
          if (shown > 0) break;
          text = CutToWidth(note.Text, dayRoom - reserve - mark, noteSize, false, measure);
          if (text.empty()) break;
          cut(note, d);
        }
        const std::int32_t drawn = std::min(width, measure(text, noteSize, false));
        if (note.Birthday) {
          const Box room = alongBox(noteTop, notesAt + start, mark, noteSize);
          AddParcel(sheet, room.Left, noteTop, noteSize, ColorOf(note, week), rtl);
        }
        sheet.Texts.push_back({text, alongBox(noteTop, notesAt + start + mark, drawn, noteSize),
                               noteSize, false, ColorOf(note, week), along});
        used = start + mark + drawn;
        if (text != note.Text) {
          ++shown;
          break;
        }
      }
      if (shown < count || !counted.empty()) {
        for (const DayNote* note : counted) sheet.LeftOut.push_back({d, note->Text, false, place});
        for (std::int32_t i = shown; i < count; ++i) {
          sheet.LeftOut.push_back({d, own[static_cast<std::size_t>(i)]->Text, false, place});
        }
        const std::int32_t start = used + (shown > 0 ? pad : 0);
        const auto hidden = count - shown + static_cast<std::int32_t>(counted.size());
        sheet.Texts.push_back({"+" + std::to_string(hidden),
                               alongBox(noteTop, notesAt + start, type.More, noteSize), noteSize,
                               true, style.Quiet, along});
      }
    }
    // The bars: a lane each at the column's far side, through their days.
    for (const Lane& lane : lanes) {
      if (lane.Index >= laneCount) continue;
      const DayNote& note = *lane.Note;
      const std::int32_t laneAt = w - 2 * pad - (lane.Index + 1) * type.Lane;
      const std::int32_t barTop = rowTop(note.Day) + pad;
      const std::int32_t barBottom = rowTop(LastOf(note) + 1) - pad;
      Box bar = alongBox(barTop, laneAt, type.Lane - std::max(1, type.Lane / 4), 0);
      bar.Height = barBottom - barTop;
      sheet.Fills.push_back({bar, ColorOf(note, week)});
    }
    if (k > 0) {
      const std::int32_t rx = rtl ? x + w : x;
      sheet.Rules.push_back({rx, top, rx, top + height, rule, style.Rule});
    }
  }
  return sheet;
}

StyledSheet LayOutCover(const Style& style, const CoverSheet& cover, const Measure& measure) {
  StyledSheet sheet;
  const std::int32_t W = cover.Width, H = cover.Height;
  sheet.Picture = {0, 0, W, Share(H, style.CoverPictureShare)};
  const std::int32_t bandTop = sheet.Picture.Height + Share(H, style.GapShare);
  const std::int32_t band = H - bandTop;
  // As large as the style has it and the band holds, then no wider than
  // nine tenths of the sheet, for a title of any length.
  const std::int32_t widest = W * 9 / 10;
  std::int32_t size = std::max(1, std::min(Share(H, style.CoverTitleShare), band * 3 / 5));
  const std::int32_t width = measure(cover.Title, size, true);
  if (width > widest) {
    size = std::max(1, static_cast<std::int32_t>(static_cast<std::int64_t>(size) * widest / width));
    while (size > 1 && measure(cover.Title, size, true) > widest) --size;
  }
  sheet.Texts.push_back({cover.Title,
                         {0, bandTop + (band - size) / 2, W, size},
                         size,
                         true,
                         style.Ink,
                         Align::Center});
  return sheet;
}

PicturePlace PlacePicture(const Box& area, std::int32_t width, std::int32_t height, bool cover,
                          const PictureFraming& framing) {
  if (width <= 0 || height <= 0 || area.Width <= 0 || area.Height <= 0) {
    return {{0, 0, 0, 0}, {area.Left, area.Top, 0, 0}};
  }
  // Compare the shapes without dividing: area.W / area.H against width / height.
  const bool wider = static_cast<std::int64_t>(width) * area.Height >
                     static_cast<std::int64_t>(area.Width) * height;
  if (cover) {
    // The largest part of the area's shape, made smaller by the zoom.
    double shownWidth = width, shownHeight = height;
    if (wider) {
      shownWidth = static_cast<double>(height) * area.Width / area.Height;
    } else {
      shownHeight = static_cast<double>(width) * area.Height / area.Width;
    }
    const double zoom = std::max(1.0, framing.Zoom);
    Box source{0, 0, std::clamp(static_cast<std::int32_t>(shownWidth / zoom), 1, width),
               std::clamp(static_cast<std::int32_t>(shownHeight / zoom), 1, height)};
    // The centre of what is shown: the focus, or the middle across and a
    // third of the excess down (about the part shown without zoom).
    double cx = width / 2.0;
    double cy = (height - shownHeight) / 3.0 + shownHeight / 2.0;
    if (framing.Focus) {
      cx = std::clamp((*framing.Focus)[0], 0.0, 1.0) * width;
      cy = std::clamp((*framing.Focus)[1], 0.0, 1.0) * height;
    }
    source.Left = std::clamp(static_cast<std::int32_t>(std::lround(cx - source.Width / 2.0)), 0,
                             width - source.Width);
    source.Top = std::clamp(static_cast<std::int32_t>(std::lround(cy - source.Height / 2.0)), 0,
                            height - source.Height);
    return {source, area};
  }
  Box target = area;
  if (wider) {
    target.Height = std::max<std::int32_t>(
        1, static_cast<std::int32_t>(static_cast<std::int64_t>(area.Width) * height / width));
    target.Top = area.Top + (area.Height - target.Height) / 2;
  } else {
    target.Width = std::max<std::int32_t>(
        1, static_cast<std::int32_t>(static_cast<std::int64_t>(area.Height) * width / height));
    target.Left = area.Left + (area.Width - target.Width) / 2;
  }
  return {{0, 0, width, height}, target};
}

StyledSheet ScaledSheet(const StyledSheet& sheet, std::int32_t to, std::int32_t from) {
  if (to == from) return sheet;
  const auto at = [to, from](std::int32_t value) {
    return static_cast<std::int32_t>(
        std::lround(static_cast<double>(value) * to / std::max<std::int32_t>(1, from)));
  };
  const auto box = [&at](const Box& b) {
    const std::int32_t left = at(b.Left), top = at(b.Top);
    return Box{left, top, at(b.Left + b.Width) - left, at(b.Top + b.Height) - top};
  };
  StyledSheet scaled;
  scaled.Picture = box(sheet.Picture);
  for (const SheetFill& fill : sheet.Fills) scaled.Fills.push_back({box(fill.Area), fill.Color});
  for (const SheetRule& rule : sheet.Rules) {
    scaled.Rules.push_back({at(rule.X0), at(rule.Y0), at(rule.X1), at(rule.Y1),
                            std::max<std::int32_t>(1, at(rule.Width)), rule.Color});
  }
  for (SheetText text : sheet.Texts) {
    text.Area = box(text.Area);
    text.Size = std::max<std::int32_t>(1, at(text.Size));
    scaled.Texts.push_back(std::move(text));
  }
  scaled.LeftOut = sheet.LeftOut;
  return scaled;
}

std::int32_t PrintedPpi(const PicturePlace& place, std::int32_t dpi) {
  const Box& s = place.Source;
  const Box& t = place.Target;
  if (s.Width <= 0 || s.Height <= 0 || t.Width <= 0 || t.Height <= 0) return 0;
  const double across = static_cast<double>(s.Width) * dpi / t.Width;
  const double down = static_cast<double>(s.Height) * dpi / t.Height;
  return static_cast<std::int32_t>(std::min(across, down));
}

}  // namespace velmora
