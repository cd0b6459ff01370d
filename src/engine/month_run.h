#pragma once
// A calendar's run of months: the month it starts with and how many follow,
// such as September 2027 to August 2028. A month is named by its place in
// the run, from 0. Pure arithmetic; may be used on any thread.
#include <cstdint>
#include <string>

namespace velmora {

// The longest run a calendar prints.
inline constexpr std::int32_t kMostMonths = 24;

struct MonthRun {
  std::int32_t FirstYear = 2027;
  std::int32_t FirstMonth = 0;  // 0 = January
  std::int32_t Count = 12;      // 1 to 24

  // January to December of a year: a place is then the month's index.
  static constexpr MonthRun Year(std::int32_t year) { return {year, 0, 12}; }

  // The year and month (0 to 11) at a place of the run.
  constexpr std::int32_t YearAt(std::int32_t place) const {
    return FirstYear + (FirstMonth + place) / 12;
  }
  constexpr std::int32_t MonthAt(std::int32_t place) const { return (FirstMonth + place) % 12; }
  // The place of a year and month (0 to 11), or -1 when the run does not hold it.
  constexpr std::int32_t PlaceOf(std::int32_t year, std::int32_t month) const {
    const std::int64_t place =
        (static_cast<std::int64_t>(year) - FirstYear) * 12 + month - FirstMonth;
    return place >= 0 && place < Count ? static_cast<std::int32_t>(place) : -1;
  }
  constexpr bool operator==(const MonthRun&) const = default;
};

// The years from first to last as a title gives them: "2027", or "2027–2028"
// (an en dash) when they differ.
inline std::string YearSpan(std::int32_t first, std::int32_t last) {
  return first == last ? std::to_string(first)
                       : std::to_string(first) + "\xE2\x80\x93" + std::to_string(last);
}

// The years of the places from first to last of a run.
inline std::string YearsOf(const MonthRun& run, std::int32_t first, std::int32_t last) {
  return YearSpan(run.YearAt(first), run.YearAt(last));
}

}  // namespace velmora
