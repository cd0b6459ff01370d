/*
 * Passes each CupsService request to the libcups module, which Cups() opens on the first call;
 * SystemCups returns one instance, made on first use.
 */
#include "output/cups_service.h"

#include "output/cups_module.h"

namespace velmora {

CupsQueues CupsService::List() {
  return Cups().List();
}

int CupsService::Submit(const CupsJob& job) {
  return Cups().Submit(job);
}

CupsMedia CupsService::Media(const std::string& queue, const std::string& key) {
  return Cups().Media(queue, key);
}

CupsService& SystemCups() {
  static CupsService system;
  return system;
}

}  // namespace velmora
