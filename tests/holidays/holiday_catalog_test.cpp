// The built-in catalog: every file reads and evaluates, the regions and
// their names, includes merged, and the codes offered for a wrong one.
#include "holidays/holiday_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using velmora::HolidayCatalog;

const HolidayCatalog& BuiltIn() {
  return HolidayCatalog::BuiltIn();
}

TEST(HolidayCatalog, EveryRegionEvaluatesOverACentury) {
  // A date no year has (a 31 June, a Hebrew 30 Heshvan) or a rule that never
  // holds shows as a year without the holiday; this only finds what breaks.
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

  const HolidayCatalog catalog({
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
  const auto message = [](const std::vector<std::pair<std::string, std::string>>& files) {
    try {
      HolidayCatalog catalog(files);
    } catch (const velmora::HolidayDataError& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  const std::string head = "name en: X\nlanguage en\nsource s\n";
  EXPECT_EQ(message({{"X.rules", "region X\n" + head + "public 99-01 = en: Y\n"}})
                .rfind("X.rules: line 5:", 0),
            0u);
  EXPECT_NE(message({{"X.rules", "region X\n" + head + "include Y\n"}}).find("Y, which is not"),
            std::string::npos);
  EXPECT_NE(message({{"X.rules", "region X\n" + head + "include Y\n"},
                     {"Y.rules", "region Y\n" + head + "include X\n"}})
                .find("includes itself"),
            std::string::npos);
  EXPECT_NE(message({{"X.rules", "region X\n" + head + "public 01-01 id=one = en: One\n"},
                     {"X-Y.rules", "region X-Y\n" + head + "include X\nomit oen\n"}})
                .find("X-Y: omits oen, which no included region has"),
            std::string::npos);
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
