/*
 * Prints a calendar spec in one of three ways: the classic frames (a year on one page, or one
 * month per sheet), the designed wall style, or the planner style. PrintCalendar first works out
 * the frame size and font, then hands the designed styles to PrintStyled, which lays out each
 * sheet at a fixed layout resolution and scales it to the printer's. The classic path builds one
 * month-drawing closure that the year-sheet and month-sheet jobs call for each place; it draws the
 * grid, another calendar's dates, the picture and the event lines. Both paths gather printed
 * pictures and left-out text in the CalendarResult they return.
 */
#include "engine/any_year_calendar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/calendar_data.h"
#include "engine/failure.h"
#include "engine/month_drawing.h"
#include "engine/month_names.h"
#include "engine/picture_reader.h"
#include "engine/pictures_ahead.h"
#include "engine/print_log.h"
#include "engine/printer.h"
#include "engine/run_time.h"
#include "engine/styled_sheets.h"

namespace velmora {

// Needs at least 13 lines: twelve month titles, then a line whose initials become the narrow
// weekday names; at() throws if there are fewer. The short and long weekday names are fixed
// English here.
CalendarNames NamesFromLines(const std::vector<std::string>& lines) {
  CalendarNames names;
  names.ShortSundayFirst = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  names.LongSundayFirst = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                           "Thursday", "Friday", "Saturday"};
  for (std::size_t i = 0; i < 12; ++i) names.Titles[i] = lines.at(i);
  names.SundayFirst = InitialsOf(lines.at(12));
  return names;
}

std::string RunYears(const CalendarSpec& spec) {
  const MonthRun run = spec.Run();
  // The years from the run's first place to its last, as YearsOf writes them.
  return YearsOf(run, 0, run.Count - 1);
}

CalendarNames BuiltInNames() {
  return NamesFromLines(BuiltInMonthNames());
}

SizePositions LargestFrameFor(const CalendarSpec& spec, std::int32_t pageWidth,
                              std::int32_t pageHeight, std::int32_t dpiX, std::int32_t dpiY) {
  // A month-per-page frame fits the page directly; only a year sheet keeps room for its heading.
  if (!spec.YearOnPage) return FitMonthPerPage(pageWidth, pageHeight, dpiX, dpiY);
  // The heading stands its own height above the centred block: a line of
  // its font (at most five quarters of its size) is kept free at the top,
  // and so at the foot.
  const std::int32_t heading =
      spec.Heading ? std::abs(FontHeightForSize(spec.Heading->Size, dpiY)) * 5 / 4 : 0;
  // A heading font 40 dots high keeps 50 dots free at the top and 50 at the foot, so the block is
  // fitted into pageHeight - 100.
  return FitYearOnPage(pageWidth, pageHeight - 2 * heading, dpiX, dpiY);
}

bool FontFitsFrame(const CalendarSpec& spec, SizePositions frame, std::int32_t dpiY) {
  // The vertical resolution stands in for both axes, with a zero font height. The font fits when
  // its height is at most a ninth of the month's: a month 900 dots tall allows up to 100 dots.
  const MonthGeometry g = MonthGrid(frame.Width, frame.Height, dpiY, dpiY, 0);
  return std::abs(FontHeightForSize(spec.Font.Size, dpiY)) <= g.MonthHeight / 9;
}

SizePositions FrameSizeFor(const CalendarSpec& spec, std::int32_t pageWidth,
                           std::int32_t pageHeight, std::int32_t dpiX, std::int32_t dpiY) {
  // Fit to the page comes first, then an explicit size, then the default for the kind of sheet.
  if (spec.Fit) return LargestFrameFor(spec, pageWidth, pageHeight, dpiX, dpiY);
  if (spec.Size) return *spec.Size;
  if (spec.YearOnPage) return kYearOnPageSize;
  return HeldInSpinners(MonthPerPageSize(pageWidth, pageHeight, dpiX, dpiY));
}

namespace {

// Above the month at a place of the run: the picture, then the month's
// event lines at the foot of the free part, in the calendar's font. Returns
// the lines left out.
std::int32_t DrawAboveMonth(TCanvas& canvas, const CalendarSpec& spec,
                            const PictureReader* pictures, std::int32_t place,
                            std::int32_t pageWidth, std::int32_t dpi, std::int32_t left,
                            std::int32_t uy, std::vector<PrintedPicture>& printed) {
  const auto& lines = spec.EventLines[static_cast<std::size_t>(place)];
  const std::string& picture = spec.Pictures[static_cast<std::size_t>(place)];
  const std::int32_t lineHeight = canvas.TextHeight("Xg");
  // LayOutUpperArea shares the space above uy between the picture and as many event lines as fit,
  // so LinesShown may be less than the number of lines.
  const UpperArea area =
      LayOutUpperArea(uy, lineHeight, static_cast<std::int32_t>(lines.size()), !picture.empty());
  if (!picture.empty()) {
    // A picture with no reader is an error rather than being skipped.
    if (!pictures) throw EPlatformError("Cannot read the picture \"" + picture + "\" here");
    const PictureSize size = pictures->SizeOf(picture);
    const Box box = FitPicture({0, 0, pageWidth, area.PictureBottom}, size.Width, size.Height, dpi,
                               spec.PictureDpi);
    const PicturePlace whole{{0, 0, size.Width, size.Height}, box};
    // The picture is recorded with its printed resolution even when its box is empty and nothing
    // is drawn.
    printed.push_back({place, picture, PrintedPpi(whole, dpi), whole, size});
    if (box.Width > 0 && box.Height > 0) {
      // Decoded at no more pixels than it has on paper at the picture resolution.
      const TPicture pixels =
          pictures->Load(picture, PicturePixels(box.Width, dpi, spec.PictureDpi),
                         PicturePixels(box.Height, dpi, spec.PictureDpi));
      canvas.StretchDraw({box.Left, box.Top, box.Left + box.Width, box.Top + box.Height}, pixels);
    }
  }
  for (std::int32_t i = 0; i < area.LinesShown; ++i) {
    canvas.TextOut(left, area.ListTop + i * lineHeight, lines[static_cast<std::size_t>(i)]);
  }
  // Seven lines with room for five returns 2.
  return static_cast<std::int32_t>(lines.size()) - area.LinesShown;
}

// Another calendar on a month sheet: its months, small and centred under
// the title, and each day's date small under the day's number, ending where
// it ends (mirrored right to left). Grey, so that the month's own numbers
// lead.
void DrawSecondCalendar(TCanvas& canvas, const CalendarSpec& spec, std::size_t at,
                        const MonthGeometry& g, std::int32_t ux, std::int32_t uy, std::int32_t id,
                        std::int32_t d) {
  const std::vector<DayCorner>& corners = spec.Corners[at];
  const std::string& months = spec.TitleAdditions[at];
  // Nothing is drawn when the place has neither corners nor title additions.
  if (corners.empty() && months.empty()) return;
  TFont& font = canvas.Font();
  // The caller's font is copied here and restored at the end, so the size, weight and grey below
  // stay local.
  const TFont kept = font;
  const std::int32_t lineHeight = canvas.TextHeight("Xg");
  // Two fifths of the font size, at least 4: size 10 gives 4, size 20 gives 8.
  font.SetSize(std::max(4, kept.Size() * 2 / 5));
  font.SetBold(false);
  font.SetColor(0x707070);
  if (!months.empty()) {
    canvas.TextOut(ux + (g.MonthWidth - canvas.TextWidth(months)) / 2,
                   uy + g.LineHeight + lineHeight, months);
  }
  const std::int32_t span = (7 + g.DayColumn0) * g.ColumnStep;
  const std::vector<RightAlignedText> days = DayTexts(g, ux, uy, id, d);
  for (const DayCorner& corner : corners) {
    // Corners for days outside 1 to the month's day count are skipped.
    if (corner.Day < 1 || corner.Day > static_cast<std::int32_t>(days.size())) continue;
    const RightAlignedText& day = days[static_cast<std::size_t>(corner.Day - 1)];
    const std::int32_t right =
        spec.Names.RightToLeft ? 2 * ux + span - day.right + g.ColumnStep : day.right;
    canvas.TextOut(right - canvas.TextWidth(corner.Text), day.y + lineHeight, corner.Text);
  }
  font = kept;
}

// Texts ending at a column's right edge stand, mirrored, right-aligned in
// the column at the other side of the columns' span (width); centred ones
// stay.
TextPlacer MirroredPlacer(const TextPlacer& placer, TCanvas& canvas, std::int32_t ux,
                          std::int32_t width, std::int32_t step) {
  TextPlacer mirrored = placer;
  // The lambda keeps a reference to canvas, so the returned placer must not outlive it.
  mirrored.RightAlign = [&canvas, ux, width, step](std::int32_t y, std::int32_t x,
                                                   const std::string& text) {
    // With ux 0, width 700 and step 100, a text ending at x 100 (the first column's right edge)
    // now ends at 700, the last column's right edge.
    canvas.TextOut(2 * ux + width - x + step - canvas.TextWidth(text), y, text);
  };
  return mirrored;
}

// The ISO week of each row's Monday, in a grid from weekStart whose day 1
// stands in column d + 1.
std::vector<std::int32_t> RowWeeks(std::int32_t year, std::int32_t im, std::int32_t d,
                                   std::int32_t weekStart) {
  // Monday's column within a row: 0 when weekStart is 1, and 1 when weekStart is 0.
  const std::int32_t monday = (1 - weekStart + 7) % 7;
  std::vector<std::int32_t> weeks;
  // first is the day number in a row's first column, starting at 1 - d, so it is zero or negative
  // for the first row. The day asked about may fall outside the month's days.
  for (std::int32_t first = 1 - d; first <= GregorianMonth(year, im).Days; first += 7) {
    weeks.push_back(IsoWeek(year, im, first + monday));
  }
  return weeks;
}

WeekShape ShapeOf(const CalendarSpec& spec, const Style& style) {
  WeekShape week;
  // An unset width gives short names here, while the classic path in PrintCalendar gives narrow
  // ones.
  const NameWidth width = spec.WeekdayNames.value_or(NameWidth::Short);
  week.Weekdays = width == NameWidth::Narrow ? spec.Names.SundayFirst
                  : width == NameWidth::Long ? spec.Names.LongSundayFirst
                                             : spec.Names.ShortSundayFirst;
  week.Weekend = spec.Names.Weekend;
  week.WeekStart = spec.WeekStart;
  week.WeekNumbers = spec.WeekNumbers;
  week.RightToLeft = spec.Names.RightToLeft;
  week.HolidayColor = spec.HolidayColor;
  week.EventColor = spec.EventColor;
  week.WeekHeader = spec.Names.WeekHeader;
  week.DayColors = spec.Names.DayColors;
  (void)style;
  return week;
}

// The designed styles are laid out at this resolution, whatever the printer's.
constexpr std::int32_t kLayoutDpi = 600;
}  // namespace

std::string ResolutionWarning(const PrintedPicture& picture, const std::string& monthName) {
  // An empty string means no warning: none for a resolution of zero or less, or for one at
  // kSharpPicturePpi or above.
  if (picture.Ppi <= 0 || picture.Ppi >= kSharpPicturePpi) return {};
  return "the picture \"" + picture.File + "\" for " + monthName + " prints at " +
         std::to_string(picture.Ppi) + " pixels per inch, under " +
         std::to_string(kSharpPicturePpi) + ": it will look soft";
}

namespace {

std::int32_t DotsOf(double points, std::int32_t dpi) {
  // Points are 1/72 inch: 36 points at 600 dpi give 300 dots, rounded to the nearest.
  return static_cast<std::int32_t>(std::lround(points * dpi / 72.0));
}

// The cover sheet of month sheets on a page of width by height dots at
// dpi, laid out at the layout's resolution, in the style's face and ink;
// its photo fills its frame as a wall's pictures do, and is told to printed.
void DrawCover(TCanvas& canvas, const CalendarSpec& spec, const Style& style,
               const PictureReader* pictures, std::int32_t width, std::int32_t height,
               std::int32_t dpi, std::vector<PrintedPicture>& printed) {
  // Printer dots to layout dots, using a 64-bit product and at least 1 as divisor: 4960 dots at
  // 300 dpi become 9920.
  const auto atLayout = [dpi](std::int32_t dots) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(dots) * kLayoutDpi /
                                     std::max(1, dpi));
  };
  const CoverSheet cover{atLayout(width), atLayout(height),
                         spec.CoverTitle.empty() ? RunYears(spec) : spec.CoverTitle};
  const StyledSheet sheet = LayOutCover(style, cover, MeasureOn(canvas, style, kLayoutDpi));
  // The sheet is laid out at the layout resolution and drawn scaled to dpi; the callback fills the
  // area the layout leaves for the photo.
  DrawStyledSheet(canvas, ScaledSheet(sheet, dpi, kLayoutDpi), style, dpi, [&](const Box& area) {
    if (!pictures) throw EPlatformError("Cannot read the picture \"" + spec.Cover + "\" here");
    const PictureSize size = pictures->SizeOf(spec.Cover);
    const PicturePlace place = PlacePicture(area, size.Width, size.Height, true, spec.CoverFraming);
    // The picture is recorded before the empty-target check, so a cover that isn't drawn is still
    // listed in printed.
    printed.push_back({kCoverPlace, spec.Cover, PrintedPpi(place, dpi), place, size});
    const Box& t = place.Target;
    const Box& p = place.Source;
    if (t.Width <= 0 || t.Height <= 0) return;
    // Only the chosen source part is decoded, at the pixel count its target needs at the picture
    // resolution.
    const TPicture picture = pictures->LoadPart(spec.Cover, p.Left, p.Top, p.Width, p.Height,
                                                PicturePixels(t.Width, dpi, spec.PictureDpi),
                                                PicturePixels(t.Height, dpi, spec.PictureDpi));
    canvas.StretchDraw({t.Left, t.Top, t.Left + t.Width, t.Top + t.Height}, picture);
  });
}

// The wall (a month a sheet) and the planner (the run of months on one
// sheet, or on more when its names need wider columns).
CalendarResult PrintStyled(TPrinter& printer, const CalendarSpec& spec,
                           const PictureReader* pictures) {
  const Style style = StyleOf(spec);
  const WeekShape week = ShapeOf(spec, style);
  // Only the vertical resolution is used to scale both axes.
  const std::int32_t dpi = printer.GetDeviceCaps(LOGPIXELSY);
  // Laid out at the PDF's resolution, drawn at the printer's.
  const auto atLayout = [dpi](std::int32_t dots) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(dots) * kLayoutDpi /
                                     std::max(1, dpi));
  };
  const std::int32_t width = atLayout(printer.PageWidth()), height = atLayout(printer.PageHeight());
  const MonthRun run = spec.Run();
  // One picture anywhere in the run makes anyPicture true for every wall sheet.
  bool anyPicture = false;
  for (std::int32_t place = 0; place < run.Count; ++place) {
    anyPicture = anyPicture || !spec.Pictures[static_cast<std::size_t>(place)].empty();
  }
  // One calendar needs no key: every event is its.
  const std::vector<CalendarKey> legend = spec.Legend && spec.EventCalendars.size() > 1
                                              ? spec.EventCalendars
                                              : std::vector<CalendarKey>{};
  CalendarResult result;
  const std::string name = JobName(spec.Style == StyleKind::Planner, RunYears(spec));
  PrintDocument(printer, name, [&](TCanvas& canvas) {
    const Measure measure = MeasureOn(canvas, style, kLayoutDpi);
    const auto drawn = [dpi](const StyledSheet& sheet) {
      return ScaledSheet(sheet, dpi, kLayoutDpi);
    };
    if (spec.Style == StyleKind::Planner) {
      // The planner takes every place of the run, selected or not; titles and notes are filled in
      // per place before layout.
      PlannerYear year{width, height, run, {}, {}, legend};
      for (std::int32_t place = 0; place < run.Count; ++place) {
        const auto at = static_cast<std::size_t>(place);
        year.Titles[at] = spec.Names.Titles[static_cast<std::size_t>(run.MonthAt(place))];
        year.Notes[at] = spec.Notes[at];
      }
      year.Columns = PlannerColumns(run.Count);
      // Sheets step by Columns places: with 12 places and 6 columns, sheets begin at places 0 and
      // 6, with a new page before the second.
      for (year.FirstPlace = 0; year.FirstPlace < run.Count; year.FirstPlace += year.Columns) {
        if (year.FirstPlace > 0) printer.NewPage();
        const StyledSheet sheet = LayOutPlanner(style, week, year, measure);
        for (const LeftOutNote& note : sheet.LeftOut) {
          // A note's sheet is FirstPlace / Columns, the zero-based planner sheet.
          result.Untold.push_back({year.FirstPlace / year.Columns, run.YearAt(note.Place),
                                   run.MonthAt(note.Place), note.Day, note.Text, note.Cut});
        }
        // Planner sheets are drawn without a picture callback.
        DrawStyledSheet(canvas, drawn(sheet), style, dpi, nullptr);
      }
      return;
    }
    // Every sheet laid out first, so that their photos can be read ahead.
    std::vector<std::int32_t> places;
    std::vector<StyledSheet> sheets;
    std::vector<PictureJob> jobs;
    for (std::int32_t place = 0; place < run.Count; ++place) {
      const auto at = static_cast<std::size_t>(place);
      // Unselected months get no sheet, so places records which place each sheet stands for.
      if (!spec.Months[at]) continue;
      const std::int32_t im = run.MonthAt(place);
      // Every sheet keeps the picture's place, with a picture or without.
      WallMonth month{width,
                      height,
                      run.YearAt(place),
                      im,
                      spec.Names.Titles[static_cast<std::size_t>(im)],
                      IntToStr(run.YearAt(place)),
                      anyPicture,
                      spec.Notes[at],
                      legend};
      // When RunTitles is present, it replaces the title and year text for each place and sets
      // whether the year comes first.
      if (spec.Names.RunTitles) {
        const MonthTitle& title = (*spec.Names.RunTitles)[at];
        month.Title = title.Month;
        month.YearText = title.Year;
        month.YearFirst = title.YearFirst;
      }
      // Another calendar's months after the year, its days in the corners.
      if (!spec.TitleAdditions[at].empty()) month.YearText += "   " + spec.TitleAdditions[at];
      month.Corners = spec.Corners[at];
      month.RunLeft = DotsOf(spec.PictureRunOff[0], kLayoutDpi);
      month.RunTop = DotsOf(spec.PictureRunOff[1], kLayoutDpi);
      month.RunRight = DotsOf(spec.PictureRunOff[2], kLayoutDpi);
      sheets.push_back(drawn(LayOutWall(style, week, month, measure)));
      // The cover counts as sheet 0 when there is one: the first month sheet is then 1, and 0
      // without a cover.
      const auto sheet = static_cast<std::int32_t>(sheets.size()) - (spec.Cover.empty() ? 1 : 0);
      for (const LeftOutNote& note : sheets.back().LeftOut) {
        result.Untold.push_back({sheet, month.Year, im, note.Day, note.Text, note.Cut});
      }
      places.push_back(place);
      // A picture job is queued only when the sheet has a file and a picture area of nonzero
      // width; jobs are queued in sheet order.
      if (!spec.Pictures[at].empty() && sheets.back().Picture.Width > 0) {
        if (!pictures) {
          throw EPlatformError("Cannot read the picture \"" + spec.Pictures[at] + "\" here");
        }
        jobs.push_back({spec.Pictures[at], sheets.back().Picture, spec.PictureCover,
                        spec.Framing[at], dpi, spec.PictureDpi});
      }
    }
    std::optional<PicturesAhead> ahead;
    // All jobs are handed over at once, with Cores() as the third argument.
    if (!jobs.empty()) ahead.emplace(*pictures, jobs, PicturesAhead::Cores());
    std::size_t job = 0;
    if (!spec.Cover.empty()) {
      // DrawCover receives printer dots and converts them to layout dots itself.
      DrawCover(canvas, spec, style, pictures, printer.PageWidth(), printer.PageHeight(), dpi,
                result.Pictures);
    }
    for (std::size_t k = 0; k < sheets.size(); ++k) {
      // A new page comes before every month sheet except the first when there is no cover.
      if (k > 0 || !spec.Cover.empty()) printer.NewPage();
      const std::string& file = spec.Pictures[static_cast<std::size_t>(places[k])];
      const auto draw = [&](const Box&) {
        // A sheet without a picture file draws nothing in its picture area.
        if (file.empty()) return;
        const PlacedPicture placed = ahead->Take(job++);
        result.Pictures.push_back(
            {places[k], file, PrintedPpi(placed.Place, dpi), placed.Place, placed.Size});
        const Box& t = placed.Place.Target;
        if (t.Width <= 0 || t.Height <= 0) return;
        canvas.StretchDraw({t.Left, t.Top, t.Left + t.Width, t.Top + t.Height}, placed.Pixels);
      };
      DrawStyledSheet(canvas, sheets[k], style, dpi, draw);
    }
  });
  return result;
}

}  // namespace

Style StyleOf(const CalendarSpec& spec) {
  // Classic specs get the wall style too; a face given in the spec replaces the style's.
  Style style = spec.Style == StyleKind::Planner ? PlannerStyle() : WallStyle();
  if (!spec.StyleFace.empty()) style.Face = spec.StyleFace;
  return style;
}

CalendarResult PrintCalendar(TPrinter& printer, const CalendarSpec& spec,
                             const PictureReader* pictures) {
  const std::int32_t pageWidth = printer.PageWidth();
  const std::int32_t pageHeight = printer.PageHeight();
  const std::int32_t dpiX = printer.GetDeviceCaps(LOGPIXELSX);
  const std::int32_t dpiY = printer.GetDeviceCaps(LOGPIXELSY);
  const SizePositions size = FrameSizeFor(spec, pageWidth, pageHeight, dpiX, dpiY);
  // A fitted frame takes its type along: the start size grows as the frame
  // grows from the size the kind starts with.
  CalendarFont font = spec.Font;
  if (spec.FontFollowsFrame) {
    const SizePositions start =
        spec.YearOnPage ? kYearOnPageSize
                        : HeldInSpinners(MonthPerPageSize(pageWidth, pageHeight, dpiX, dpiY));
    // The size follows the frame's height: a 10-point font with a start height of 1000 and a
    // fitted height of 1500 gives 15. The max calls guard against zero height and sizes below 1.
    font.Size = std::max(1, font.Size * size.Height / std::max(1, start.Height));
  }
  const SheetFrames frames{FrameInDots(size.Width, size.Height, dpiX, dpiY), pageWidth, pageHeight,
                           dpiX, spec.Border};
  // The designed styles leave here, so the frame and font worked out above are used only by the
  // classic path.
  if (spec.Style != StyleKind::Classic) return PrintStyled(printer, spec, pictures);
  // An unset width falls through to the narrow names here.
  const auto& names = spec.WeekdayNames == NameWidth::Short  ? spec.Names.ShortSundayFirst
                      : spec.WeekdayNames == NameWidth::Long ? spec.Names.LongSundayFirst
                                                             : spec.Names.SundayFirst;
  Initials initials;
  for (std::size_t k = 0; k < 7; ++k) {
    // initials[k] is column k's name: with WeekStart 1, column 0 gets Monday from the Sunday-first
    // list.
    initials[k] = names[(k + static_cast<std::size_t>(spec.WeekStart)) % 7];
  }

  TCanvas& canvas = printer.Canvas();
  // Borders in the calendar's colour, as the window's colour choice gives them.
  if (spec.Font.Color) canvas.Pen().SetColor(*spec.Font.Color);
  CalendarResult result;
  // A year sheet's run is its year: a place is then the month's index.
  const MonthRun run = spec.YearOnPage ? MonthRun::Year(spec.Year) : spec.Run();
  const auto month = [&](std::int32_t place, std::int32_t ux, std::int32_t uy) {
    const auto at = static_cast<std::size_t>(place);
    if (!spec.Months[at]) return false;
    const auto& eventDays = spec.EventDays[at];
    const auto& holidayDays = spec.HolidayDays[at];
    const TColor plain = canvas.Font().Color();
    TColor marked = spec.EventColor;  // the colour of the day just asked about
    const DayStyle events{[&](std::int32_t day) {
                            const auto on = static_cast<std::size_t>(day);
                            // The first function sets marked for the day and the second reads it,
                            // so each day must be asked about before it is styled. A day that is
                            // both holiday and event takes the holiday colour.
                            marked = holidayDays[on] ? spec.HolidayColor : spec.EventColor;
                            return holidayDays[on] || eventDays[on];
                          },
                          [&](bool on) {
                            canvas.Font().SetColor(on ? marked : plain);
                            canvas.Font().SetBold(on);
                          }};
    const std::int32_t year = run.YearAt(place), im = run.MonthAt(place);
    const MonthData data = GregorianMonth(year, im);
    // The first day's column: FirstWeekday 4 with WeekStart 1 gives d = 2.
    const std::int32_t d = (data.FirstWeekday - 1 - spec.WeekStart + 7) % 7;
    const MonthGeometry g =
        MonthGrid(size.Width, size.Height, dpiX, dpiY, canvas.Font().Height(), spec.WeekNumbers);
    const std::string title = ComposeTitle(spec.Names.Titles[static_cast<std::size_t>(im)],
                                           spec.YearInTitle, IntToStr(year));
    // Right to left, the columns are mirrored within the month.
    const TextPlacer placer = spec.Names.RightToLeft
                                  ? MirroredPlacer(PlacerOn(canvas), canvas, ux,
                                                   (7 + g.DayColumn0) * g.ColumnStep, g.ColumnStep)
                                  : PlacerOn(canvas);
    DrawMonth(
        placer, g, ux, uy, data.Days, d, title, [&] { return initials; },
        spec.WeekNumbers ? RowWeeks(year, im, d, spec.WeekStart) : std::vector<std::int32_t>{},
        &events);
    // A year sheet leaves out the other calendar, the picture and the event lines above each
    // month.
    if (!spec.YearOnPage) {
      DrawSecondCalendar(canvas, spec, at, g, ux, uy, data.Days, d);
      result.LinesLeftOut +=
          DrawAboveMonth(canvas, spec, pictures, place, pageWidth, dpiY, ux, uy, result.Pictures);
    }
    return true;
  };

  const std::string yearText = IntToStr(spec.Year);
  if (spec.YearOnPage) {
    YearSheetJob job;
    job.Frames = frames;
    job.Heading = [&]() -> std::optional<YearHeading> {
      if (!spec.Heading) return std::nullopt;
      return YearHeading{yearText, *spec.Heading};
    };
    job.MonthFont = font;
    // The year job drops whether the month was drawn.
    job.Month = [&](std::int32_t im, std::int32_t ux, std::int32_t uy) { month(im, ux, uy); };
    PrintDocument(printer, JobName(true, yearText), [&](TCanvas& c) { DrawYearSheet(c, job); });
    return result;
  }
  MonthSheetsJob job;
  job.Frames = frames;
  job.Count = run.Count;
  job.Selected = 0;
  for (std::int32_t place = 0; place < run.Count; ++place) {
    // Selected counts the months that will actually get a sheet.
    job.Selected += spec.Months[static_cast<std::size_t>(place)] ? 1 : 0;
  }
  job.MonthFont = font;
  job.Month = month;
  job.NewSheet = [&printer] { printer.NewPage(); };
  PrintDocument(printer, JobName(false, RunYears(spec)), [&](TCanvas& c) {
    if (!spec.Cover.empty()) {
      // The cover in the calendar's face and colour.
      Style style = WallStyle();
      style.Face = spec.Font.Name;
      if (spec.Font.Color) style.Ink = *spec.Font.Color;
      DrawCover(c, spec, style, pictures, pageWidth, pageHeight, dpiY, result.Pictures);
      // After the cover, the font goes back to plain weight and the calendar's colour (black when
      // unset) before the month sheets.
      c.Font().SetBold(false);
      c.Font().SetColor(spec.Font.Color.value_or(clBlack));
      printer.NewPage();
    }
    DrawMonthSheets(c, job);
  });
  return result;
}

}  // namespace velmora
