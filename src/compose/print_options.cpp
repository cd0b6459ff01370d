#include "compose/print_options.h"

#include <array>

namespace velmora {

const std::vector<OptionInfo>& PrintOptions() {
  static const std::vector<OptionInfo> options = {
      {Opt::Year, "year", "y", "The year, 1583 to 9999 (default: this year).", "N"},
      {Opt::Style, "style", "",
       "classic (default): the window's month frames; wall: a month a sheet with a picture "
       "above a grid of day cells; planner: the year on one landscape sheet, a column a month.",
       "STYLE"},
      {Opt::Kind, "kind", "k",
       "year: twelve months on one sheet (default); month: one month per sheet.", "KIND"},
      {Opt::Months, "months", "m",
       "The months of a month calendar, such as 1,3-5, counted from its first month (default: "
       "all).",
       "LIST"},
      {Opt::Start, "start", "",
       "The first month of a month calendar or the planner, such as 2027-09 (default: January "
       "of the year).",
       "YYYY-MM"},
      {Opt::MonthCount, "count", "",
       "How many months a month calendar or the planner has, 1 to 24 (default 12).", "N"},
      {Opt::Output, "output", "o", "Write FILE: .pdf, .png or .svg (default: calendar-YEAR.pdf).",
       "FILE"},
      {Opt::Printer, "printer", "P", "Print on the CUPS queue NAME instead.", "NAME"},
      {Opt::Copies, "copies", "", "Copies on the printer (default 1).", "N"},
      {Opt::Dpi, "dpi", "", "Dots per inch of PNG and SVG files (default 300).", "N"},
      {Opt::Paper, "paper", "",
       "A3, A4, A5, Letter, Legal or Tabloid (default: the locale's, or the queue's own).", "NAME"},
      {Opt::Landscape, "landscape", "", "Turn the paper sideways.", ""},
      {Opt::Size, "size", "",
       "The frame of one month, W,H in inches in steps of 1/16, or fit (default: as the window "
       "starts).",
       "W,H|fit"},
      {Opt::Border, "border", "", "none, thin (default) or heavy.", "STYLE"},
      {Opt::Font, "font", "",
       "The calendar's font (default \"MS Sans Serif,8\"; 24 points for a month calendar; a "
       "family alone keeps the size). wall and planner: a family alone, for every text.",
       "FAMILY[,SIZE]"},
      {Opt::Color, "color", "", "The calendar's colour: a name or #rrggbb.", "COLOR"},
      {Opt::Heading, "heading", "", "Print the year above a year sheet.", ""},
      {Opt::HeadingFont, "heading-font", "", "The heading's font.", "FAMILY,SIZE"},
      {Opt::HeadingColor, "heading-color", "", "The heading's colour.", "COLOR"},
      {Opt::NoYearInTitle, "no-year-in-title", "", "Month titles without the year.", ""},
      {Opt::Locale, "locale", "",
       "Month names, weekday initials and the first day of the week of a locale, such as "
       "de_DE.",
       "NAME"},
      {Opt::MonthsFile, "months-file", "", "Month names from a file in the format of months.txt.",
       "FILE", kInput},
      {Opt::WeekStart, "week-start", "", "The first column's day, such as monday.", "DAY"},
      {Opt::WeekNumbers, "week-numbers", "",
       "ISO 8601 week numbers before each week: the week of each row's Monday.", ""},
      {Opt::Events, "events", "",
       "Mark the days of the events of an iCalendar file (may be given more than once); a month "
       "calendar lists them too.",
       "FILE", kRepeats | kInput},
      {Opt::Birthdays, "birthdays", "",
       "Birthdays from an iCalendar file (may be given more than once): as --events, each "
       "yearly event's name with the age reached that year, counted from the year it starts, "
       "such as \"Anna (40)\".",
       "FILE", kRepeats | kInput},
      {Opt::Holidays, "holidays", "",
       "Holidays from an iCalendar file (may be given more than once): their days in the "
       "holiday colour, their names written in them.",
       "FILE", kRepeats | kInput},
      {Opt::HolidaysFor, "holidays-for", "",
       "The public holidays of a country or region by its ISO 3166 code, such as DE, DE-BY, "
       "GB-SCT, US-CA or JP (may be given more than once): in the holiday colour, named in the "
       "region's language or that of --locale.",
       "CODE", kRepeats},
      {Opt::Observances, "observances", "",
       "With --holidays-for: the observances too (eves, Mother's Day...), written quieter.", ""},
      {Opt::ListRegions, "list-regions", "",
       "Print the codes --holidays-for takes, with their names, and no calendar.", "", kListing},
      {Opt::ListHolidays, "list-holidays", "",
       "Print the year's holidays of --holidays-for as YYYY-MM-DD<TAB>name lines, and no "
       "calendar.",
       "", kListing},
      {Opt::HolidayColor, "holiday-color", "", "The colour of holidays (default #d01b1b).",
       "COLOR"},
      {Opt::EventColor, "event-color", "",
       "One colour for every file's events (default: each file's own colour, else the next of "
       "a palette that starts with #1f60c0).",
       "COLOR"},
      {Opt::NoLegend, "no-legend", "",
       "wall and planner: no legend of the events files' calendars under the grid.", ""},
      {Opt::Timezone, "timezone", "",
       "See timed events and the moon's phases in this time zone (default: the system's), such "
       "as Europe/Berlin.",
       "NAME"},
      {Opt::Pictures, "pictures", "",
       "For a month calendar: the images of a folder, one a month, in name order (or named 01 to "
       "24, by month from the first).",
       "DIR", kInput},
      {Opt::Picture, "picture", "",
       "For a month calendar: one image above every month, or with MONTH= (repeatable) the image "
       "of one month, such as 3=dog.jpg, in place of the --pictures folder's.",
       "[MONTH=]FILE", kRepeats | kInput},
      {Opt::PictureFit, "picture-fit", "",
       "wall: cover (default) fills the picture area, cropped as --focus and --zoom say; "
       "contain fits the whole picture inside it.",
       "FIT"},
      {Opt::Focus, "focus", "",
       "wall: the point of a month's photo (or the cover's, with cover=) kept as near the "
       "middle of its box as the crop allows, as shares of its width and height from 0 to 1, "
       "such as 3=0.5,0 for the top edge (repeatable).",
       "MONTH=X,Y", kRepeats},
      {Opt::Zoom, "zoom", "",
       "wall: enlarge a month's photo (or the cover's, with cover=) F times about its focus, F "
       "from 1, such as 3=1.5 (repeatable).",
       "MONTH=F", kRepeats},
      {Opt::Cover, "cover", "",
       "For a month calendar: a first sheet with this photo above the calendar's title.", "FILE",
       kInput},
      {Opt::Title, "title", "",
       "The cover's title (default: the year, or the years of the months, such as 2027\xE2\x80\x93"
       "2028).",
       "TEXT"},
      {Opt::WeekdayNames, "weekday-names", "",
       "The weekday names of the header: narrow (default for classic), short (default for wall "
       "and planner) or long.",
       "WIDTH"},
      {Opt::Portrait, "portrait", "", "planner: an upright sheet instead of a landscape one.", ""},
      {Opt::SecondCalendar, "second-calendar", "",
       "wall and --kind month: each day also in another calendar, small in its corner: hebrew, "
       "islamic, islamic-civil, persian, chinese, indian, coptic, ethiopic or julian.",
       "CALENDAR"},
      {Opt::Moon, "moon", "",
       "wall and planner: mark the new moon, first quarter, full moon and last quarter on their "
       "days in --timezone.",
       ""},
      {Opt::Southern, "southern", "", "With --moon: the quarters as seen south of the equator.",
       ""},
      {Opt::Calendar, "calendar", "",
       "A calendar file (.velmora) to print; the options given beside it replace its own.", "FILE",
       kInput},
      {Opt::CalendarTrust, "calendar-trust", "",
       "Read the files a --calendar file names outside its own folder; without it they are "
       "refused, named.",
       ""},
      {Opt::Bleed, "bleed", "",
       "For a print shop: the paper plus MM (0 to 10, such as 3) on every side, cut away after "
       "printing; the PDF gets a trim box and a bleed box. Not for --printer.",
       "MM"},
      {Opt::Safe, "safe", "",
       "No text or rule nearer than MM to the paper's edge (default 4 with --bleed).", "MM"},
      {Opt::Binding, "binding", "",
       "Keep a band of MM along the top or left edge free for the binding; top alone is 11 mm "
       "(wire-O with a hanger).",
       "top|left[:MM]"},
      {Opt::Marks, "marks", "",
       "Crop marks at the corners, outside the bleed, with the sheet's name beside them (PDF "
       "only).",
       ""},
      {Opt::PictureBleed, "picture-bleed", "",
       "wall: the photo runs to the top and the sides of the paper (below a top binding).", ""},
      {Opt::Pages, "pages", "",
       "single (default): one-sided sheets; saddle: blank pages added up to a multiple of 4.",
       "LAYOUT"},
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

}  // namespace velmora
