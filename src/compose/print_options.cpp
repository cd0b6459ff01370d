#include "compose/print_options.h"

namespace velmora {

const std::vector<OptionInfo>& PrintOptions() {
  static const std::vector<OptionInfo> options = {
      {"year", "y", "The year, 1583 to 9999 (default: this year).", "N"},
      {"style", "",
       "classic (default): the window's month frames; wall: a month a sheet with a picture "
       "above a grid of day cells; planner: the year on one landscape sheet, a column a month.",
       "STYLE"},
      {"kind", "k", "year: twelve months on one sheet (default); month: one month per sheet.",
       "KIND"},
      {"months", "m", "The months of a month calendar, such as 1,3-5 (default: all).", "LIST"},
      {"output", "o", "Write FILE: .pdf, .png or .svg (default: calendar-YEAR.pdf).", "FILE"},
      {"printer", "P", "Print on the CUPS queue NAME instead.", "NAME"},
      {"copies", "", "Copies on the printer (default 1).", "N"},
      {"dpi", "", "Dots per inch of PNG and SVG files (default 300).", "N"},
      {"paper", "",
       "A3, A4, A5, Letter, Legal or Tabloid (default: the locale's, or the queue's own).", "NAME"},
      {"landscape", "", "Turn the paper sideways.", ""},
      {"size", "",
       "The frame of one month, W,H in inches in steps of 1/16, or fit (default: as the window "
       "starts).",
       "W,H|fit"},
      {"border", "", "none, thin (default) or heavy.", "STYLE"},
      {"font", "",
       "The calendar's font (default \"MS Sans Serif,8\"; 24 points for a month calendar).",
       "FAMILY,SIZE"},
      {"color", "", "The calendar's colour: a name or #rrggbb.", "COLOR"},
      {"heading", "", "Print the year above a year sheet.", ""},
      {"heading-font", "", "The heading's font.", "FAMILY,SIZE"},
      {"heading-color", "", "The heading's colour.", "COLOR"},
      {"no-year-in-title", "", "Month titles without the year.", ""},
      {"locale", "",
       "Month names, weekday initials and the first day of the week of a locale, such as "
       "de_DE.",
       "NAME"},
      {"months-file", "", "Month names from a file in the format of months.txt.", "FILE"},
      {"week-start", "", "The first column's day, such as monday.", "DAY"},
      {"week-numbers", "", "ISO 8601 week numbers before each week (Monday first).", ""},
      {"events", "",
       "Mark the days of the events of an iCalendar file (may be given more than once); a month "
       "calendar lists them too.",
       "FILE"},
      {"holidays", "",
       "Holidays from an iCalendar file (may be given more than once): their days in the "
       "holiday colour, their names written in them.",
       "FILE"},
      {"holiday-color", "", "The colour of holidays (default #d01b1b).", "COLOR"},
      {"event-color", "", "The colour of days with events (default #1f60c0).", "COLOR"},
      {"timezone", "",
       "See timed events in this time zone (default: the system's), such as Europe/Berlin.",
       "NAME"},
      {"pictures", "",
       "For a month calendar: the images of a folder, one a month, in name order (or named 01 to "
       "12).",
       "DIR"},
      {"picture", "", "For a month calendar: one image above every month.", "FILE"},
      {"picture-fit", "",
       "wall: cover (default) fills the picture area, cropped about the centre; contain fits "
       "the whole picture inside it.",
       "FIT"},
      {"weekday-names", "",
       "The weekday names of the header: narrow (default for classic), short (default for wall "
       "and planner) or long.",
       "WIDTH"},
      {"portrait", "", "planner: an upright sheet instead of a landscape one.", ""},
  };
  return options;
}

void GivenOptions::Add(const std::string& name, const std::string& value) {
  values_[name].push_back(value);
}

bool GivenOptions::Has(const std::string& name) const {
  return values_.count(name) > 0;
}

std::string GivenOptions::Value(const std::string& name) const {
  const auto found = values_.find(name);
  return found == values_.end() || found->second.empty() ? "" : found->second.back();
}

std::vector<std::string> GivenOptions::Values(const std::string& name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::vector<std::string>{} : found->second;
}

void GivenOptions::Set(const std::string& name, const std::string* value) {
  values_.erase(name);
  if (value != nullptr) values_[name] = {*value};
}

}  // namespace velmora
