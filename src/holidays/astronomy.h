#pragma once
// The sun and the moon for the calendar, from the algorithms of Jean Meeus,
// "Astronomical Algorithms" (2nd ed., 1998): the moment the sun reaches an
// apparent longitude (equinoxes, solar terms; chapter 25, good to some
// minutes) and the moments of the moon's principal phases (chapter 49, good to
// a minute or two). Moments are Unix seconds of Universal Time. Pure
// functions; any thread.
#include <cstdint>
#include <string>
#include <vector>

#include "holidays/civil_date.h"

namespace velmora {

// The sun's apparent geocentric longitude in degrees at a moment.
double SunLongitudeAt(double seconds);

// The moment within the Gregorian year when the sun's apparent geocentric
// longitude reaches degrees (0 the March equinox, 180 the September one, 15
// the Chinese Qingming term).
double SunReachesLongitude(std::int32_t year, double degrees);

enum class MoonPhase { New, FirstQuarter, Full, LastQuarter };

struct PhaseMoment {
  MoonPhase Phase;
  double Seconds;  // Unix seconds, UT
};

// The phases whose moments fall between the two moments, in time order.
std::vector<PhaseMoment> MoonPhasesBetween(double fromSeconds, double toSeconds);

// The civil day a moment falls on at a fixed offset from UT, in minutes.
CivilDate DayAtOffset(double seconds, std::int32_t offsetMinutes);

// The civil day a moment falls on in a time zone ("Europe/Berlin", "UTC"),
// with its rules of summer time; UTC for a zone ICU does not know.
CivilDate DayInZone(double seconds, const std::string& zone);

struct PhaseDay {
  CivilDate Date;
  MoonPhase Phase;
  bool operator==(const PhaseDay&) const = default;
};

// The days of a Gregorian year that hold a principal phase of the moon in
// the zone, in order.
std::vector<PhaseDay> MoonPhaseDays(std::int32_t year, const std::string& zone);

// The mark of a phase as text: U+25CF new, U+25D0 first quarter, U+25CB
// full, U+25D1 last quarter, the black half being the shadow. In the southern
// hemisphere the lit side is the other: the quarters swap their marks.
std::string PhaseMark(MoonPhase phase, bool southern);

}  // namespace velmora
