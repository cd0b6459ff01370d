#include "compose/print_options.h"

#include <QtGlobal>
#include <array>
#include <cctype>

namespace velmora {

// The panel's words are marked for the translations in the tr() context
// the panel translates them in (lupdate reads the marks, not a macro of ours).

const std::vector<OptionInfo>& PrintOptions() {
  static const std::vector<OptionInfo> options = {
      {Opt::Year,
       "year",
       "y",
       "The year, 1583 to 9999 (default: this year, or the next from November on).",
       "N",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Year"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Year:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "The year of the calendar, 1583 to 9999")}},
      {Opt::Style,
       "style",
       "",
       "classic (default): the window's month frames; wall: a month a sheet with a picture "
       "above a grid of day cells; planner: the year on one landscape sheet, a column a month.",
       "STYLE",
       0,
       kEverySheet,
       ValueList::Styles,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Style"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Style:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "Classic: the window's month frames. Wall: a month a sheet with a "
                          "picture. Planner: the "
                          "year on one sheet")}},
      {Opt::Kind,
       "kind",
       "k",
       "year: twelve months on one sheet (default); month: one month per sheet.",
       "KIND",
       0,
       kEverySheet,
       ValueList::Kinds,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Kind"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Kind:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "For the classic style: twelve months on one sheet, or a month a sheet")}},
      {Opt::Months,
       "months",
       "m",
       "The months of a month calendar, such as 1,3-5, counted from its first month (default: "
       "all).",
       "LIST",
       kMeansMonths,
       kMonthSheets,
       ValueList::None,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Months"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Months:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "The months to print, such as 3 or 1,3-5; empty for all")}},
      {Opt::Start,
       "start",
       "",
       "The first month of a month calendar or the planner, such as 2027-09 (default: January "
       "of the year).",
       "YYYY-MM",
       kMeansMonths,
       kMonthSheets | kPlannerSheet,
       ValueList::None,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Start month"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "S&tart month:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "The calendar's first month, in the year above; a school year starts in September")}},
      {Opt::MonthCount,
       "count",
       "",
       "How many months a month calendar or the planner has, 1 to 24 (default 12).",
       "N",
       kMeansMonths,
       kMonthSheets | kPlannerSheet,
       ValueList::None,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Count"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Le&ngth:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "How many months the calendar has, 1 to 24")}},
      {Opt::Output, "output", "o", "Write FILE: .pdf, .png or .svg (default: calendar-YEAR.pdf).",
       "FILE"},
      {Opt::Printer, "printer", "P", "Print on the CUPS queue NAME instead.", "NAME"},
      {Opt::Copies, "copies", "", "Copies on the printer (default 1).", "N"},
      {Opt::Dpi, "dpi", "", "Dots per inch of PNG and SVG files (default 300).", "N"},
      {Opt::Paper,
       "paper",
       "",
       "The paper (default: the locale's, or the queue's own):",
       "NAME",
       0,
       kEverySheet,
       ValueList::Papers,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Paper"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Paper:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "The paper of the sheets")}},
      {Opt::Landscape,
       "landscape",
       "",
       "Turn the paper sideways.",
       "",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Orientation"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Orientation:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "Turn the paper sideways (the planner is landscape already)")}},
      {Opt::Size, "size", "",
       "The frame of one month, W,H in inches in steps of 1/16, or fit (default: as the window "
       "starts).",
       "W,H|fit", 0, kClassic, ValueList::None},
      {Opt::Border, "border", "", "none, thin (default) or heavy.", "STYLE", 0, kClassic,
       ValueList::Borders},
      {Opt::Font,
       "font",
       "",
       "The calendar's font (default \"MS Sans Serif,8\"; 24 points for a month calendar; a "
       "family alone keeps the size). wall and planner: a family alone, for every text.",
       "FAMILY[,SIZE]",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Look, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Font"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "F&ont:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "The calendar's font; the classic frame takes its size too")}},
      {Opt::Color,
       "color",
       "",
       "The calendar's colour: a name or #rrggbb.",
       "COLOR",
       0,
       kClassic,
       ValueList::None,
       {PanelGroup::Look, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Colour"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Colou&r:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "The classic calendar's colour")}},
      {Opt::Heading, "heading", "", "Print the year above a year sheet.", "", 0, kClassicYear,
       ValueList::None},
      {Opt::HeadingFont, "heading-font", "", "The heading's font.", "FAMILY,SIZE", 0, kClassicYear,
       ValueList::None},
      {Opt::HeadingColor, "heading-color", "", "The heading's colour.", "COLOR", 0, kClassicYear,
       ValueList::None},
      {Opt::NoYearInTitle, "no-year-in-title", "", "Month titles without the year.", ""},
      {Opt::Locale,
       "locale",
       "",
       "Month names, weekday initials and the first day of the week of a locale, such as "
       "de_DE.",
       "NAME",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Language"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Language:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "The language of the names, and the locale's first day and weekend")}},
      {Opt::MonthsFile, "months-file", "", "Month names from a file in the format of months.txt.",
       "FILE", kInput},
      {Opt::WeekStart,
       "week-start",
       "",
       "The first column's day, such as monday.",
       "DAY",
       0,
       kEverySheet,
       ValueList::WeekDays,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "First weekday"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&First weekday:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "The day of the first column")}},
      {Opt::WeekNumbers,
       "week-numbers",
       "",
       "ISO 8601 week numbers before each week: the week of each row's Monday.",
       "",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Week numbers"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "ISO &week numbers"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "ISO 8601 week numbers; weeks begin on Monday")}},
      {Opt::Events,
       "events",
       "",
       "Mark the days of the events of an iCalendar file (may be given more than once); a month "
       "calendar lists them too.",
       "FILE",
       kRepeats | kInput,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Days, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Events"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Events:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Events from iCalendar files (.ics); drop files here from the file manager")}},
      {Opt::Birthdays, "birthdays", "",
       "Birthdays from an iCalendar file (may be given more than once): as --events, each "
       "yearly event's name with the age reached that year, counted from the year it starts, "
       "such as \"Anna (40)\".",
       "FILE", kRepeats | kInput},
      {Opt::Holidays,
       "holidays",
       "",
       "Holidays from an iCalendar file (may be given more than once): their days in the "
       "holiday colour, their names written in them.",
       "FILE",
       kRepeats | kInput,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Days, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Holidays"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Holiday files:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Holidays from iCalendar files (.ics); drop files here from the file manager")}},
      {Opt::HolidaysFor,
       "holidays-for",
       "",
       "The public holidays of a country or region by its ISO 3166 code, such as DE, DE-BY, "
       "GB-SCT, US-CA or JP (may be given more than once): in the holiday colour, named in the "
       "region's language or that of --locale.",
       "CODE",
       kRepeats,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Days, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Holidays of"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Holi&days of:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "The country whose public holidays are printed in the holiday colour")}},
      {Opt::Observances,
       "observances",
       "",
       "With --holidays-for: the observances too (eves, Mother's Day...), written quieter.",
       "",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Days, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Observances"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "O&bservances"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "Eves, Mother's Day and the like, written quieter than the holidays")}},
      {Opt::ListRegions, "list-regions", "",
       "Print the codes --holidays-for takes, with their names, and no calendar.", "", kListing},
      {Opt::ListHolidays, "list-holidays", "",
       "Print the year's holidays of --holidays-for as YYYY-MM-DD<TAB>name lines, and no "
       "calendar.",
       "", kListing},
      {Opt::HolidayColor,
       "holiday-color",
       "",
       "The colour of holidays (default #d01b1b).",
       "COLOR",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Look, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Holiday colour"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Holiday colour:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "The colour of holidays")}},
      {Opt::EventColor,
       "event-color",
       "",
       "One colour for every file's events (default: each file's own colour, else the next of "
       "a palette that starts with #1f60c0).",
       "COLOR",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Look, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Event colour"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Event colour:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "The colour of your events")}},
      {Opt::NoLegend, "no-legend", "",
       "wall and planner: no legend of the events files' calendars under the grid.", ""},
      {Opt::Timezone, "timezone", "",
       "See timed events and the moon's phases in this time zone (default: the system's), such "
       "as Europe/Berlin.",
       "NAME"},
      {Opt::Pictures,
       "pictures",
       "",
       "For a month calendar: the images of a folder, one a month, in name order (or named 01 to "
       "24, by month from the first).",
       "DIR",
       kInput | kMeansMonths,
       kMonthSheets,
       ValueList::None,
       {PanelGroup::Pictures, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Pictures"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Pictures:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "A folder of pictures, one a month in name order; drop a folder here")}},
      {Opt::Picture,
       "picture",
       "",
       "For a month calendar: one image above every month, or with MONTH= (repeatable) the image "
       "of one month, such as 3=dog.jpg, in place of the --pictures folder's.",
       "[MONTH=]FILE",
       kRepeats | kInput | kMeansMonths,
       kMonthSheets,
       ValueList::None,
       {PanelGroup::Pictures, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Month photos"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Month photos:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "Months' own photos, in place of the folder's; drop a photo on a sheet "
                          "to give it one")}},
      {Opt::PictureFit,
       "picture-fit",
       "",
       "wall: cover (default) fills the picture area, cropped as --focus and --zoom say; "
       "contain fits the whole picture inside it.",
       "FIT",
       0,
       kWallSheets,
       ValueList::PictureFits,
       {PanelGroup::Pictures, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Picture fit"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "P&hoto fit:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "The wall's photos: fill the box, cropped (drag a photo in the preview to move the "
            "crop), or show the whole photo inside it")}},
      {Opt::Focus, "focus", "",
       "wall: the point of a month's photo (or the cover's, with cover=) kept as near the "
       "middle of its box as the crop allows, as shares of its width and height from 0 to 1, "
       "such as 3=0.5,0 for the top edge (repeatable).",
       "MONTH=X,Y", kRepeats},
      {Opt::Zoom, "zoom", "",
       "wall: enlarge a month's photo (or the cover's, with cover=) F times about its focus, F "
       "from 1, such as 3=1.5 (repeatable).",
       "MONTH=F", kRepeats},
      {Opt::Cover,
       "cover",
       "",
       "For a month calendar: a first sheet with this photo above the calendar's title.",
       "FILE",
       kInput | kMeansMonths,
       kMonthSheets,
       ValueList::None,
       {PanelGroup::Pictures, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Cover photo"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Cover photo:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "A photo for a first sheet, above the calendar's title; empty for no cover")}},
      {Opt::Title,
       "title",
       "",
       "The cover's title (default: the year, or the years of the months, such as 2027\xE2\x80\x93"
       "2028).",
       "TEXT",
       0,
       kMonthSheets,
       ValueList::None,
       {PanelGroup::Pictures, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Title"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "T&itle:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "The cover's title; empty for the calendar's years")}},
      {Opt::WeekdayNames,
       "weekday-names",
       "",
       "The weekday names of the header: narrow (default for classic), short (default for wall "
       "and planner) or long.",
       "WIDTH",
       0,
       kEverySheet,
       ValueList::NameWidths,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Weekday names"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Weekday names:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "How the weekdays are headed")}},
      {Opt::Portrait, "portrait", "", "planner: an upright sheet instead of a landscape one.", "",
       0, kPlannerSheet, ValueList::None},
      {Opt::SecondCalendar,
       "second-calendar",
       "",
       "wall and --kind month: each day also in another calendar, small in its corner:",
       "CALENDAR",
       0,
       kMonthSheets,
       ValueList::Calendars,
       {PanelGroup::Days, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Second calendar"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Second calendar:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Each day of month sheets in another calendar too, small beside its number")}},
      {Opt::Moon,
       "moon",
       "",
       "wall and planner: mark the new moon, first quarter, full moon and last quarter on their "
       "days in --timezone.",
       "",
       0,
       kWallSheets | kPlannerSheet,
       ValueList::None,
       {PanelGroup::Days, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Moon"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Moon phases"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "New moon, first quarter, full moon and last quarter on their days")}},
      {Opt::Southern, "southern", "", "With --moon: the quarters as seen south of the equator.",
       ""},
      {Opt::Calendar, "calendar", "",
       "A calendar file (.velmora) to print; the options given beside it replace its own.", "FILE",
       kInput},
      {Opt::CalendarTrust, "calendar-trust", "",
       "Read the files a --calendar file names outside its own folder; without it they are "
       "refused, named.",
       ""},
      {Opt::Bleed,
       "bleed",
       "",
       "For a print shop: the paper plus MM (0 to 10, such as 3) on every side, cut away after "
       "printing; the PDF gets a trim box and a bleed box. Not for --printer.",
       "MM",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Shop, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Bleed"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "B&leed:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Paper added on every side and cut away: shops ask for 2 mm, 3 mm or 1/8 inch (3.175 "
            "mm)")}},
      {Opt::Safe,
       "safe",
       "",
       "No text or rule nearer than MM to the paper's edge (default 4 with --bleed).",
       "MM",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Shop, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Safe margin"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Safe margin:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "No text or rule nearer the cut edge; by default 4 mm with a bleed, else the printer's "
            "margin")}},
      {Opt::Binding,
       "binding",
       "",
       "Keep a band of MM along the top or left edge free for the binding; top alone is 11 mm "
       "(wire-O with a hanger).",
       "top|left[:MM]",
       0,
       kEverySheet,
       ValueList::BindingEdges,
       {PanelGroup::Shop, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Binding"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Binding:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "The edge kept free for the binding")}},
      {Opt::Marks,
       "marks",
       "",
       "Crop marks at the corners, outside the bleed, with the sheet's name beside them (PDF "
       "only).",
       "",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Shop, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Crop marks"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Crop marks"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Marks at the corners, outside the bleed, where the shop cuts (PDF only)")}},
      {Opt::PictureBleed,
       "picture-bleed",
       "",
       "wall: the photo runs to the top and the sides of the paper (below a top binding).",
       "",
       0,
       kWallSheets,
       ValueList::None,
       {PanelGroup::Shop, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Photo to the edge"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Photo to the paper's edge"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "The wall's photo runs to the top and the sides, below a top binding")}},
      {Opt::Pages,
       "pages",
       "",
       "single (default): one-sided sheets; saddle: blank pages added up to a multiple of 4.",
       "LAYOUT",
       0,
       kEverySheet,
       ValueList::PageLayouts,
       {PanelGroup::Shop, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Pages"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Pages:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "One-sided sheets, as wire-O binds them, or pages for saddle stitching")}},
      {Opt::Check, "check", "",
       "Write nothing; say what a print shop would question, then each event the sheets hide "
       "(\"Hidden:\") or cut (\"Cut:\"). Exit 3 when a shop would refuse the file.",
       ""},
  };
  return options;
}

const OptionInfo& InfoOf(Opt key) {
  static const std::array<const OptionInfo*, kOptionCount> byKey = [] {
    std::array<const OptionInfo*, kOptionCount> table{};
    for (const OptionInfo& info : PrintOptions()) table[static_cast<std::size_t>(info.Key)] = &info;
    return table;
  }();
  return *byKey[static_cast<std::size_t>(key)];
}

std::optional<Opt> OptionNamed(std::string_view name) {
  for (const OptionInfo& info : PrintOptions()) {
    if (name == info.Name) return info.Key;
  }
  return std::nullopt;
}

std::string Flag(Opt key) {
  return std::string("--") + InfoOf(key).Name;
}

unsigned SheetsOf(std::string_view style, bool yearSheet) {
  if (style == "wall") return kWallSheets;
  if (style == "planner") return kPlannerSheet;
  return yearSheet ? kClassicYear : kClassicMonths;
}

bool IsFor(Opt key, unsigned sheets) {
  return (InfoOf(key).Sheets & sheets) != 0;
}

namespace {

// "a", "a or b", "a, b or c".
std::string Alternatives(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  }
  return text;
}

const char* StyleName(unsigned sheets) {
  return (sheets & kClassic) != 0 ? "classic" : sheets == kWallSheets ? "wall" : "planner";
}

}  // namespace

std::string NotForSheets(Opt key, unsigned sheets) {
  const unsigned takes = InfoOf(key).Sheets;
  if ((takes & sheets) != 0) return "";
  // One kind of the classic style's sheets: named by the kind, beside the
  // styles' names ("--kind month or --style wall").
  if ((takes & kClassic) == kClassicYear || (takes & kClassic) == kClassicMonths) {
    std::vector<std::string> kinds;
    if ((takes & kClassicYear) != 0) kinds.push_back("--kind year");
    if ((takes & kClassicMonths) != 0) kinds.push_back("--kind month");
    if ((takes & kWallSheets) != 0) kinds.push_back("--style wall");
    if ((takes & kPlannerSheet) != 0) kinds.push_back("--style planner");
    const std::string text = Flag(key) + " is for " + Alternatives(kinds);
    return (sheets & kClassic) != 0 ? text : text + ", not --style " + StyleName(sheets);
  }
  std::vector<std::string> styles;
  for (const unsigned style : {kClassic, kWallSheets, kPlannerSheet}) {
    if ((takes & style) != 0) styles.push_back(StyleName(style));
  }
  return Flag(key) + " is for --style " + Alternatives(styles) + ", not " + StyleName(sheets);
}

std::int32_t DefaultYear(std::int32_t thisYear, std::int32_t month) {
  return month >= 11 ? thisYear + 1 : thisYear;
}

KeyedPath KeyedPathOf(const std::string& value) {
  const auto equals = value.find('=');
  if (equals == std::string::npos || equals == 0 || equals > 2 ||
      value.find_first_not_of("0123456789") != equals) {
    return {0, value};
  }
  return {std::stoi(value.substr(0, equals)), value.substr(equals + 1)};
}

GivenOptions::GivenOptions(std::initializer_list<std::pair<Opt, std::vector<std::string>>> given) {
  for (const auto& [key, values] : given) values_[Index(key)] = values;
}

void GivenOptions::Add(Opt key, const std::string& value) {
  values_[Index(key)].push_back(value);
}

bool GivenOptions::Has(Opt key) const {
  return !values_[Index(key)].empty();
}

std::string GivenOptions::Value(Opt key) const {
  const auto& values = values_[Index(key)];
  return values.empty() ? "" : values.back();
}

const std::vector<std::string>& GivenOptions::Values(Opt key) const {
  return values_[Index(key)];
}

void GivenOptions::Set(Opt key, const std::string& value) {
  values_[Index(key)] = {value};
}

void GivenOptions::Clear(Opt key) {
  values_[Index(key)].clear();
}

bool AsksForYearSheet(const GivenOptions& options) {
  // As the readers take them, in any case.
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  if (options.Has(Opt::Kind)) return lower(options.Value(Opt::Kind)) != "month";
  const std::string style = lower(options.Value(Opt::Style));
  if (style == "wall" || style == "planner") return style == "planner";
  for (const OptionInfo& info : PrintOptions()) {
    if ((info.Kind & kMeansMonths) != 0 && options.Has(info.Key)) return false;
  }
  return true;
}

}  // namespace velmora
