#include "engine/styled_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/calendar_data.h"
#include "engine/utf8.h"

namespace velmora {

namespace {

std::int32_t Share(std::int32_t whole, double share) {
  return static_cast<std::int32_t>(std::lround(whole * share));
}

// A line of text takes a little more than its size.
std::int32_t LineOf(std::int32_t size) {
  return size * 6 / 5;
}

// Day numbers of holidays in the holiday colour, then of events in theirs.
TColor DayColor(const std::vector<DayNote>& notes, std::int32_t day, const WeekShape& week,
                TColor plain) {
  TColor color = plain;
  for (const DayNote& note : notes) {
    if (note.Day != day) continue;
    if (note.Holiday) return week.HolidayColor;
    color = week.EventColor;
  }
  return color;
}

// A note's colour: its own (its file's), else the holiday or event colour.
TColor NoteColor(const DayNote& note, const WeekShape& week) {
  return note.Color.value_or(note.Holiday ? week.HolidayColor : week.EventColor);
}

// A day's notes, holidays first, each in its colour.
std::vector<const DayNote*> NotesOf(const std::vector<DayNote>& notes, std::int32_t day) {
  std::vector<const DayNote*> found;
  for (const DayNote& note : notes) {
    if (note.Day == day) found.push_back(&note);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const DayNote* a, const DayNote* b) { return a->Holiday && !b->Holiday; });
  return found;
}

// The x of column c of n within [left, left + width), mirrored right to left.
std::int32_t ColumnX(std::int32_t left, std::int32_t width, std::int32_t c, std::int32_t n,
                     bool rtl) {
  const std::int32_t x0 = left + width * c / n;
  const std::int32_t x1 = left + width * (c + 1) / n;
  return rtl ? left + (left + width - x1) : x0;
}

}  // namespace

std::string CutToWidth(const std::string& text, std::int32_t width, std::int32_t size, bool bold,
                       const Measure& measure) {
  if (measure(text, size, bold) <= width) return text;
  static const std::string kEllipsis = "\xE2\x80\xA6";
  const std::vector<char32_t> characters = Utf8CodePoints(text);
  std::string best;
  std::string atWord;
  std::string head;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (characters[i] == U' ' && !head.empty()) {
      if (measure(head + kEllipsis, size, bold) > width) break;
      atWord = head;
    }
    std::string next = head;
    AppendUtf8(next, characters[i]);
    if (measure(next + kEllipsis, size, bold) <= width) best = next;
    head = std::move(next);
  }
  // At the last word that fits; within the first word only when no word does.
  const std::string& kept = atWord.empty() ? best : atWord;
  return kept.empty() ? "" : kept + kEllipsis;
}

StyledSheet LayOutWall(const Style& style, const WeekShape& week, const WallMonth& month,
                       const Measure& measure) {
  StyledSheet sheet;
  const std::int32_t W = month.Width, H = month.Height;
  const bool rtl = week.RightToLeft;
  const std::int32_t gap = Share(H, style.GapShare);
  std::int32_t y = 0;
  if (month.Picture) {
    sheet.Picture = {0, 0, W, Share(H, style.PictureShare)};
    y = sheet.Picture.Height + gap;
  }

  // The title: the month's name large and dark, the year lighter beside it.
  const std::int32_t titleSize = Share(H, style.TitleShare);
  const std::int32_t nameWidth = measure(month.Title, titleSize, true);
  const std::int32_t space = measure(" ", titleSize, false);
  sheet.Texts.push_back({month.Title,
                         {0, y, W, titleSize},
                         titleSize,
                         true,
                         style.Ink,
                         rtl ? Align::Right : Align::Left});
  const Box yearArea = rtl ? Box{0, y, W - nameWidth - space, titleSize}
                           : Box{nameWidth + space, y, W - nameWidth - space, titleSize};
  sheet.Texts.push_back(
      {month.YearText, yearArea, titleSize, false, style.Quiet, rtl ? Align::Right : Align::Left});
  y += LineOf(titleSize) + gap;

  // The grid: a week-number column, then seven day columns.
  const std::int32_t weekColumn = week.WeekNumbers ? Share(W, style.WeekColumnShare) : 0;
  const std::int32_t daysLeft = rtl ? 0 : weekColumn;
  const std::int32_t daysWidth = W - weekColumn;
  const std::int32_t weekLeft = rtl ? W - weekColumn : 0;
  const std::int32_t headerHeight = Share(H, style.HeaderShare);
  const std::int32_t headerSize = headerHeight * 3 / 5;
  for (std::int32_t c = 0; c < 7; ++c) {
    const auto weekday = static_cast<std::size_t>((c + week.WeekStart) % 7);
    const std::int32_t x = ColumnX(daysLeft, daysWidth, c, 7, rtl);
    const std::int32_t w = daysWidth * (c + 1) / 7 - daysWidth * c / 7;
    sheet.Texts.push_back({week.Weekdays[weekday],
                           {x, y, w, headerHeight},
                           headerSize,
                           false,
                           style.Quiet,
                           Align::Center});
  }
  if (week.WeekNumbers) {
    sheet.Texts.push_back({week.WeekHeader,
                           {weekLeft, y, weekColumn, headerHeight},
                           headerSize * 4 / 5,
                           false,
                           style.Quiet,
                           Align::Center});
  }
  y += headerHeight;

  const MonthData data = GregorianMonth(month.Year, month.Month);
  const std::int32_t lead = (data.FirstWeekday - 1 - week.WeekStart + 7) % 7;
  const std::int32_t rows = (lead + data.Days + 6) / 7;
  const std::int32_t prevDays =
      month.Month == 0 ? 31 : GregorianMonth(month.Year, month.Month - 1).Days;
  const std::int32_t gridTop = y, gridHeight = H - y;
  const std::int32_t rule = std::max(1, H / 2400);

  // Weekend columns tinted, under everything else.
  for (std::int32_t c = 0; c < 7; ++c) {
    if (!week.Weekend[static_cast<std::size_t>((c + week.WeekStart) % 7)]) continue;
    const std::int32_t x = ColumnX(daysLeft, daysWidth, c, 7, rtl);
    const std::int32_t w = daysWidth * (c + 1) / 7 - daysWidth * c / 7;
    sheet.Fills.push_back({{x, gridTop, w, gridHeight}, style.WeekendTint});
  }
  // Thin rules: above every row and under the last, between the columns.
  for (std::int32_t r = 0; r <= rows; ++r) {
    const std::int32_t ry = gridTop + gridHeight * r / rows - (r == rows ? rule : 0);
    sheet.Rules.push_back({0, ry, W, ry, rule, style.Rule});
  }
  for (std::int32_t c = 1; c < 7; ++c) {
    const std::int32_t x = daysLeft + daysWidth * c / 7;
    sheet.Rules.push_back({x, gridTop, x, gridTop + gridHeight, rule, style.Rule});
  }
  if (week.WeekNumbers) {
    const std::int32_t x = rtl ? weekLeft : weekColumn;
    sheet.Rules.push_back({x, gridTop, x, gridTop + gridHeight, rule, style.Rule});
  }

  const std::int32_t cellHeight = gridHeight / rows;
  const std::int32_t cellWidth = daysWidth / 7;
  const std::int32_t daySize =
      std::min(Share(cellHeight, style.DayShare), Share(cellWidth, style.DayShare * 1.3));
  const std::int32_t noteSize = std::min(Share(cellHeight, style.NoteShare), daySize * 3 / 5);
  const std::int32_t pad = std::max(1, daySize / 4);
  for (std::int32_t r = 0; r < rows; ++r) {
    const std::int32_t top = gridTop + gridHeight * r / rows;
    const std::int32_t height = gridTop + gridHeight * (r + 1) / rows - top;
    if (week.WeekNumbers) {
      // The ISO week of the row's first day of this month.
      const std::int32_t firstDay = std::clamp(r * 7 - lead + 1, 1, data.Days);
      sheet.Texts.push_back({std::to_string(IsoWeek(month.Year, month.Month, firstDay)),
                             {weekLeft, top + pad, weekColumn, noteSize},
                             noteSize,
                             false,
                             style.Quiet,
                             Align::Center});
    }
    for (std::int32_t c = 0; c < 7; ++c) {
      const std::int32_t n = r * 7 + c - lead + 1;  // the day, counted on past the month
      const std::int32_t x = ColumnX(daysLeft, daysWidth, c, 7, rtl);
      const std::int32_t w = daysWidth * (c + 1) / 7 - daysWidth * c / 7;
      const Box inner{x + pad, top + pad, w - 2 * pad, height - 2 * pad};
      const Align corner = rtl ? Align::Right : Align::Left;
      if (n < 1 || n > data.Days) {
        const std::int32_t shown = n < 1 ? prevDays + n : n - data.Days;
        sheet.Texts.push_back({std::to_string(shown),
                               {inner.Left, inner.Top, inner.Width, daySize},
                               daySize,
                               false,
                               style.Faint,
                               corner});
        continue;
      }
      sheet.Texts.push_back({std::to_string(n),
                             {inner.Left, inner.Top, inner.Width, daySize},
                             daySize,
                             true,
                             DayColor(month.Notes, n, week, style.Ink),
                             corner});
      const std::vector<const DayNote*> notes = NotesOf(month.Notes, n);
      const std::int32_t lineHeight = LineOf(noteSize);
      const std::int32_t first = inner.Top + LineOf(daySize) + pad / 2;
      const std::int32_t room = std::max(0, (inner.Top + inner.Height - first) / lineHeight);
      const auto count = static_cast<std::int32_t>(notes.size());
      const std::int32_t shown = count <= room ? count : std::max(0, room - 1);
      for (std::int32_t i = 0; i < shown; ++i) {
        const DayNote& note = *notes[static_cast<std::size_t>(i)];
        sheet.Texts.push_back({CutToWidth(note.Text, inner.Width, noteSize, false, measure),
                               {inner.Left, first + i * lineHeight, inner.Width, noteSize},
                               noteSize,
                               false,
                               NoteColor(note, week),
                               corner});
      }
      if (shown < count && room > 0) {
        sheet.Texts.push_back({"+" + std::to_string(count - shown),
                               {inner.Left, first + shown * lineHeight, inner.Width, noteSize},
                               noteSize,
                               true,
                               style.Quiet,
                               corner});
      }
    }
  }
  return sheet;
}

StyledSheet LayOutPlanner(const Style& style, const WeekShape& week, const PlannerYear& year,
                          const Measure& measure) {
  StyledSheet sheet;
  const std::int32_t W = year.Width, H = year.Height;
  const bool rtl = week.RightToLeft;
  const std::int32_t gap = Share(H, style.GapShare);
  const std::int32_t titleSize = Share(H, style.TitleShare);
  sheet.Texts.push_back(
      {std::to_string(year.Year), {0, 0, W, titleSize}, titleSize, true, style.Ink, Align::Center});
  std::int32_t y = LineOf(titleSize) + gap;
  const std::int32_t headerHeight = Share(H, style.HeaderShare);
  const std::int32_t headerSize = headerHeight * 3 / 5;
  for (std::int32_t m = 0; m < 12; ++m) {
    const std::int32_t x = ColumnX(0, W, m, 12, rtl);
    sheet.Texts.push_back({year.Titles[static_cast<std::size_t>(m)],
                           {x, y, W * (m + 1) / 12 - W * m / 12, headerHeight},
                           headerSize,
                           true,
                           style.Ink,
                           Align::Center});
  }
  y += headerHeight;
  const std::int32_t top = y, height = H - y;
  const std::int32_t rule = std::max(1, H / 2400);
  const std::int32_t rowHeight = height / 31;
  const std::int32_t daySize = Share(rowHeight, style.DayShare);
  const std::int32_t noteSize = Share(rowHeight, style.NoteShare);
  const std::int32_t pad = std::max(1, rowHeight / 8);
  const Align along = rtl ? Align::Right : Align::Left;
  const Align against = rtl ? Align::Left : Align::Right;

  for (std::int32_t m = 0; m < 12; ++m) {
    const MonthData data = GregorianMonth(year.Year, m);
    const std::int32_t x = ColumnX(0, W, m, 12, rtl);
    const std::int32_t w = W * (m + 1) / 12 - W * m / 12;
    const auto& notes = year.Notes[static_cast<std::size_t>(m)];
    const std::int32_t nameWidth = measure("Wed", noteSize, false) + 2 * pad;
    const std::int32_t numberWidth = measure("00", daySize, true) + pad;
    for (std::int32_t d = 1; d <= data.Days; ++d) {
      const std::int32_t ry = top + height * (d - 1) / 31;
      const std::int32_t rh = top + height * d / 31 - ry;
      const auto weekday = static_cast<std::size_t>((data.FirstWeekday - 1 + d - 1) % 7);
      if (week.Weekend[weekday]) sheet.Fills.push_back({{x, ry, w, rh}, style.WeekendTint});
      sheet.Rules.push_back({x, ry + rh - rule, x + w, ry + rh - rule, rule, style.Rule});
      const Box inner{x + pad, ry + (rh - daySize) / 2, w - 2 * pad, daySize};
      // Along the reading direction: the weekday, the number, the notes.
      const auto along_ = [&](std::int32_t offset, std::int32_t width) {
        return rtl ? Box{inner.Left + inner.Width - offset - width, inner.Top, width, daySize}
                   : Box{inner.Left + offset, inner.Top, width, daySize};
      };
      Box nameArea = along_(0, nameWidth - pad);
      nameArea.Top += daySize - noteSize;  // on the number's line
      sheet.Texts.push_back(
          {week.Weekdays[weekday], nameArea, noteSize, false, style.Quiet, along});
      sheet.Texts.push_back({std::to_string(d), along_(nameWidth, numberWidth - pad), daySize, true,
                             DayColor(notes, d, week, style.Ink), against});
      std::int32_t noteRoom = inner.Width - nameWidth - numberWidth;
      if (week.WeekNumbers && weekday == 1) {  // at each Monday, its ISO week
        const std::string number = std::to_string(IsoWeek(year.Year, m, d));
        const std::int32_t numberAt = measure(number, noteSize, false);
        sheet.Texts.push_back({number, along_(inner.Width - numberAt, numberAt), noteSize, false,
                               style.Quiet, against});
        noteRoom -= numberAt + pad;
      }
      std::string text;
      TColor color = 0;
      for (const DayNote* note : NotesOf(notes, d)) {
        if (text.empty()) color = NoteColor(*note, week);  // a holiday's when there is one
        text += (text.empty() ? "" : ", ") + note->Text;
      }
      if (!text.empty() && noteRoom > 0) {
        sheet.Texts.push_back({CutToWidth(text, noteRoom, noteSize, false, measure),
                               along_(nameWidth + numberWidth, noteRoom), noteSize, false, color,
                               along});
      }
    }
    if (m > 0) {
      const std::int32_t rx = rtl ? x + w : x;
      sheet.Rules.push_back({rx, top, rx, H, rule, style.Rule});
    }
  }
  return sheet;
}

PicturePlace PlacePicture(const Box& area, std::int32_t width, std::int32_t height, bool cover) {
  if (width <= 0 || height <= 0 || area.Width <= 0 || area.Height <= 0) {
    return {{0, 0, 0, 0}, {area.Left, area.Top, 0, 0}};
  }
  // Compare the shapes without dividing: area.W / area.H against width / height.
  const bool wider = static_cast<std::int64_t>(width) * area.Height >
                     static_cast<std::int64_t>(area.Width) * height;
  if (cover) {
    // The whole area, showing the middle of the picture.
    Box source{0, 0, width, height};
    if (wider) {
      source.Width =
          static_cast<std::int32_t>(static_cast<std::int64_t>(height) * area.Width / area.Height);
      source.Left = (width - source.Width) / 2;
    } else {
      source.Height =
          static_cast<std::int32_t>(static_cast<std::int64_t>(width) * area.Height / area.Width);
      source.Top = (height - source.Height) / 2;
    }
    return {source, area};
  }
  Box target = area;
  if (wider) {
    target.Height =
        static_cast<std::int32_t>(static_cast<std::int64_t>(area.Width) * height / width);
    target.Top = area.Top + (area.Height - target.Height) / 2;
  } else {
    target.Width =
        static_cast<std::int32_t>(static_cast<std::int64_t>(area.Height) * width / height);
    target.Left = area.Left + (area.Width - target.Width) / 2;
  }
  return {{0, 0, width, height}, target};
}

}  // namespace velmora
