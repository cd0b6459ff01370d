#include "calendar_data.h"

#include "run_time.h"

namespace velmora {

namespace {
enum : std::int32_t { Sun = 1, Mon, Tue, Wed, Thu, Fri, Sat };

// First weekday and length of every month of 2014, 2015, 2016 and 2017.
constexpr MonthData kBuiltIn[4][12] = {
    {{Wed, 31},
     {Sat, 28},
     {Sat, 31},
     {Tue, 30},
     {Thu, 31},
     {Sun, 30},
     {Tue, 31},
     {Fri, 31},
     {Mon, 30},
     {Wed, 31},
     {Sat, 30},
     {Mon, 31}},
    {{Thu, 31},
     {Sun, 28},
     {Sun, 31},
     {Wed, 30},
     {Fri, 31},
     {Mon, 30},
     {Wed, 31},
     {Sat, 31},
     {Tue, 30},
     {Thu, 31},
     {Sun, 30},
     {Tue, 31}},
    {{Fri, 31},
     {Mon, 29},
     {Tue, 31},
     {Fri, 30},
     {Sun, 31},
     {Wed, 30},
     {Fri, 31},
     {Mon, 31},
     {Thu, 30},
     {Sat, 31},
     {Tue, 30},
     {Thu, 31}},
    {{Sun, 31},
     {Wed, 28},
     {Wed, 31},
     {Sat, 30},
     {Mon, 31},
     {Thu, 30},
     {Sat, 31},
     {Tue, 31},
     {Fri, 30},
     {Sun, 31},
     {Wed, 30},
     {Fri, 31}},
};

constexpr std::int32_t kOldYearLengths[12] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

std::optional<std::string> BuiltInYearText(std::int32_t yearIndex) {
  if (yearIndex < 0 || yearIndex > 3) return std::nullopt;
  return IntToStr(2014 + yearIndex);
}

std::optional<MonthData> BuiltInMonth(std::int32_t yearIndex, std::int32_t im) {
  if (yearIndex < 0 || yearIndex > 3 || im < 0 || im > 11) return std::nullopt;
  return kBuiltIn[yearIndex][im];
}

std::int32_t OldYearMonthLength(std::int32_t year, std::int32_t im) {
  if (im == 1) return year % 4 == 0 ? 29 : 28;
  return kOldYearLengths[im];
}

std::int32_t GregorianFirstWeekday(std::int32_t year, std::int32_t im) {
  // Sakamoto's method: 0 = Sunday.
  static constexpr std::int32_t offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const std::int32_t y = im < 2 ? year - 1 : year;
  return (y + y / 4 - y / 100 + y / 400 + offsets[im] + 1) % 7 + 1;
}

bool MonthSelected(bool all, const std::array<bool, 12>& months, std::int32_t kind,
                   std::int32_t im) {
  return all || months[static_cast<std::size_t>(im)] || kind == 0;
}

std::string OldYearMessage(std::int32_t weekday, std::int32_t im, const std::string& yearText) {
  return IntToStr(weekday) + "-" + IntToStr(im + 1) + "/01/" + yearText;
}

}  // namespace velmora
