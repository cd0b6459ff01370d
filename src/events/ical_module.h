#pragma once
// The functions of the module that links libical (ical_module.cpp), opened by
// the first events read or time zone asked for (see modules/module_loader.h).
// ical_events.h is the contract and calls these.
//
// Threads: as ical_events.h says.
#include <cstdint>
#include <string>

#include "events/ical_events.h"
#include "modules/module_loader.h"

namespace velmora {

struct IcalModule {
  std::int32_t (*AddEvents)(RunEvents& events, const std::string& text, const std::string& name,
                            const std::string& zone);
  bool (*IsKnownTimeZone)(const std::string& zone);
};

// The module, opened on the first call.
inline const IcalModule& Ical() {
  return LoadModule<IcalModule>("ical", "velmora_ical_module");
}

}  // namespace velmora
