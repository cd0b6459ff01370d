/*
 * Turns Unix seconds of Universal Time into Julian Ephemeris Days and back by adding or removing
 * ΔT. It evaluates Meeus's series for the sun's apparent longitude and for the moments of the
 * moon's principal phases. SunLongitudeAt and SunReachesLongitude both go through SunLongitude,
 * the second stepping toward a wanted longitude. MoonPhasesBetween walks lunation numbers and asks
 * PhaseJde for each quarter, and DayInZone and MoonPhaseDays then place those moments on local
 * civil days through ICU's zone offsets. No state is kept between calls, and each zone lookup
 * builds its own ICU TimeZone.
 */
#include "holidays/astronomy.h"

#include <unicode/timezone.h>

#include <cmath>
#include <memory>

namespace velmora {

namespace {

constexpr double kUnixEpochJd = 2440587.5;
constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) {
  return degrees * kPi / 180.0;
}

// std::fmod keeps the sign of its first argument, so a negative remainder is lifted by one turn:
// -30 gives 330 and 720 gives 0, and the result lies in [0, 360).
double Normalized(double degrees) {
  double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360.0 : d;
}

// Terrestrial Time less Universal Time, in seconds: the polynomials of
// Espenak and Meeus (NASA's eclipse pages), enough for calendar days.
double DeltaT(double year) {
  // Year 2025 takes this branch: t = 25 gives 62.92 + 8.054 + 3.493, about 74.47 seconds.
  if (year >= 2005 && year < 2050) {
    const double t = year - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  if (year >= 1986 && year < 2005) {
    const double t = year - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
           0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
  }
  // Outside 1986 to 2050 the long-term parabola in centuries from 1820 applies. From 2050 to 2150
  // a linear term is taken off that shrinks to zero at 2150, so the two pieces meet there.
  const double u = (year - 1820) / 100;
  if (year >= 2050 && year < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - year);
  return -20 + 32 * u * u;
}

// This undoes the step in SunLongitudeAt. The year used for ΔT is estimated from the ephemeris
// moment itself, which is off by about a minute, too little to move the polynomial.
double SecondsOfJde(double jde) {
  const double seconds = (jde - kUnixEpochJd) * 86400.0;
  const double year = 1970 + seconds / (365.2425 * 86400.0);
  return seconds - DeltaT(year);
}

// The sun's apparent longitude at a Julian Ephemeris Day (Meeus, ch. 25).
double SunLongitude(double jde) {
  // t counts Julian centuries from 2451545.0, the J2000.0 epoch. l0 is the sun's mean longitude, m
  // its mean anomaly and c the equation of the centre; the constant 0.00569 and the omega term
  // turn the true longitude into the apparent one.
  const double t = (jde - 2451545.0) / 36525.0;
  const double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
  const double m = Radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t);
  const double c = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                   (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
  const double omega = Radians(125.04 - 1934.136 * t);
  return Normalized(l0 + c - 0.00569 - 0.00478 * std::sin(omega));
}

// The moment of a phase (Meeus, ch. 49) for k, a whole number of lunations
// since the new moon of 2000-01-06 plus 0, 0.25, 0.5 or 0.75.
double PhaseJde(double k, MoonPhase phase) {
  // t is in centuries, 1236.85 lunations making one; jde is the mean phase, and the periodic terms
  // gathered in c are added to it at the end.
  const double t = k / 1236.85;
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  double jde =
      2451550.09766 + 29.530588861 * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
  // e corrects the terms in the sun's mean anomaly m for the Earth's changing eccentricity,
  // squared where the argument holds 2m; mp, f and om are the moon's mean anomaly, argument of
  // latitude and node longitude.
  const double e = 1 - 0.002516 * t - 0.0000074 * t2;
  const double m = Radians(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
  const double mp =
      Radians(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
  const double f =
      Radians(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
  const double om = Radians(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);
  using std::cos;
  using std::sin;
  double c = 0;
  // New and full moons share one series with slightly different leading coefficients; the quarters
  // take their own series in the other branch.
  if (phase == MoonPhase::New || phase == MoonPhase::Full) {
    const bool isNew = phase == MoonPhase::New;
    c += (isNew ? -0.40720 : -0.40614) * sin(mp);
    c += (isNew ? 0.17241 : 0.17302) * e * sin(m);
    c += (isNew ? 0.01608 : 0.01614) * sin(2 * mp);
    c += (isNew ? 0.01039 : 0.01043) * sin(2 * f);
    c += (isNew ? 0.00739 : 0.00734) * e * sin(mp - m);
    c += (isNew ? -0.00514 : -0.00515) * e * sin(mp + m);
    c += (isNew ? 0.00208 : 0.00209) * e * e * sin(2 * m);
    c += -0.00111 * sin(mp - 2 * f) - 0.00057 * sin(mp + 2 * f) + 0.00056 * e * sin(2 * mp + m) -
         0.00042 * sin(3 * mp) + 0.00042 * e * sin(m + 2 * f) + 0.00038 * e * sin(m - 2 * f) -
         0.00024 * e * sin(2 * mp - m) - 0.00017 * sin(om) - 0.00007 * sin(mp + 2 * m) +
         0.00004 * sin(2 * mp - 2 * f) + 0.00004 * sin(3 * m) + 0.00003 * sin(mp + m - 2 * f) +
         0.00003 * sin(2 * mp + 2 * f) - 0.00003 * sin(mp + m + 2 * f) +
         0.00003 * sin(mp - m + 2 * f) - 0.00002 * sin(mp - m - 2 * f) - 0.00002 * sin(3 * mp + m) +
         0.00002 * sin(4 * mp);
  } else {
    c += -0.62801 * sin(mp) + 0.17172 * e * sin(m) - 0.01183 * e * sin(mp + m) +
         0.00862 * sin(2 * mp) + 0.00804 * sin(2 * f) + 0.00454 * e * sin(mp - m) +
         0.00204 * e * e * sin(2 * m) - 0.00180 * sin(mp - 2 * f) - 0.00070 * sin(mp + 2 * f) -
         0.00040 * sin(3 * mp) - 0.00034 * e * sin(2 * mp - m) + 0.00032 * e * sin(m + 2 * f) +
         0.00032 * e * sin(m - 2 * f) - 0.00028 * e * e * sin(mp + 2 * m) +
         0.00027 * e * sin(2 * mp + m) - 0.00017 * sin(om) - 0.00005 * sin(mp - m - 2 * f) +
         0.00004 * sin(2 * mp + 2 * f) - 0.00004 * sin(mp + m + 2 * f) + 0.00004 * sin(mp - 2 * m) +
         0.00003 * sin(mp + m - 2 * f) + 0.00003 * sin(3 * m) + 0.00002 * sin(2 * mp - 2 * f) +
         0.00002 * sin(mp - m + 2 * f) - 0.00002 * sin(3 * mp + m);
    const double w = 0.00306 - 0.00038 * e * cos(m) + 0.00026 * cos(mp) - 0.00002 * cos(mp - m) +
                     0.00002 * cos(mp + m) + 0.00002 * cos(2 * f);
    // w is added for FirstQuarter and subtracted otherwise, which in this branch means
    // LastQuarter.
    c += phase == MoonPhase::FirstQuarter ? w : -w;
  }
  // The planetary arguments, common to all phases.
  static constexpr double kA[14][3] = {
      {299.77, 0.107408, 0.000325},  {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
      {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
      {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
      {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
      {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023}};
  for (int i = 0; i < 14; ++i) {
    double argument = kA[i][0] + kA[i][1] * k;
    // Only the first planetary argument carries a term in t squared.
    if (i == 0) argument -= 0.009173 * t2;
    c += kA[i][2] * sin(Radians(argument));
  }
  return jde + c;
}

}  // namespace

double SunLongitudeAt(double seconds) {
  const double year = 1970 + seconds / (365.2425 * 86400.0);
  // ΔT is added to go from UT to the ephemeris time SunLongitude expects, then seconds become days
  // past the epoch's Julian Day.
  return SunLongitude((seconds + DeltaT(year)) / 86400.0 + kUnixEpochJd);
}

double SunReachesLongitude(std::int32_t year, double degrees) {
  // Start from the mean date of that longitude, then Newton's steps on the
  // sun's mean motion.
  const double march = DaysFromCivil({year, 3, 20}) + kUnixEpochJd;
  // The first guess is 0h on March 20 plus the longitude's share of a tropical year: 270 degrees
  // gives about 273.9 days, near December 19.
  double jde = march + Normalized(degrees) * 365.2422 / 360.0;
  for (int step = 0; step < 8; ++step) {
    // The gap is wrapped into [-180, 180) so that a step near 0 degrees goes the short way. Aiming
    // at 0 with the sun at 359.9 gives +0.1, not -359.9, and a degree of gap moves the guess by
    // about a day.
    double difference = Normalized(degrees - SunLongitude(jde) + 180.0) - 180.0;
    jde += difference * 365.2422 / 360.0;
    // There are at most eight steps. The test comes after the step, so the last correction is
    // always applied, and after eight steps the loop ends whatever gap remains.
    if (std::fabs(difference) < 1e-7) break;
  }
  return SecondsOfJde(jde);
}

std::vector<PhaseMoment> MoonPhasesBetween(double fromSeconds, double toSeconds) {
  std::vector<PhaseMoment> phases;
  const double fromJd = fromSeconds / 86400.0 + kUnixEpochJd;
  // k starts one lunation before the one holding fromJd, counted from the new moon at JDE
  // 2451550.09766, so no phase just after from is skipped; earlier ones are filtered out below.
  const double first = std::floor((fromJd - 2451550.09766) / 29.530588861) - 1;
  for (double k = first;; k += 1) {
    bool past = false;
    for (int quarter = 0; quarter < 4; ++quarter) {
      // The quarter index follows the enum's order, New, FirstQuarter, Full, LastQuarter, each a
      // quarter lunation later than the one before.
      const auto phase = static_cast<MoonPhase>(quarter);
      const double seconds = SecondsOfJde(PhaseJde(k + quarter * 0.25, phase));
      if (seconds > toSeconds) {
        past = true;
        break;
      }
      if (seconds >= fromSeconds) phases.push_back({phase, seconds});
    }
    if (past) break;
  }
  return phases;
}

CivilDate DayAtOffset(double seconds, std::int32_t offsetMinutes) {
  // floor rather than truncation keeps moments before the epoch on the right day: -1 second at
  // offset 0 gives day -1, 1969-12-31.
  return CivilFromDays(
      static_cast<std::int64_t>(std::floor((seconds + offsetMinutes * 60.0) / 86400.0)));
}

CivilDate DayInZone(double seconds, const std::string& zone) {
  std::unique_ptr<icu::TimeZone> tz(
      icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
  int32_t raw = 0, dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  // With local set to false, ICU reads the milliseconds as UTC and returns raw and summer-time
  // offsets in milliseconds. Their sum over 60000 is the offset in minutes, and it is 0 when ICU
  // reports a failure.
  tz->getOffset(seconds * 1000.0, false, raw, dst, status);
  if (U_FAILURE(status)) raw = dst = 0;
  return DayAtOffset(seconds, (raw + dst) / 60000);
}

std::vector<PhaseDay> MoonPhaseDays(std::int32_t year, const std::string& zone) {
  std::unique_ptr<icu::TimeZone> tz(
      icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
  // A day either side: the zone's offset is at most 14 hours.
  const double from = (DaysFromCivil({year, 1, 1}) - 1) * 86400.0;
  const double to = (DaysFromCivil({year + 1, 1, 1}) + 1) * 86400.0;
  std::vector<PhaseDay> days;
  for (const PhaseMoment& moment : MoonPhasesBetween(from, to)) {
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // Each moment is looked up at its own instant, so a phase in summer gets the summer offset.
    tz->getOffset(moment.Seconds * 1000.0, false, raw, dst, status);
    if (U_FAILURE(status)) raw = dst = 0;
    const CivilDate date = DayAtOffset(moment.Seconds, (raw + dst) / 60000);
    // This keeps only the days that land inside the year locally. A full moon at 23:30 UT on
    // December 31 of the year before, in a zone one hour ahead, falls on January 1 and is kept.
    if (date.Year == year) days.push_back({date, moment.Phase});
  }
  return days;
}

std::string PhaseMark(MoonPhase phase, bool southern) {
  switch (phase) {
    case MoonPhase::New:
      return "\u25CF";
    case MoonPhase::Full:
      return "\u25CB";
    case MoonPhase::FirstQuarter:
      return southern ? "\u25D1" : "\u25D0";
    case MoonPhase::LastQuarter:
      return southern ? "\u25D0" : "\u25D1";
  }
  // Reached only for a value outside the four enumerators; the mark is then empty.
  return {};
}

}  // namespace velmora
