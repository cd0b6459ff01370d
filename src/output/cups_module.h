#pragma once
// The functions of the module that links libcups (cups_module.cpp), opened
// by the first request to the print server (see modules/module_loader.h).
// CupsService's own functions are the contract and call these.
//
// Threads: any thread.
#include <string>

#include "modules/module_loader.h"
#include "output/cups_service.h"

namespace velmora {

struct CupsModule {
  CupsQueues (*List)();
  int (*Submit)(const CupsJob& job);
  CupsMedia (*Media)(const std::string& queue, const std::string& key);
};

// The module, opened on the first call.
inline const CupsModule& Cups() {
  return LoadModule<CupsModule>("cups", "velmora_cups_module");
}

}  // namespace velmora
