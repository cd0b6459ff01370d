// Export and Print: one delivery at a time, its outcome told once on the
// window's thread, the file written whole.
#include "studio/delivery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "output/picture.h"
#include "window_events.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;

// Builds the full path of a file inside the temporary folder, as the std::string that GivenOptions
// takes for an output.
std::string In(const QTemporaryDir& folder, const char* name) {
  return folder.filePath(name).toStdString();
}

// Lists only the files, sorted by name, so a check does not depend on the order they were written;
// an empty folder gives an empty list.
QStringList Names(const QTemporaryDir& folder) {
  return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
}

TEST(Delivery, RefusesASecondWhileBusyAndTellsTheFirstOnce) {
  QTemporaryDir folder;
  const velmora::ImageFiles pictures;
  std::vector<velmora::Delivered> told;
  velmora::Delivery delivery([&](const velmora::Delivered& d) { told.push_back(d); });
  const GivenOptions first{{Opt::Year, {"2027"}}, {Opt::Output, {In(folder, "first.pdf")}}};
  // Its year and output differ from the first's, so once it is taken it writes a file of its own.
  const GivenOptions second{{Opt::Year, {"2028"}}, {Opt::Output, {In(folder, "second.pdf")}}};
  ASSERT_TRUE(delivery.Start(first, pictures));
  EXPECT_TRUE(delivery.Busy());
  EXPECT_FALSE(delivery.Start(second, pictures));
  // RunUntil keeps processing events until the run ends, so the callback can deliver the outcome
  // on the window's thread before it is checked.
  ASSERT_TRUE(velmora::test::RunUntil([&] { return !delivery.Busy(); }));
  ASSERT_EQ(told.size(), 1u);
  // An empty Failure marks a run that succeeded.
  EXPECT_EQ(told[0].Failure, "");
  EXPECT_EQ(Names(folder), QStringList{"first.pdf"});
  // Free again: the next is taken.
  ASSERT_TRUE(delivery.Start(second, pictures));
  ASSERT_TRUE(velmora::test::RunUntil([&] { return !delivery.Busy(); }));
  EXPECT_EQ(told.size(), 2u);
  EXPECT_EQ(Names(folder), (QStringList{"first.pdf", "second.pdf"}));
}

TEST(Delivery, AFailedRunIsToldWithItsReason) {
  QTemporaryDir folder;
  const velmora::ImageFiles pictures;
  std::vector<velmora::Delivered> told;
  velmora::Delivery delivery([&](const velmora::Delivered& d) { told.push_back(d); });
  ASSERT_TRUE(delivery.Start(
      {{Opt::Year, {"2027"}}, {Opt::Output, {In(folder, "no-such-folder/c.pdf")}}}, pictures));
  ASSERT_TRUE(velmora::test::RunUntil([&] { return !delivery.Busy(); }));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].Failure.find("Cannot create file"), std::string::npos) << told[0].Failure;
}

}  // namespace
