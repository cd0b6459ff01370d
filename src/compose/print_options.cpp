/*
 * Holds the one table of velmora-print's options and the lookups every front end makes over it.
 * Each entry gives an option's key, long and short name, help text, value placeholder, flags such
 * as kRepeats, kInput and kMeansMonths, the sheets it applies to, the list of values the panel
 * offers, its panel entry, and in places a default. InfoOf finds an entry by key and OptionNamed
 * by long name; Flag, IsFor, NotForSheets and ValueOrDefault build on InfoOf. GivenOptions keeps
 * each option's values in the order given, with Value returning the last one. KeyedPathOf and
 * MonthKeyText read and write the MONTH= prefix that per-month options take.
 */
#include "compose/print_options.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cctype>

namespace velmora {

// The panel's words are marked for the translations in the tr() context
// the panel translates them in (lupdate reads the marks, not a macro of ours).

const std::vector<OptionInfo>& PrintOptions() {
  // Built once on first call and kept for the process, so InfoOf can hold pointers into it.
  // Entries that stop early leave the remaining fields at their defaults, as --output and
  // --printer do after the placeholder. QT_TRANSLATE_NOOP only marks the panel's words for lupdate
  // and leaves them as the English text here; the panel translates them later in the
  // "velmora::SettingsPanel" context. A trailing string, where given, is the default
  // ValueOrDefault returns for an option not given, such as "1" for --copies and "300" for --dpi;
  // defaults told only in the help text, such as the year's, are worked out elsewhere (see
  // DefaultYear).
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
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Classic: small month boxes, as the Velmora window prints them. Wall: a month on each "
            "sheet, with a photo. Planner: the whole year on one sheet")},
       "classic"},
      {Opt::Kind,
       "kind",
       "k",
       "year: twelve months on one sheet (default); month: one month per sheet.",
       "KIND",
       0,
       kEverySheet,
       ValueList::Kinds,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Layout"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Layout:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "For the classic style: the whole year on one sheet, or one month on each sheet")},
       "year"},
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
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Which months to print, such as 3, or 1,3-5 for the first, third, fourth and fifth; "
            "empty for all")}},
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
            "The month the calendar begins with, in the year above; a school year begins in "
            "September")}},
      {Opt::MonthCount,
       "count",
       "",
       "How many months a month calendar or the planner has, 1 to 24 (default 12).",
       "N",
       kMeansMonths,
       kMonthSheets | kPlannerSheet,
       ValueList::None,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Number of months"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Num&ber of months:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "How many months the calendar has, 1 to 24")},
       "12"},
      {Opt::Output, "output", "o", "Write FILE: .pdf, .png or .svg (default: calendar-YEAR.pdf).",
       "FILE"},
      {Opt::Printer, "printer", "P", "Print on the CUPS queue NAME instead.", "NAME"},
      {Opt::Copies,
       "copies",
       "",
       "Copies on the printer (default 1).",
       "N",
       0,
       kEverySheet,
       ValueList::None,
       {},
       "1"},
      {Opt::Dpi,
       "dpi",
       "",
       "Dots per inch of PNG and SVG files (default 300).",
       "N",
       0,
       kEverySheet,
       ValueList::None,
       {},
       "300"},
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
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "The size of the paper to print on")}},
      {Opt::Landscape,
       "landscape",
       "",
       "Turn the paper sideways.",
       "",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Orientation"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Orientation:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Upright, or the paper turned sideways (landscape); the planner is sideways already")}},
      {Opt::Size, "size", "",
       "The frame of one month, W,H in inches in steps of 1/16, or fit (default: as the window "
       "starts).",
       "W,H|fit", 0, kClassic, ValueList::None},
      {Opt::Border,
       "border",
       "",
       "none, thin (default) or heavy.",
       "STYLE",
       0,
       kClassic,
       ValueList::Borders,
       {},
       "thin"},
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
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Fo&nt:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "The typeface of the calendar's words and numbers; the classic style takes its size "
            "too")}},
      {Opt::Color,
       "color",
       "",
       "The calendar's colour: a name or #rrggbb.",
       "COLOR",
       0,
       kClassic,
       ValueList::None,
       {PanelGroup::Look, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Colour"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Colo&ur:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "The colour of the classic calendar")}},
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
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Lan&guage:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "The language of the month and day names; it also gives the week's first day and the "
            "weekend"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Your computer's")}},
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
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Week starts on"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Week starts on:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "The day in the first column of each week"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Usual for the language")}},
      {Opt::WeekNumbers,
       "week-numbers",
       "",
       "ISO 8601 week numbers before each week: the week of each row's Monday.",
       "",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Week numbers"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Number the wee&ks"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Each week's number, as used at work in Europe: week 1 has the year's first Thursday, "
            "and weeks begin on Monday (ISO 8601 week numbers)")}},
      {Opt::Events,
       "events",
       "",
       "Mark the days of the events of an iCalendar file (may be given more than once); a month "
       "calendar lists them too.",
       "FILE",
       kRepeats | kInput,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Days, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Your events"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Your events:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Appointments and other days of your own, from calendar files (.ics, iCalendar) saved "
            "from a calendar program; drop files here from the file manager")}},
      {Opt::Birthdays,
       "birthdays",
       "",
       "Birthdays from an iCalendar file (may be given more than once): as --events, each "
       "yearly event's name with the age reached that year, counted from the year it starts, "
       "such as \"Anna (40)\".",
       "FILE",
       kRepeats | kInput,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Days, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Birthdays"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Birthdays:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Birthdays from calendar files (.ics, iCalendar): each printed every year with the age "
            "reached, such as \"Anna (40)\"")}},
      {Opt::Holidays,
       "holidays",
       "",
       "Holidays from an iCalendar file (may be given more than once): their days in the "
       "holiday colour, their names written in them.",
       "FILE",
       kRepeats | kInput,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Days, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "More holidays"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "More holidays:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Holidays from calendar files (.ics, iCalendar), such as school holidays; drop files "
            "here from the file manager")}},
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
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Public &holidays of:"),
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
       {PanelGroup::Days, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Special days"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Also special days"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Days that are not days off, such as Christmas Eve and Mother's Day, written in grey "
            "(observances)")}},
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
       {PanelGroup::Pictures, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Photo folder"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Photo folder:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "A folder of photos, one for each month in the order of their names; drop a folder "
            "here")}},
      {Opt::Picture,
       "picture",
       "",
       "For a month calendar: one image above every month, or with MONTH= (repeatable) the image "
       "of one month in place of the --pictures folder's: a calendar month, such as "
       "2027-03=dog.jpg, which keeps it on March wherever the run starts, or the month's place "
       "in the run from 1, such as 3=dog.jpg. A calendar month outside the run is left out, "
       "with a warning.",
       "[MONTH=]FILE",
       kRepeats | kInput | kMeansMonths,
       kMonthSheets,
       ValueList::None,
       {PanelGroup::Pictures, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Month photos"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Month photos:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Photos chosen for single months, used instead of the folder's; drop a photo on a "
            "month's sheet to choose it")}},
      {Opt::PictureFit,
       "picture-fit",
       "",
       "wall: cover (default) fills the picture area, cropped as --focus and --zoom say; "
       "contain fits the whole picture inside it.",
       "FIT",
       0,
       kWallSheets,
       ValueList::PictureFits,
       {PanelGroup::Pictures, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Photo size"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Photo si&ze:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "For the wall style: fill the photo's box and cut off what overflows (drag a photo on "
            "the sheet to choose what shows), or show the whole photo inside the box")},
       "cover"},
      {Opt::Focus, "focus", "",
       "wall: the point of a month's photo (or the cover's, with cover=) kept as near the "
       "middle of its box as the crop allows, as shares of its width and height from 0 to 1, "
       "such as 2027-03=0.5,0 for the top edge (repeatable). MONTH is a calendar month or a "
       "place in the run, as for --picture.",
       "MONTH=X,Y", kRepeats},
      {Opt::Zoom, "zoom", "",
       "wall: enlarge a month's photo (or the cover's, with cover=) F times about its focus, F "
       "from 1, such as 2027-03=1.5 (repeatable). MONTH as for --focus.",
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
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Cove&r photo:"),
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
       {PanelGroup::Calendar, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Day names"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "&Day names:"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                          "How the days of the week are written above their columns"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Usual for the style")}},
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
       {PanelGroup::Days, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Dates in another calendar"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Dates in another &calendar:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Each day's date in another calendar too, such as the Hebrew or the Chinese one, "
            "small beside its number, on sheets that show one month"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "None")}},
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
       kMillimetres,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Shop, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Extra edge for trimming"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "E&xtra edge for trimming:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Paper added on every side, which the print shop cuts away so that colours reach the "
            "edge (bleed): shops ask for 2 mm, 3 mm or 1/8 inch (3.175 mm)")}},
      {Opt::Safe,
       "safe",
       "",
       "No text or rule nearer than MM to the paper's edge (default 4 with --bleed).",
       "MM",
       kMillimetres,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Shop, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Margin from the edge"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Margin from the edge:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "No text or line comes nearer the cut edge than this (safe margin); automatically 4 mm "
            "with an extra edge for trimming, else the printer's margin")}},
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
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "The edge kept free for the spiral or rings that hold the sheets together"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "None")}},
      {Opt::Marks,
       "marks",
       "",
       "Crop marks at the corners, outside the bleed, with the sheet's name beside them (PDF "
       "only).",
       "",
       0,
       kEverySheet,
       ValueList::None,
       {PanelGroup::Shop, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Cutting marks"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Cutting marks"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Short lines at the corners, outside the extra edge, that show the shop where to cut "
            "(crop marks; PDF only)")}},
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
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "For the wall style: the photo runs to the top and the sides of the paper, stopping "
            "below a binding at the top")}},
      {Opt::Pages,
       "pages",
       "",
       "single (default): one-sided sheets; saddle: blank pages added up to a multiple of 4.",
       "LAYOUT",
       0,
       kEverySheet,
       ValueList::PageLayouts,
       {PanelGroup::Shop, QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Print as"),
        QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Print as:"),
        QT_TRANSLATE_NOOP(
            "velmora::SettingsPanel",
            "Single sheets printed on one side, for a wire spiral (wire-O), or a booklet folded "
            "and stapled in the middle, with blank pages added to make a multiple of four (saddle "
            "stitching)")},
       "single"},
      {Opt::Check, "check", "",
       "Write nothing; say what a print shop would question, then each event the sheets hide "
       "(\"Hidden:\") or cut (\"Cut:\"). Exit 3 when a shop would refuse the file.",
       ""},
  };
  // A function-local static, initialised once even with several threads, and never destroyed
  // before the process ends, so references to its entries stay valid.
  return options;
}

// Each key's entry is found by index instead of searching: the table is filled once by casting
// each entry's Key to a position. Every Opt below kOptionCount needs an entry in PrintOptions,
// since a key without one leaves its slot null and the dereference below relies on it being set;
// if a key appeared twice, the later entry would be the one found.
const OptionInfo& InfoOf(Opt key) {
  static const std::array<const OptionInfo*, kOptionCount> byKey = [] {
    std::array<const OptionInfo*, kOptionCount> table{};
    for (const OptionInfo& info : PrintOptions()) table[static_cast<std::size_t>(info.Key)] = &info;
    return table;
  }();
  return *byKey[static_cast<std::size_t>(key)];
}

// A linear, case-sensitive match on the long name only, without the leading "--"; short names such
// as "y" are not matched, and an unknown name gives nullopt rather than throwing.
std::optional<Opt> OptionNamed(std::string_view name) {
  for (const OptionInfo& info : PrintOptions()) {
    if (name == info.Name) return info.Key;
  }
  return std::nullopt;
}

// The long form as a user types it, e.g. Opt::Copies gives "--copies"; used in every message that
// names an option.
std::string Flag(Opt key) {
  return std::string("--") + InfoOf(key).Name;
}

// The style is matched exactly as given here, so only "wall" and "planner" pick those sheets; any
// other text, including "" and "classic", gives classic sheets of the year or of months by
// yearSheet.
unsigned SheetsOf(std::string_view style, bool yearSheet) {
  if (style == "wall") return kWallSheets;
  if (style == "planner") return kPlannerSheet;
  return yearSheet ? kClassicYear : kClassicMonths;
}

// True when the option's sheets and the given sheets share any bit, so an option for several
// styles is for each of them.
bool IsFor(Opt key, unsigned sheets) {
  return (InfoOf(key).Sheets & sheets) != 0;
}

namespace {

// "a", "a or b", "a, b or c".
std::string Alternatives(const std::vector<std::string>& words) {
  // Words are joined with ", " and the last pair with " or ": {"a", "b", "c"} gives "a, b or c", a
  // single word stands alone, and no words give "".
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  }
  return text;
}

// Any classic bit names the classic style; otherwise exactly the wall sheets name wall, and every
// other value, including a mask holding several styles, names the planner, so callers pass one
// style's sheets.
const char* StyleName(unsigned sheets) {
  return (sheets & kClassic) != 0 ? "classic" : sheets == kWallSheets ? "wall" : "planner";
}

}  // namespace

// Gives "" when the option applies to these sheets, else the message telling which styles or kinds
// it is for. For an option taking only one classic kind, the message names the kinds: --heading,
// which takes only kClassicYear, given with --kind month gives "--heading is for --kind year";
// given with the wall style it gives "--heading is for --kind year, not --style wall". Otherwise
// the styles are named: an option for wall sheets only, given with the planner, gives "... is for
// --style wall, not planner".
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
    // Both kinds are classic sheets, so for classic sheets naming the other style would be wrong;
    // the suffix is added only when the given sheets are not classic.
    return (sheets & kClassic) != 0 ? text : text + ", not --style " + StyleName(sheets);
  }
  std::vector<std::string> styles;
  // Styles are listed in a fixed order, classic, wall, planner, whatever order the option's bits
  // are in.
  for (const unsigned style : {kClassic, kWallSheets, kPlannerSheet}) {
    if ((takes & style) != 0) styles.push_back(StyleName(style));
  }
  return Flag(key) + " is for --style " + Alternatives(styles) + ", not " + StyleName(sheets);
}

std::string ValueOrDefault(const GivenOptions& options, Opt key) {
  // The last given value wins over the table's default; an option given as "" still counts as
  // given and yields "".
  return options.Has(key) ? options.Value(key) : InfoOf(key).Default;
}

std::int32_t DefaultYear(std::int32_t thisYear, std::int32_t month) {
  // The month counts from 1, as the year's help says: in November or December the next year is the
  // default, so thisYear 2026 with month 11 gives 2027 and with month 10 gives 2026.
  return month >= 11 ? thisYear + 1 : thisYear;
}

std::string MonthKeyText(MonthKey key) {
  // Year 0 marks a place in the run, written as a bare number: {0, 3} gives "3".
  if (key.Year == 0) return std::to_string(key.Month);
  const std::string year = std::to_string(key.Year);
  // The year is zero-padded to four digits and the month to two: {2027, 3} gives "2027-03" and
  // {987, 10} gives "0987-10"; a year of more than four digits is written in full.
  return std::string(4 - std::min<std::size_t>(4, year.size()), '0') + year +
         (key.Month < 10 ? "-0" : "-") + std::to_string(key.Month);
}

KeyedPath KeyedPathOf(const std::string& value) {
  const auto equals = value.find('=');
  // No '=' at all: the default key and the whole value as the path, so "dog.jpg" means every
  // month.
  if (equals == std::string::npos) return {{}, value};
  const std::string key = value.substr(0, equals), path = value.substr(equals + 1);
  // True when every character of key from from up to to is a decimal digit; an empty span counts
  // as all digits.
  const auto digits = [&key](std::size_t from, std::size_t to) {
    return std::all_of(key.begin() + static_cast<std::ptrdiff_t>(from),
                       key.begin() + static_cast<std::ptrdiff_t>(to),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  // One or two digits are a place in the run with year 0: "3=dog.jpg" gives {0, 3} and "dog.jpg".
  // The range is not checked here, so "00" and "99" also pass as places 0 and 99.
  if (!key.empty() && key.size() <= 2 && digits(0, key.size())) return {{0, std::stoi(key)}, path};
  // "2027-03": four digits of a year from 1, two of the month.
  if (key.size() == 7 && key[4] == '-' && digits(0, 4) && digits(5, 7) &&
      key.rfind("0000", 0) != 0) {
    return {{std::stoi(key.substr(0, 4)), std::stoi(key.substr(5))}, path};
  }
  // Any other prefix, such as "cover=a.jpg" or a file name that holds '=', is no key: the whole
  // value, '=' included, is the path.
  return {{}, value};
}

GivenOptions::GivenOptions(std::initializer_list<std::pair<Opt, std::vector<std::string>>> given) {
  // Each pair replaces what its key held, so a key listed twice keeps only its later list of
  // values.
  for (const auto& [key, values] : given) values_[Index(key)] = values;
}

void GivenOptions::Add(Opt key, const std::string& value) {
  // Values accumulate in the order given, which repeatable options such as --events rely on; Value
  // still reads only the last.
  values_[Index(key)].push_back(value);
}

bool GivenOptions::Has(Opt key) const {
  // Given means holding at least one value: after Set(key, "") the option counts as given, and
  // only Clear makes it absent again.
  return !values_[Index(key)].empty();
}

std::string GivenOptions::Value(Opt key) const {
  const auto& values = values_[Index(key)];
  // The last value wins: "--year 2026 --year 2027" reads as "2027"; an option not given reads as
  // "".
  return values.empty() ? "" : values.back();
}

const std::vector<std::string>& GivenOptions::Values(Opt key) const {
  // Every value in the order given; the reference stays valid only until this object's values for
  // the key are changed.
  return values_[Index(key)];
}

void GivenOptions::Set(Opt key, const std::string& value) {
  // Replaces every earlier value with this one, so a repeatable option is left holding exactly
  // one.
  values_[Index(key)] = {value};
}

void GivenOptions::Clear(Opt key) {
  // Afterwards Has is false and ValueOrDefault falls back to the table's default.
  values_[Index(key)].clear();
}

bool AsksForYearSheet(const GivenOptions& options) {
  // As the readers take them, in any case.
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  // A given --kind decides alone: anything other than "month", in any case, means a year sheet,
  // even a value that the kind's reader later refuses.
  if (options.Has(Opt::Kind)) return lower(options.Value(Opt::Kind)) != "month";
  const std::string style = lower(options.Value(Opt::Style));
  // Without --kind, the wall style always has month sheets and the planner is always one sheet of
  // the year.
  if (style == "wall" || style == "planner") return style == "planner";
  // A classic calendar with no --kind becomes month sheets as soon as any option flagged
  // kMeansMonths is given, such as --months, --start, --count, --pictures, --picture or --cover:
  // "--cover x.jpg" alone gives false.
  for (const OptionInfo& info : PrintOptions()) {
    if ((info.Kind & kMeansMonths) != 0 && options.Has(info.Key)) return false;
  }
  return true;
}

}  // namespace velmora
