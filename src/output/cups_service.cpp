#include "output/cups_service.h"

#include <cups/cups.h>

#include <cerrno>
#include <memory>

#include "engine/failure.h"

namespace velmora {

namespace {

constexpr int kTimeoutSeconds = 4;

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpClose>;

std::string ServerName() {
  return cupsServer() != nullptr ? cupsServer() : "localhost";
}

std::string Reason() {
  const char* reason = cupsLastErrorString();
  return reason != nullptr && *reason != '\0' ? reason : "no reason given";
}

// A connection on which every wait gives up after the timeout. Returns null
// when no server runs at all (nothing listens), and fails when one is there
// but does not answer in time.
Http Connect(bool noServerIsAFailure) {
  http_t* http = httpConnect2(ServerName().c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                              1, kTimeoutSeconds * 1000, nullptr);
  if (http == nullptr) {
    const bool absent = errno == ECONNREFUSED || errno == ENOENT;
    if (absent && !noServerIsAFailure) return nullptr;
    throw EPlatformError("The print server (" + ServerName() + ") " +
                         (absent ? "is not running" : "does not answer"));
  }
  httpSetTimeout(
      http, kTimeoutSeconds, [](http_t*, void*) { return 0; }, nullptr);
  return Http(http);
}

struct DestsFree {
  int count;
  void operator()(cups_dest_t* dests) const { cupsFreeDests(count, dests); }
};

}  // namespace

CupsQueues CupsService::List() {
  CupsQueues queues;
  Http http = Connect(false);
  if (!http) return queues;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(http.get(), &dests);
  std::unique_ptr<cups_dest_t, DestsFree> owned(dests, DestsFree{count});
  // No queues is an answer; a request that failed is not.
  if (count == 0 && cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST &&
      cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
    throw EPlatformError("The print server (" + ServerName() + ") does not answer: " + Reason());
  }
  for (int i = 0; i < count; ++i) {
    if (dests[i].instance != nullptr) continue;
    queues.Names.emplace_back(dests[i].name);
    if (dests[i].is_default) queues.DefaultName = dests[i].name;
  }
  return queues;
}

int CupsService::Submit(const CupsJob& job) {
  const std::string printer = "The printer \"" + job.Queue + "\"";
  Http http = Connect(true);
  cups_dest_t* dest = cupsGetNamedDest(http.get(), job.Queue.c_str(), nullptr);
  if (dest == nullptr) {
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ||
        cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
      throw EPlatformError(printer + " no longer exists");
    }
    throw EPlatformError(printer + " cannot be reached: " + Reason());
  }
  cupsFreeDests(1, dest);

  cups_option_t* options = nullptr;
  int count = 0;
  if (!job.Media.empty()) count = cupsAddOption("media", job.Media.c_str(), count, &options);
  if (job.Copies > 1) {
    count = cupsAddOption("copies", std::to_string(job.Copies).c_str(), count, &options);
    count = cupsAddOption("Collate", "True", count, &options);
  }
  const char* sides = !job.TwoSided   ? "one-sided"
                      : job.Landscape ? "two-sided-short-edge"
                                      : "two-sided-long-edge";
  count = cupsAddOption("sides", sides, count, &options);
  if (job.Landscape) count = cupsAddOption("landscape", "", count, &options);
  const int id = cupsPrintFile2(http.get(), job.Queue.c_str(), job.File.c_str(), job.Title.c_str(),
                                count, options);
  cupsFreeOptions(count, options);
  if (id <= 0) throw EPlatformError(printer + " did not take the job: " + Reason());
  return id;
}

CupsMedia CupsService::Media(const std::string& queue, const std::string& key) {
  Http http = Connect(true);
  cups_dest_t* dest = cupsGetNamedDest(http.get(), queue.c_str(), nullptr);
  if (dest == nullptr) throw EPlatformError("There is no printer \"" + queue + "\"");
  std::unique_ptr<cups_dest_t, DestsFree> owned(dest, DestsFree{1});
  cups_dinfo_t* info = cupsCopyDestInfo(http.get(), dest);
  if (info == nullptr) {
    throw EPlatformError("The printer \"" + queue +
                         "\" cannot be asked for its paper: " + Reason());
  }
  cups_size_t size{};
  const int found = key.empty()
                        ? cupsGetDestMediaDefault(http.get(), dest, info, 0, &size)
                        : cupsGetDestMediaByName(http.get(), dest, info, key.c_str(), 0, &size);
  cupsFreeDestInfo(info);
  if (found == 0) {
    throw EPlatformError("The printer \"" + queue + "\" has no paper \"" +
                         (key.empty() ? "default" : key) + "\"");
  }
  // Sizes come in hundredths of a millimetre.
  const auto points = [](int hundredths) { return hundredths * 72.0 / 2540.0; };
  return {size.media,         points(size.width), points(size.length), points(size.left),
          points(size.right), points(size.top),   points(size.bottom)};
}

namespace {
CupsService* installed = nullptr;
}  // namespace

CupsService& Cups() {
  static CupsService system;
  return installed != nullptr ? *installed : system;
}

void SetCupsService(CupsService* service) {
  installed = service;
}

}  // namespace velmora
