// The module that links libcups: the print server's queues, papers and
// jobs (see cups_module.h).
#include "output/cups_module.h"

#include <cups/cups.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/failure.h"
#include "engine/input_file.h"

namespace velmora {

namespace {

constexpr int kTimeoutSeconds = 4;

std::string ServerName() {
  return cupsServer() != nullptr ? cupsServer() : "localhost";
}

// Whether a connection under way is refused within a moment.
bool RefusedSoon(int fd) {
  constexpr int kMomentMs = 500;
  pollfd waiting{fd, POLLOUT, 0};
  if (poll(&waiting, 1, kMomentMs) != 1) return false;
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == ECONNREFUSED;
}

// Whether nothing listens where the server would: its socket file is gone,
// or a connection is refused. Asked of the system itself, since libcups
// has closed its socket (and errno says EBADF) by the time it fails.
bool ServerAbsent(const std::string& server) {
  if (!server.empty() && server[0] == '/') {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    server.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool refused = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
                         (errno == ENOENT || errno == ECONNREFUSED);
    close(fd);
    return refused;
  }
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(server.c_str(), std::to_string(ippPort()).c_str(), &hints, &found) != 0) {
    return false;
  }
  bool refused = found != nullptr;
  for (addrinfo* a = found; a != nullptr && refused; a = a->ai_next) {
    const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) continue;
    // Refused, at once or within a moment (a refusal comes back after the
    // call, even from this machine); still trying is a host that does not
    // answer.
    refused = connect(fd, a->ai_addr, a->ai_addrlen) != 0 &&
              (errno == ECONNREFUSED || (errno == EINPROGRESS && RefusedSoon(fd)));
    close(fd);
  }
  freeaddrinfo(found);
  return refused;
}

// One connection to the server on which every wait gives up after the
// timeout, and which remembers that it did. Every request goes over it:
// libcups's own lookups by name open connections that wait a minute.
class Connection {
 public:
  // Null inside when no server runs at all (nothing listens); fails when one
  // is there but does not answer in time.
  explicit Connection(bool noServerIsAFailure) {
    http_ = httpConnect2(ServerName().c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         kTimeoutSeconds * 1000, nullptr);
    if (http_ == nullptr) {
      const bool absent = ServerAbsent(ServerName());
      if (absent && !noServerIsAFailure) return;
      throw EPlatformError(absent ? "No print server is running (" + ServerName() + ")" : Silent());
    }
    httpSetTimeout(http_, kTimeoutSeconds, &Connection::GiveUp, this);
  }
  ~Connection() {
    if (http_ != nullptr) httpClose(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  http_t* get() const { return http_; }
  explicit operator bool() const { return http_ != nullptr; }

  // Why the last request failed: the server's silence, or its own reason.
  std::string Reason() const {
    if (timedOut_) return "the print server (" + ServerName() + ") does not answer";
    const char* reason = cupsLastErrorString();
    return reason != nullptr && *reason != '\0' ? reason : "no reason given";
  }
  bool TimedOut() const { return timedOut_; }
  static std::string Silent() { return "The print server (" + ServerName() + ") does not answer"; }

 private:
  static int GiveUp(http_t*, void* self) {
    static_cast<Connection*>(self)->timedOut_ = true;
    return 0;
  }
  http_t* http_ = nullptr;
  bool timedOut_ = false;
};

struct DestsFree {
  int count;
  void operator()(cups_dest_t* dests) const { cupsFreeDests(count, dests); }
};
using Dest = std::unique_ptr<cups_dest_t, DestsFree>;

struct InfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Info = std::unique_ptr<cups_dinfo_t, InfoFree>;

struct IppFree {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

// The queue of that name, asked on the connection: null when the server
// has no such queue; fails when it cannot say.
Dest FindQueue(const Connection& http, const std::string& queue, const std::string& printer) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", queue.c_str());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-uri-supported");
  const std::unique_ptr<ipp_t, IppFree> response(cupsDoRequest(http.get(), request, "/"));
  if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) return Dest(nullptr, DestsFree{0});
  if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
    throw EPlatformError(printer + " cannot be reached: " + http.Reason());
  }
  cups_dest_t* dests = nullptr;
  cupsAddDest(queue.c_str(), nullptr, 0, &dests);
  dests->num_options =
      cupsAddOption("printer-uri-supported", uri, dests->num_options, &dests->options);
  return Dest(dests, DestsFree{1});
}

// The default queue the user set, whether or not it still exists: LPDEST or
// PRINTER, else the Default line of the user's lpoptions, else the
// system's, as libcups reads them.
std::string ConfiguredDefault() {
  for (const char* variable : {"LPDEST", "PRINTER"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0' && std::string(value) != "lp") return value;
  }
  const char* home = std::getenv("HOME");
  for (const std::string& path : {std::string(home != nullptr ? home : "") + "/.cups/lpoptions",
                                  std::string("/etc/cups/lpoptions")}) {
    const InputFile file = ReadInputFile(path, 1 << 20);
    std::istringstream lines(file.Bytes);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("Default ", 0) != 0) continue;
      std::string name = line.substr(8);
      name = name.substr(0, name.find_first_of("/ \t\r"));
      if (!name.empty()) return name;
    }
  }
  return "";
}

CupsQueues List() {
  CupsQueues queues;
  const Connection http(false);
  if (!http) return queues;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(http.get(), &dests);
  const Dest owned(dests, DestsFree{count});
  // No queues is an answer; a request that failed is not.
  if (count == 0 && cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST &&
      cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
    throw EPlatformError(http.TimedOut() ? Connection::Silent()
                                         : "The print server (" + ServerName() +
                                               ") does not answer: " + http.Reason());
  }
  for (int i = 0; i < count; ++i) {
    if (dests[i].instance != nullptr) continue;
    queues.Names.emplace_back(dests[i].name);
    if (dests[i].is_default) queues.DefaultName = dests[i].name;
  }
  const std::string configured = ConfiguredDefault();
  if (!configured.empty() &&
      std::find(queues.Names.begin(), queues.Names.end(), configured) == queues.Names.end()) {
    queues.MissingDefault = configured;
  }
  return queues;
}

int Submit(const CupsJob& job) {
  const std::string printer = "The printer \"" + job.Queue + "\"";
  const Connection http(true);
  const Dest dest = FindQueue(http, job.Queue, printer);
  if (!dest) throw EPlatformError(printer + " no longer exists");
  const Info info(cupsCopyDestInfo(http.get(), dest.get()));
  if (!info) throw EPlatformError(printer + " cannot be reached: " + http.Reason());

  cups_option_t* options = nullptr;
  int count = 0;
  if (!job.Media.empty()) count = cupsAddOption("media", job.Media.c_str(), count, &options);
  if (!job.Pages.empty()) count = cupsAddOption("page-ranges", job.Pages.c_str(), count, &options);
  if (job.Copies > 1) {
    count = cupsAddOption("copies", std::to_string(job.Copies).c_str(), count, &options);
    count = cupsAddOption("Collate", "True", count, &options);
  }
  const char* sides = !job.TwoSided   ? "one-sided"
                      : job.Landscape ? "two-sided-short-edge"
                                      : "two-sided-long-edge";
  count = cupsAddOption("sides", sides, count, &options);
  if (job.Landscape) count = cupsAddOption("landscape", "", count, &options);
  int id = 0;
  const ipp_status_t created =
      cupsCreateDestJob(http.get(), dest.get(), info.get(), &id, job.Title.c_str(), count, options);
  cupsFreeOptions(count, options);
  const auto refused = [&] {
    return EPlatformError(printer + " did not take the job: " + http.Reason());
  };
  if (created > IPP_STATUS_OK_CONFLICTING || id <= 0) throw refused();

  const InputFile file = ReadInputFile(job.File, std::size_t{1} << 31);
  if (!file.Problem.empty()) {
    cupsCancelDestJob(http.get(), dest.get(), id);
    throw EPlatformError("Cannot read \"" + job.File + "\": " + file.Problem);
  }
  if (cupsStartDestDocument(http.get(), dest.get(), info.get(), id, job.Title.c_str(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE ||
      cupsWriteRequestData(http.get(), file.Bytes.data(), file.Bytes.size()) !=
          HTTP_STATUS_CONTINUE ||
      cupsFinishDestDocument(http.get(), dest.get(), info.get()) > IPP_STATUS_OK_CONFLICTING) {
    const EPlatformError failure = refused();
    if (!http.TimedOut()) cupsCancelDestJob(http.get(), dest.get(), id);
    throw failure;
  }
  return id;
}

CupsMedia Media(const std::string& queue, const std::string& key) {
  const std::string printer = "The printer \"" + queue + "\"";
  const Connection http(true);
  const Dest dest = FindQueue(http, queue, printer);
  if (!dest) throw EPlatformError("There is no printer \"" + queue + "\"");
  const Info info(cupsCopyDestInfo(http.get(), dest.get()));
  if (!info) throw EPlatformError(printer + " cannot be asked for its paper: " + http.Reason());
  cups_size_t size{};
  // A paper by the name the queue lists ("iso_a4_210x297mm"), or by the
  // size of a short name ("A4", "Letter").
  int found = 0;
  if (key.empty()) {
    found = cupsGetDestMediaDefault(http.get(), dest.get(), info.get(), 0, &size);
  } else {
    found = cupsGetDestMediaByName(http.get(), dest.get(), info.get(), key.c_str(), 0, &size);
    const pwg_media_t* media = pwgMediaForPPD(key.c_str());
    if (media == nullptr) media = pwgMediaForLegacy(key.c_str());
    if (found == 0 && media != nullptr) {
      found = cupsGetDestMediaBySize(http.get(), dest.get(), info.get(), media->width,
                                     media->length, 0, &size);
    }
  }
  bool listed = true;
  if (found == 0) {
    if (http.TimedOut()) throw EPlatformError(printer + " cannot be reached: " + http.Reason());
    if (cupsGetDestMediaCount(http.get(), dest.get(), info.get(), 0) == 0) {
      return {};  // a queue with no paper list (a raw queue)
    }
    // A paper the queue does not list: its own, for the job to be fitted to.
    listed = key.empty();
    if (!listed) found = cupsGetDestMediaDefault(http.get(), dest.get(), info.get(), 0, &size);
    if (found == 0) {
      throw EPlatformError(printer + " has no paper \"" + (key.empty() ? "default" : key) + "\"");
    }
  }
  // Sizes come in hundredths of a millimetre.
  const auto points = [](int hundredths) { return hundredths * 72.0 / 2540.0; };
  return {size.media,         points(size.width), points(size.length), points(size.left),
          points(size.right), points(size.top),   points(size.bottom), listed};
}

constexpr CupsModule kModule{List, Submit, Media};

}  // namespace
}  // namespace velmora

VELMORA_MODULE_ENTRY const velmora::CupsModule* velmora_cups_module() {
  return &velmora::kModule;
}
