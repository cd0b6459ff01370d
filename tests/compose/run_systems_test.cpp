// The file calls and the print service a run is given reach every file it
// writes and every request it makes: Qt's PDF, its finished copy (the
// ligatures' maps mended, a shop's boxes set) and a queue's spooled PDF.
// A failing disk given to the run fails the run, and leaves nothing behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include "compose/print_job.h"
#include "engine/failure.h"
#include "output/cups_service.h"
#include "support/failing_files.h"
#include "support/temp_folder.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;

// A print server with one queue that has no paper list; it records the jobs
// handed to it and prints nothing.
class QuietCups : public velmora::CupsService {
 public:
  velmora::CupsQueues List() override { return {{"Shop"}, "Shop", ""}; }
  int Submit(const velmora::CupsJob& job) override {
    submitted.push_back(job.Queue);
    return 1;
  }
  velmora::CupsMedia Media(const std::string&, const std::string&) override {
    ++asked;
    return {};
  }
  std::vector<std::string> submitted;
  int asked = 0;
};

struct DiskCase {
  const char* name;
  std::vector<std::pair<Opt, std::string>> options;  // the output file is added when no queue
  FailingFiles::Call call;
  int error;
  int after;
  const char* reason;
};

void PrintTo(const DiskCase& c, std::ostream* out) {
  *out << c.name;
}

class FailingDisk : public ::testing::TestWithParam<DiskCase> {};

TEST_P(FailingDisk, ReachesEveryFileTheRunWrites) {
  const DiskCase& c = GetParam();
  TempFolder folder;
  // "Staff offsite" has letters a face joins: the PDF is finished.
  folder.Write("office.ics",
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
               "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270310\r\nSUMMARY:Staff offsite\r\n"
               "END:VEVENT\r\nEND:VCALENDAR\r\n");
  GivenOptions options{{Opt::Year, {"2027"}}, {Opt::Months, {"3"}}};
  bool queue = false;
  for (const auto& [key, value] : c.options) {
    options.Set(key, key == Opt::Events ? folder.File(value) : value);
    queue = queue || key == Opt::Printer;
  }
  if (!queue) options.Set(Opt::Output, folder.File("calendar.pdf"));
  FailingFiles failing(c.call, c.error, c.after);
  QuietCups cups;
  velmora::PrintRun run;
  run.ThisYear = 2027;
  run.Warn = [](const std::string&) {};
  run.Files = &failing;
  run.Cups = &cups;
  try {
    velmora::PrintFromOptions(options, run);
    FAIL() << "the failing disk was not reached";
  } catch (const EPlatformError& failure) {
    EXPECT_NE(std::string(failure.what()).find(c.reason), std::string::npos) << failure.what();
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"office.ics"});
  EXPECT_TRUE(cups.submitted.empty());
  EXPECT_EQ(cups.asked, queue ? 1 : 0);
}

// The first file made is Qt's PDF; the second, its finished copy.
INSTANTIATE_TEST_SUITE_P(
    Run, FailingDisk,
    ::testing::Values(DiskCase{"FinishedCopyCannotBeMade",
                               {{Opt::Style, "wall"}, {Opt::Events, "office.ics"}},
                               FailingFiles::Call::MakeTemp,
                               ENOSPC,
                               1,
                               "No space left on device"},
                      DiskCase{"FinishedCopyCannotReplaceTheTarget",
                               {{Opt::Style, "wall"}, {Opt::Events, "office.ics"}},
                               FailingFiles::Call::Rename,
                               EXDEV,
                               0,
                               "Invalid cross-device link"},
                      DiskCase{"ShopBoxesCopyCannotBeMade",
                               {{Opt::Bleed, "3"}},
                               FailingFiles::Call::MakeTemp,
                               ENOSPC,
                               1,
                               "No space left on device"},
                      DiskCase{"ShopBoxesCopyCannotBeSynced",
                               {{Opt::Bleed, "3"}},
                               FailingFiles::Call::Sync,
                               EIO,
                               1,
                               "Input/output error"},
                      DiskCase{"QueuesSpooledPdfCannotBeMade",
                               {{Opt::Printer, "Shop"}},
                               FailingFiles::Call::MakeTemp,
                               ENOSPC,
                               0,
                               "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
