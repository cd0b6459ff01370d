/*
 * Checks the options that bring days the calendar supplies itself, then adds another calendar
 * system's days and the moon's phases to the spec. Options that only list things, and options
 * missing their partner, are refused with a UsageError. Region codes are only checked here; their
 * holidays are added by AddEvents.
 */
#include "compose/job_days.h"

#include "compose/job_events.h"
#include "compose/option_values.h"
#include "compose/region_holidays.h"
#include "engine/failure.h"

namespace velmora {

void AddBuiltInDays(const GivenOptions& options, CalendarSpec& spec,
                    const std::string& userLocale) {
  for (const Opt listing : {Opt::ListRegions, Opt::ListHolidays}) {
    if (options.Has(listing)) {
      throw UsageError(Flag(listing) + " prints a list, not a calendar; velmora-print answers it");
    }
  }
  if (options.Has(Opt::Observances) && !options.Has(Opt::HolidaysFor)) {
    throw UsageError("--observances goes with --holidays-for CODE");
  }
  // The result is discarded; the call is made so that a bad code throws here.
  if (options.Has(Opt::HolidaysFor)) CheckedRegionCodes(options.Values(Opt::HolidaysFor));
  if (options.Has(Opt::SecondCalendar)) {
    const std::string name = options.Value(Opt::SecondCalendar);
    const auto system = CalendarSystemNamed(name);
    if (!system) {
      throw UsageError("--second-calendar takes " + ValueAlternatives(ValueList::Calendars) +
                       ", not \"" + name + "\"");
    }
    // The locale is --locale, else the user's locale, else "en".
    const std::string locale = options.Has(Opt::Locale) ? options.Value(Opt::Locale)
                               : userLocale.empty()     ? "en"
                                                        : userLocale;
    AddOtherCalendar(spec, *system, locale);
  }
  // --southern is refused unless --moon is also given.
  if (options.Has(Opt::Southern) && !options.Has(Opt::Moon)) {
    throw UsageError("--southern goes with --moon");
  }
  if (options.Has(Opt::Moon)) {
    AddMoon(spec, SeenZone(options), options.Has(Opt::Southern));
  }
}

}  // namespace velmora
