// The built-in catalog: every file reads and evaluates, the regions and
// their names, includes merged, the codes offered for a wrong one, and a
// region's rules read at its first use, once, from any thread.
#include "holidays/holiday_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

using velmora::HolidayCatalog;
using Files = std::vector<std::pair<std::string, std::string>>;

const HolidayCatalog& BuiltIn() {
  return HolidayCatalog::BuiltIn();
}

TEST(HolidayCatalog, EveryRegionEvaluatesOverACentury) {
  // A date no year has (a 31 June, a Hebrew 30 Heshvan) or a rule that never
  // holds shows as a year without the holiday; this only finds what breaks.
  // The catalog reads a region's rules at its first use only: this is what
  // finds a built-in file that does not read, or a typo in an omit.
  for (const std::string& code : BuiltIn().Codes()) {
    const velmora::RegionRules& rules = BuiltIn().Resolved(code);
    for (std::int32_t year = 1950; year <= 2050; ++year) {
      for (const velmora::Holiday& holiday : velmora::HolidaysInYear(rules, year, "en")) {
        ASSERT_EQ(holiday.Date.Year, year) << code;
        ASSERT_FALSE(holiday.Name.empty()) << code << " " << year;
      }
    }
    EXPECT_FALSE(velmora::HolidaysInYear(rules, 2027, "").empty()) << code;
  }
}

TEST(HolidayCatalog, HasTheRegionsAskedForFirst) {
  for (const char* code :
       {"DE", "DE-BY", "GB-SCT", "US", "FR", "AU-NSW", "CA-QC", "CH-ZH", "SE", "JP", "IL", "CN"}) {
    EXPECT_TRUE(BuiltIn().Has(code)) << code;
  }
}

TEST(HolidayCatalog, CountriesWithTheirSubdivisions) {
  const std::vector<velmora::RegionInfo> regions = BuiltIn().Regions("en");
  const auto germany = std::find_if(regions.begin(), regions.end(),
                                    [](const velmora::RegionInfo& r) { return r.Code == "DE"; });
  ASSERT_NE(germany, regions.end());
  EXPECT_EQ(germany->Name, "Germany");
  EXPECT_EQ(germany->Subdivisions.size(), 16u);
  EXPECT_EQ(germany->Subdivisions.front().Code, "DE-BB");
  EXPECT_EQ(BuiltIn().NameOf("DE-BY", "de"), "Bayern");
  EXPECT_EQ(BuiltIn().NameOf("DE-BY", "fr"), "Bavaria");  // English when the language has none
}

TEST(HolidayCatalog, ASubdivisionHasItsCountrysHolidaysLessItsOmits) {
  const auto names = [](const std::string& code) {
    std::vector<std::string> list;
    for (const auto& h : velmora::HolidaysInYear(BuiltIn().Resolved(code), 2027, "de")) {
      if (h.Public) list.push_back(h.Name);
    }
    return list;
  };
  const auto bavaria = names("DE-BY");
  for (const std::string& name : names("DE")) {
    EXPECT_NE(std::find(bavaria.begin(), bavaria.end(), name), bavaria.end()) << name;
  }
  EXPECT_NE(std::find(bavaria.begin(), bavaria.end(), "Fronleichnam"), bavaria.end());

  const HolidayCatalog catalog(Files{
      {"A.rules",
       "region A\nname en: A\nlanguage en\nsource s\n"
       "public 01-01 id=one = en: One\npublic 01-02 id=two = en: Two\n"},
      {"A-B.rules",
       "region A-B\nname en: B\nlanguage en\nsource s\ninclude A\nomit two\n"
       "public 01-03 = en: Three\n"},
  });
  std::vector<std::string> listed;
  for (const auto& h : velmora::HolidaysInYear(catalog.Resolved("A-B"), 2027, "en")) {
    listed.push_back(h.Name);
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"One", "Three"}));
}

TEST(HolidayCatalog, BrokenDataIsNamed) {
  const std::string head = "name en: X\nlanguage en\nsource s\n";
  struct Case {
    Files Given;
    bool WhenMade;  // else at the first use of the region
    std::string Says;
  };
  for (const Case& c : {
           Case{{{"X.rules", "region X\n" + head + "public 99-01 = en: Y\n"}},
                false,
                "X.rules: line 5:"},
           Case{{{"X.rules", "region X\nname X\nlanguage en\n"}}, true, "X.rules: line 2:"},
           Case{{{"X.rules", "region X\n" + head + "include Y\n"}}, true, "Y, which is not"},
           Case{{{"X.rules", "region X\n" + head + "include Y\n"},
                 {"Y.rules", "region Y\n" + head + "include X\n"}},
                true,
                "includes itself"},
           Case{{{"X.rules", "region X\n" + head + "public 01-01 id=one = en: One\n"},
                 {"X-Y.rules", "region X-Y\n" + head + "include X\nomit oen\n"}},
                false,
                "X-Y: omits oen, which no included region has"},
       }) {
    SCOPED_TRACE(c.Says);
    std::string message = "no error";
    bool whenMade = true;
    try {
      HolidayCatalog catalog(c.Given);
      whenMade = false;
      for (const std::string& code : catalog.Codes()) catalog.Resolved(code);
    } catch (const velmora::HolidayDataError& error) {
      message = error.what();
    }
    EXPECT_NE(message.find(c.Says), std::string::npos) << message;
    EXPECT_EQ(whenMade, c.WhenMade);
  }
}

TEST(HolidayCatalog, ABrokenRegionFailsAtEachUseAndOnlyThere) {
  const std::string head = "language en\nsource s\n";
  const HolidayCatalog catalog(Files{
      {"A.rules", "region A\nname en: A\n" + head + "public 01-01 = en: One\n"},
      {"B.rules", "region B\nname en: Bee\n" + head + "public 01-32 = en: Two\n"},
      {"C.rules", "region C\nname en: C\n" + head + "include B\n"},
  });
  EXPECT_EQ(catalog.Codes(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(catalog.NameOf("B", "en"), "Bee");
  EXPECT_EQ(catalog.Resolved("A").Holidays.size(), 1u);
  for (const char* code : {"B", "B", "C"}) {  // asked again, the same error
    SCOPED_TRACE(code);
    try {
      catalog.Resolved(code);
      ADD_FAILURE() << "resolved";
    } catch (const velmora::HolidayDataError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("B.rules: line 5:", 0), 0u) << error.what();
    }
  }
}

TEST(HolidayCatalog, RegionsResolvedFromThreadsAtOnceAreReadOnce) {
  // A catalog of its own: the built-in one may have resolved them already.
  Files files;
  for (const auto& [name, text] : velmora::BuiltInHolidayFiles()) {
    files.emplace_back(name, text);
  }
  const HolidayCatalog catalog(files);
  const std::vector<std::string> codes = catalog.Codes();
  constexpr std::size_t kThreads = 4;
  std::vector<std::vector<const velmora::RegionRules*>> seen(kThreads);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Each thread from another place in the list, so that they meet on
      // a country and on its subdivisions.
      std::vector<const velmora::RegionRules*> found(codes.size());
      for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::size_t at = (i + t * codes.size() / kThreads) % codes.size();
        found[at] = &catalog.Resolved(codes[at]);
      }
      seen[t] = found;
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    EXPECT_EQ(seen[0][i]->Code, codes[i]);
    for (std::size_t t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t][i], seen[0][i]) << codes[i];
  }
}

TEST(HolidayCatalog, TheClosestCodesToAWrongOne) {
  using Codes = std::vector<std::string>;
  EXPECT_EQ(BuiltIn().ClosestCodes("DE-BX"), (Codes{"DE-BB", "DE-BE", "DE-BW", "DE-BY"}));
  EXPECT_EQ(BuiltIn().ClosestCodes("de-by"), (Codes{"DE-BY"}));
  EXPECT_EQ(BuiltIn().ClosestCodes("GB-SCO"), (Codes{"GB-SCT"}));
  EXPECT_TRUE(BuiltIn().ClosestCodes("Atlantis").empty());
}

TEST(HolidayCatalog, RegionsMergedListADayAndNameOnce) {
  const auto merged = velmora::HolidaysOfRegions(BuiltIn(), {"DE-BY", "DE"}, 2027, "de");
  const auto alone = velmora::HolidaysInYear(BuiltIn().Resolved("DE-BY"), 2027, "de");
  EXPECT_EQ(merged, alone);
}

}  // namespace
