// Velmora Studio's settings and velmora-print's options: what each setting
// becomes, what a style leaves out, and which remembered values are taken.
#include "studio/studio_settings.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <clocale>
#include <functional>
#include <map>

#include "compose/print_job.h"
#include "output/picture.h"

namespace {

using velmora::GivenOptions;
using velmora::MonthKey;
using velmora::Opt;
using velmora::StudioSettings;

// A month of 2027, as the Studio keys photos.
constexpr MonthKey M(int month) {
  return {2027, month};
}

struct MappingCase {
  const char* name;
  std::function<void(StudioSettings&)> set;
  GivenOptions expected;  // beside the year, which every case has
};

void PrintTo(const MappingCase& c, std::ostream* out) {
  *out << c.name;
}

class Mapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(Mapping, GivesTheOptionsOfTheSettings) {
  StudioSettings settings;
  settings.SetYear(2027);
  GetParam().set(settings);
  GivenOptions expected = GetParam().expected;
  expected.Set(Opt::Year, "2027");
  EXPECT_EQ(velmora::OptionsFrom(settings), expected);
  // Shown again, the options give the same settings back.
  EXPECT_EQ(velmora::OptionsFrom(velmora::SettingsFrom(expected, 1999)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Mapping,
    ::testing::Values(
        MappingCase{"classic year sheet", [](StudioSettings&) {}, {{Opt::Kind, {"year"}}}},
        MappingCase{"classic months with font and colour",
                    [](StudioSettings& s) {
                      s.Set(Opt::Kind, "month");
                      s.Set(Opt::Months, "3,5");
                      s.Set(Opt::Font, "DejaVu Sans,20");
                      s.Set(Opt::Color, "#112233");
                    },
                    {{Opt::Kind, {"month"}},
                     {Opt::Months, {"3,5"}},
                     {Opt::Font, {"DejaVu Sans,20"}},
                     {Opt::Color, {"#112233"}}}},
        MappingCase{"the wall leaves out the classic frame's kind, colour and font size",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "wall");
                      s.Set(Opt::Font, "DejaVu Serif,20");
                      s.Set(Opt::Color, "#112233");
                      s.Set(Opt::Pictures, "/photos");
                      s.SetOn(Opt::Landscape, true);
                    },
                    {{Opt::Style, {"wall"}},
                     {Opt::Landscape, {""}},
                     {Opt::Font, {"DejaVu Serif"}},
                     {Opt::Pictures, {"/photos"}}}},
        MappingCase{"the planner has no months, pictures or turned paper",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "planner");
                      s.Set(Opt::Months, "3");
                      s.Set(Opt::Pictures, "/photos");
                      s.SetOn(Opt::Landscape, true);
                      s.SetList(Opt::Holidays, {"a.ics", "b.ics"});
                    },
                    {{Opt::Style, {"planner"}}, {Opt::Holidays, {"a.ics", "b.ics"}}}},
        MappingCase{
            "months' own photos, in month order",
            [](StudioSettings& s) {
              s.Set(Opt::Style, "wall");
              s.MonthPictures = {{M(11), "/p/x.jpg"}, {M(3), "/p/dog 1.jpg"}};
            },
            {{Opt::Style, {"wall"}}, {Opt::Picture, {"2027-03=/p/dog 1.jpg", "2027-11=/p/x.jpg"}}}},
        MappingCase{"a photo of a month the run no longer holds is kept",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "wall");
                      s.SetStartMonth(9);
                      s.Set(Opt::MonthCount, "6");
                      s.MonthPictures = {{M(3), "/p/dog.jpg"}, {{2028, 1}, "/p/snow.jpg"}};
                    },
                    {{Opt::Style, {"wall"}},
                     {Opt::Start, {"2027-09"}},
                     {Opt::MonthCount, {"6"}},
                     {Opt::Picture, {"2027-03=/p/dog.jpg", "2028-01=/p/snow.jpg"}}}},
        MappingCase{"the planner leaves out months' photos",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "planner");
                      s.MonthPictures = {{M(3), "/p/dog.jpg"}};
                    },
                    {{Opt::Style, {"planner"}}}},
        MappingCase{"a wall from September for sixteen months, with a cover and its title",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "wall");
                      s.SetStartMonth(9);
                      s.Set(Opt::MonthCount, "16");
                      s.Set(Opt::Cover, "/photos/cover.jpg");
                      s.Set(Opt::Title, "Our school year");
                    },
                    {{Opt::Style, {"wall"}},
                     {Opt::Start, {"2027-09"}},
                     {Opt::MonthCount, {"16"}},
                     {Opt::Cover, {"/photos/cover.jpg"}},
                     {Opt::Title, {"Our school year"}}}},
        MappingCase{"classic month sheets from November",
                    [](StudioSettings& s) {
                      s.Set(Opt::Kind, "month");
                      s.SetStartMonth(11);
                    },
                    {{Opt::Kind, {"month"}}, {Opt::Start, {"2027-11"}}}},
        MappingCase{"classic's year sheet has no run and no cover",
                    [](StudioSettings& s) {
                      s.SetStartMonth(9);
                      s.Set(Opt::MonthCount, "16");
                      s.Set(Opt::Cover, "/photos/cover.jpg");
                    },
                    {{Opt::Kind, {"year"}}}},
        MappingCase{"the planner takes a run but no cover; a title needs a cover",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "planner");
                      s.SetStartMonth(9);
                      s.Set(Opt::Cover, "/photos/cover.jpg");
                      s.Set(Opt::Title, "Ours");
                    },
                    {{Opt::Style, {"planner"}}, {Opt::Start, {"2027-09"}}}},
        MappingCase{"a title without a cover is left out",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "wall");
                      s.Set(Opt::Title, "Ours");
                    },
                    {{Opt::Style, {"wall"}}}},
        MappingCase{"week numbers leave the first weekday to ISO's Monday",
                    [](StudioSettings& s) {
                      s.SetOn(Opt::WeekNumbers, true);
                      s.Set(Opt::WeekStart, "sunday");
                    },
                    {{Opt::Kind, {"year"}}, {Opt::WeekNumbers, {""}}}},
        MappingCase{"regions in the order given, with observances",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "wall");
                      s.SetList(Opt::HolidaysFor, {"DE-BY", "AT", "GB-SCT"});
                      s.SetOn(Opt::Observances, true);
                    },
                    {{Opt::Style, {"wall"}},
                     {Opt::HolidaysFor, {"DE-BY", "AT", "GB-SCT"}},
                     {Opt::Observances, {""}}}},
        MappingCase{"observances without a region are left out",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "wall");
                      s.SetOn(Opt::Observances, true);
                    },
                    {{Opt::Style, {"wall"}}}},
        MappingCase{"the wall for a shop: bleed of 1/8 inch, a top binding's band, marks",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "wall");
                      s.Set(Opt::Bleed, "3.175");
                      s.Set(Opt::Safe, "5");
                      s.Set(Opt::Binding, "top:12");
                      s.SetOn(Opt::Marks, true);
                      s.SetOn(Opt::PictureBleed, true);
                      s.Set(Opt::Pages, "saddle");
                    },
                    {{Opt::Style, {"wall"}},
                     {Opt::Bleed, {"3.175"}},
                     {Opt::Safe, {"5"}},
                     {Opt::Binding, {"top:12"}},
                     {Opt::Marks, {""}},
                     {Opt::PictureBleed, {""}},
                     {Opt::Pages, {"saddle"}}}},
        MappingCase{"a binding with the usual band names its edge alone",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "planner");
                      s.Set(Opt::Binding, "left");
                    },
                    {{Opt::Style, {"planner"}}, {Opt::Binding, {"left"}}}},
        MappingCase{"the wall takes another calendar and the moon",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "wall");
                      s.Set(Opt::SecondCalendar, "hebrew");
                      s.SetOn(Opt::Moon, true);
                    },
                    {{Opt::Style, {"wall"}}, {Opt::SecondCalendar, {"hebrew"}}, {Opt::Moon, {""}}}},
        MappingCase{"the planner takes the moon, not another calendar or a photo to the edge",
                    [](StudioSettings& s) {
                      s.Set(Opt::Style, "planner");
                      s.Set(Opt::SecondCalendar, "hebrew");
                      s.SetOn(Opt::Moon, true);
                      s.SetOn(Opt::PictureBleed, true);
                      s.Set(Opt::Bleed, "3");
                    },
                    {{Opt::Style, {"planner"}}, {Opt::Moon, {""}}, {Opt::Bleed, {"3"}}}},
        MappingCase{"classic has no moon or photo to the edge; a bleed it takes",
                    [](StudioSettings& s) {
                      s.Set(Opt::Kind, "month");
                      s.Set(Opt::SecondCalendar, "persian");
                      s.SetOn(Opt::Moon, true);
                      s.SetOn(Opt::PictureBleed, true);
                      s.Set(Opt::Bleed, "2");
                      s.SetList(Opt::HolidaysFor, {"SE"});
                    },
                    {{Opt::Kind, {"month"}},
                     {Opt::SecondCalendar, {"persian"}},
                     {Opt::Bleed, {"2"}},
                     {Opt::HolidaysFor, {"SE"}}}},
        MappingCase{"classic's year sheet has no other calendar",
                    [](StudioSettings& s) { s.Set(Opt::SecondCalendar, "persian"); },
                    {{Opt::Kind, {"year"}}}}));

// The kind greyed beside a designed style is the one it prints.
TEST(Mapping, TheKindShownIsTheStylesOwn) {
  const struct {
    GivenOptions given;
    const char* kind;
  } cases[] = {{{{Opt::Style, {"wall"}}}, "month"},
               {{{Opt::Style, {"planner"}}, {Opt::Start, {"2027-09"}}}, "year"},
               {{{Opt::Months, {"3"}}}, "month"},
               {{}, "year"}};
  for (const auto& c : cases) {
    EXPECT_EQ(velmora::SettingsFrom(c.given, 2027).Kind(), c.kind) << c.kind;
  }
}

// The photos' framing and fit, where the style and the run take them.
INSTANTIATE_TEST_SUITE_P(
    Framing, Mapping,
    ::testing::Values(MappingCase{"the wall's photos framed, the cover's too, and shown whole",
                                  [](StudioSettings& s) {
                                    s.Set(Opt::Style, "wall");
                                    s.Set(Opt::Cover, "/p/c.jpg");
                                    s.Set(Opt::PictureFit, "contain");
                                    s.Framing[M(3)].Focus = std::array<double, 2>{0.5, 0};
                                    s.Framing[M(3)].Zoom = 1.5;
                                    s.Framing[M(12)].Focus = std::array<double, 2>{1.0 / 3, 1};
                                    s.Framing[{}].Zoom = 2;
                                  },
                                  {{Opt::Style, {"wall"}},
                                   {Opt::Cover, {"/p/c.jpg"}},
                                   {Opt::PictureFit, {"contain"}},
                                   {Opt::Focus, {"2027-03=0.5,0", "2027-12=0.3333,1"}},
                                   {Opt::Zoom, {"cover=2", "2027-03=1.5"}}}},
                      MappingCase{"a month's framing waits for the wall, a cover's for a cover",
                                  [](StudioSettings& s) {
                                    s.Set(Opt::Kind, "month");
                                    s.Set(Opt::PictureFit, "contain");
                                    s.Framing[M(3)].Zoom = 1.5;
                                    s.Framing[{}].Focus = std::array<double, 2>{0.5, 0.5};
                                  },
                                  {{Opt::Kind, {"month"}}}},
                      MappingCase{"a framing past the run's end is kept, as its photo is",
                                  [](StudioSettings& s) {
                                    s.Set(Opt::Style, "wall");
                                    s.Set(Opt::MonthCount, "6");
                                    s.Framing[M(7)].Zoom = 3;
                                    s.Framing[M(6)].Zoom = 1.25;
                                  },
                                  {{Opt::Style, {"wall"}},
                                   {Opt::MonthCount, {"6"}},
                                   {Opt::Zoom, {"2027-06=1.25", "2027-07=3"}}}}));

// Qt sets the user's locale for the whole process; in German a number has a
// decimal comma, which --focus and --zoom would read as two values.
TEST(Mapping, AFramingIsWrittenWithAPointInEveryLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "no de_DE.UTF-8 locale here (scripts/deps.sh test makes it)";
  }
  StudioSettings settings;
  settings.Set(Opt::Style, "wall");
  settings.Framing[M(3)].Focus = std::array<double, 2>{0.5, 0.25};
  settings.Framing[M(3)].Zoom = 1.21;
  const GivenOptions options = velmora::OptionsFrom(settings);
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(options.Value(Opt::Focus), "2027-03=0.5,0.25");
  EXPECT_EQ(options.Value(Opt::Zoom), "2027-03=1.21");
}

TEST(Mapping, KeepsTheOptionsThePanelHasNoSettingFor) {
  StudioSettings settings;
  settings.SetYear(2030);
  const GivenOptions options =
      velmora::OptionsFrom(settings, {{Opt::Dpi, {"150"}}, {Opt::Year, {"2027"}}});
  EXPECT_EQ(options.Value(Opt::Dpi), "150");
  EXPECT_EQ(options.Value(Opt::Year), "2030");
}

TEST(Mapping, KeepsOnePhotoForEveryMonthBeforeTheMonthsOwn) {
  StudioSettings settings;
  settings.SetYear(2027);
  settings.Set(Opt::Style, "wall");
  settings.MonthPictures = {{M(2), "b.jpg"}};
  const GivenOptions options = velmora::OptionsFrom(
      settings, {{Opt::Picture, {"all.jpg", "5=old.jpg"}}, {Opt::Style, {"wall"}}});
  // The month shown in the panel no longer (5) is no longer given.
  EXPECT_EQ(options.Values(Opt::Picture), (std::vector<std::string>{"all.jpg", "2027-02=b.jpg"}));
}

TEST(Mapping, TheSouthernMoonGoesWithTheMoon) {
  StudioSettings settings;
  settings.SetYear(2027);
  settings.Set(Opt::Style, "wall");
  const GivenOptions kept = {{Opt::Southern, {""}}, {Opt::Moon, {""}}};
  EXPECT_FALSE(velmora::OptionsFrom(settings, kept).Has(Opt::Southern));
  settings.SetOn(Opt::Moon, true);
  EXPECT_TRUE(velmora::OptionsFrom(settings, kept).Has(Opt::Southern));
}

struct DefaultRegionCase {
  const char* locale;
  const char* region;
};

class DefaultRegion : public ::testing::TestWithParam<DefaultRegionCase> {};

TEST_P(DefaultRegion, IsTheLocalesCountryWhereTheCatalogHasIt) {
  const auto known = [](const std::string& code) { return code == "DE" || code == "RS"; };
  EXPECT_EQ(velmora::DefaultRegion(GetParam().locale, known), GetParam().region);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DefaultRegion,
    ::testing::Values(DefaultRegionCase{"de_DE.UTF-8", "DE"}, DefaultRegionCase{"de_DE", "DE"},
                      DefaultRegionCase{"sr_RS@latin", "RS"}, DefaultRegionCase{"de_de", "DE"},
                      DefaultRegionCase{"fr_FR.UTF-8", ""}, DefaultRegionCase{"C", ""},
                      DefaultRegionCase{"de", ""}, DefaultRegionCase{"", ""},
                      DefaultRegionCase{"de_DEU", ""}, DefaultRegionCase{"de_", ""}));

struct SwapCase {
  const char* name;
  std::map<MonthKey, std::string> before;
  MonthKey a;
  std::string fileOfA;
  MonthKey b;
  std::string fileOfB;
  std::map<MonthKey, std::string> after;
};

void PrintTo(const SwapCase& c, std::ostream* out) {
  *out << c.name;
}

class Swap : public ::testing::TestWithParam<SwapCase> {};

TEST_P(Swap, GivesEachMonthTheOthersPhoto) {
  StudioSettings settings;
  settings.MonthPictures = GetParam().before;
  const StudioSettings swapped = velmora::WithPicturesSwapped(
      settings, GetParam().a, GetParam().fileOfA, GetParam().b, GetParam().fileOfB);
  EXPECT_EQ(swapped.MonthPictures, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Settings, Swap,
                         ::testing::Values(
                             // The files shown come from the folder: both become months' own.
                             SwapCase{"two of the folder's",
                                      {},
                                      M(1),
                                      "/f/01.jpg",
                                      M(3),
                                      "/f/03.jpg",
                                      {{M(1), "/f/03.jpg"}, {M(3), "/f/01.jpg"}}},
                             SwapCase{"a month's own with the folder's",
                                      {{M(2), "dog.jpg"}, {M(7), "sea.jpg"}},
                                      M(2),
                                      "dog.jpg",
                                      M(5),
                                      "/f/05.jpg",
                                      {{M(2), "/f/05.jpg"}, {M(5), "dog.jpg"}, {M(7), "sea.jpg"}}},
                             SwapCase{"onto a month without a photo",
                                      {{M(2), "dog.jpg"}},
                                      M(2),
                                      "dog.jpg",
                                      M(9),
                                      "",
                                      {{M(9), "dog.jpg"}}},
                             SwapCase{"a month without a photo onto one with",
                                      {{M(2), "dog.jpg"}},
                                      M(9),
                                      "",
                                      M(2),
                                      "dog.jpg",
                                      {{M(9), "dog.jpg"}}},
                             SwapCase{"a month onto itself",
                                      {{M(2), "dog.jpg"}},
                                      M(2),
                                      "dog.jpg",
                                      M(2),
                                      "dog.jpg",
                                      {{M(2), "dog.jpg"}}}));

TEST(MonthPicture, ReplacesTheMonthsPhotoAlone) {
  StudioSettings settings;
  settings.MonthPictures = {{M(3), "old.jpg"}, {M(4), "april.jpg"}};
  EXPECT_EQ(velmora::WithMonthPicture(settings, M(3), "new.png").MonthPictures,
            (std::map<MonthKey, std::string>{{M(3), "new.png"}, {M(4), "april.jpg"}}));
}

// A photo belongs to its calendar month: dropped on January to March, the
// photos and February's framing stay on those months when the run starts in
// September 2026 instead, as the composed job's sheets show; a run that no
// longer holds them keeps them in the options, and the print tells it.
TEST(MonthPicture, StaysOnItsMonthWhenTheRunMoves) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  StudioSettings settings;
  settings.SetYear(2027);
  settings.Set(Opt::Style, "wall");
  const std::map<int, std::string> files = {{1, "jan.png"}, {2, "feb.png"}, {3, "mar.png"}};
  for (const auto& [month, name] : files) {
    const QString path = folder.filePath(QString::fromStdString(name));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path));
    settings = velmora::WithMonthPicture(settings, M(month), path.toStdString());
  }
  velmora::PictureFraming top;
  top.Focus = std::array<double, 2>{0.5, 0};
  settings = velmora::WithFraming(settings, M(2), top);
  settings.SetYear(2026);
  settings.SetStartMonth(9);
  const std::map<std::string, std::string> onTheirMonths = {{"2027 \u00B7 January", "jan.png"},
                                                            {"2027 \u00B7 February", "feb.png"},
                                                            {"2027 \u00B7 March", "mar.png"}};
  const struct {
    int count;
    std::map<std::string, std::string> shown;  // sheet, photo
    std::size_t told;                          // months left out, and a framing
  } cases[] = {{12, onTheirMonths, 0}, {16, onTheirMonths, 0}, {4, {}, 4}};
  for (const auto& c : cases) {
    settings.Set(Opt::MonthCount, std::to_string(c.count));
    const GivenOptions options = velmora::OptionsFrom(settings);
    const StudioSettings again = velmora::SettingsFrom(options, 1999);
    EXPECT_EQ(again.MonthPictures, settings.MonthPictures) << c.count;
    EXPECT_EQ(again.Framing, settings.Framing) << c.count;
    velmora::PrintJob job = velmora::ComposePrintJob(options, 2027);
    const std::vector<std::string> warnings =
        velmora::ReadJobFiles(options, velmora::ImageFiles(), job.Spec);
    EXPECT_EQ(warnings.size(), c.told) << c.count;
    const std::vector<std::string> names = velmora::SheetNames(job);
    const std::vector<std::string> pictures = velmora::SheetPictures(job.Spec);
    ASSERT_EQ(names.size(), pictures.size());
    std::map<std::string, std::string> shown;
    for (std::size_t sheet = 0; sheet < names.size(); ++sheet) {
      if (pictures[sheet].empty()) continue;
      shown[names[sheet]] =
          QFileInfo(QString::fromStdString(pictures[sheet])).fileName().toStdString();
    }
    EXPECT_EQ(shown, c.shown) << c.count;
    const std::int32_t february = job.Spec.Run().PlaceOf(2027, 1);
    for (std::int32_t place = 0; place < job.Spec.Count; ++place) {
      EXPECT_EQ(job.Spec.Framing[static_cast<std::size_t>(place)],
                place == february ? top : velmora::PictureFraming{})
          << c.count << " place " << place;
    }
  }
}

// A place of the run in the options is kept as the calendar month it is.
TEST(MonthPicture, PlacesAreReadAsTheirCalendarMonths) {
  const StudioSettings settings = velmora::SettingsFrom({{Opt::Style, {"wall"}},
                                                         {Opt::Start, {"2026-09"}},
                                                         {Opt::Picture, {"5=/p/a.jpg"}},
                                                         {Opt::Focus, {"5=0.5,0"}},
                                                         {Opt::Zoom, {"2027-03=2", "cover=3"}}},
                                                        2030);
  EXPECT_EQ(settings.MonthPictures, (std::map<MonthKey, std::string>{{M(1), "/p/a.jpg"}}));
  ASSERT_EQ(settings.Framing.size(), 3u);
  EXPECT_EQ(settings.Framing.at(M(1)).Focus, (std::array<double, 2>{0.5, 0}));
  EXPECT_EQ(settings.Framing.at(M(3)).Zoom, 2);
  EXPECT_EQ(settings.Framing.at({}).Zoom, 3);
}

// A framing belongs to its photo: it goes with it when two months swap,
// stays when the same photo comes again, and a new photo starts unframed.
TEST(Framing, FollowsItsPhoto) {
  velmora::PictureFraming top, zoomed;
  top.Focus = std::array<double, 2>{0.5, 0};
  zoomed.Zoom = 2;
  StudioSettings settings;
  settings.MonthPictures = {{M(2), "dog.jpg"}, {M(5), "sea.jpg"}};
  settings.Framing = {{M(2), top}, {M(5), zoomed}, {M(8), top}};
  const auto framing = [](const StudioSettings& s) { return s.Framing; };
  using Framings = std::map<MonthKey, velmora::PictureFraming>;
  EXPECT_EQ(framing(velmora::WithPicturesSwapped(settings, M(2), "dog.jpg", M(5), "sea.jpg")),
            (Framings{{M(2), zoomed}, {M(5), top}, {M(8), top}}));
  EXPECT_EQ(framing(velmora::WithPicturesSwapped(settings, M(2), "dog.jpg", M(9), "")),
            (Framings{{M(5), zoomed}, {M(8), top}, {M(9), top}}));
  EXPECT_EQ(framing(velmora::WithMonthPicture(settings, M(2), "dog.jpg")), settings.Framing);
  EXPECT_EQ(framing(velmora::WithMonthPicture(settings, M(2), "cat.jpg")),
            (Framings{{M(5), zoomed}, {M(8), top}}));
  // Framed back to how it starts, a photo has no framing left to keep.
  EXPECT_EQ(framing(velmora::WithFraming(settings, M(8), {})),
            (Framings{{M(2), top}, {M(5), zoomed}}));
}

// Framings read back as given, and one that cannot be read left out.
TEST(Framing, ReadFromTheOptions) {
  const StudioSettings settings =
      velmora::SettingsFrom({{Opt::Style, {"wall"}},
                             {Opt::Focus, {"3=0.25,0.75", "cover=0,1", "4=2,0"}},
                             {Opt::Zoom, {"3=1.5", "5=2"}},
                             {Opt::PictureFit, {"cover"}}},
                            2027);
  ASSERT_EQ(settings.Framing.size(), 3u);
  EXPECT_EQ(settings.Framing.at(M(3)).Focus, (std::array<double, 2>{0.25, 0.75}));
  EXPECT_EQ(settings.Framing.at(M(3)).Zoom, 1.5);
  EXPECT_EQ(settings.Framing.at({}).Focus, (std::array<double, 2>{0, 1}));
  EXPECT_FALSE(settings.Framing.at(M(5)).Focus);
  EXPECT_EQ(settings.Framing.at(M(5)).Zoom, 2);
  EXPECT_EQ(settings.Text(Opt::PictureFit), "");  // filling the box is the wall's own
}

TEST(Remembered, FramingsAndTheFitTheOptionsTake) {
  const velmora::Remembered remembered = velmora::ReadRemembered(
      {"--focus", "3=0.5,0", "--focus", "3=2,0", "--zoom", "cover=1.5", "--zoom", "2=0.5",
       "--picture-fit", "contain", "--picture-fit", "stretch"});
  EXPECT_EQ(remembered.Options, (GivenOptions{{Opt::PictureFit, {"contain"}},
                                              {Opt::Focus, {"3=0.5,0"}},
                                              {Opt::Zoom, {"cover=1.5"}}}));
  ASSERT_EQ(remembered.NotTaken.size(), 3u);
  EXPECT_NE(remembered.NotTaken[0].find("--focus 3=2,0"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[1].find("--zoom 2=0.5"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[2].find("--picture-fit stretch"), std::string::npos);
}

TEST(Remembered, TakesMonthsPhotosButNotOneForEveryMonth) {
  const velmora::Remembered remembered =
      velmora::ReadRemembered({"--picture", "3=/p/dog.jpg", "--picture", "/p/all.jpg", "--picture",
                               "2027-05=/p/sea.jpg", "--picture", "2027-13=/p/no.jpg"});
  EXPECT_EQ(remembered.Options,
            (GivenOptions{{Opt::Picture, {"3=/p/dog.jpg", "2027-05=/p/sea.jpg"}}}));
  ASSERT_EQ(remembered.NotTaken.size(), 2u);
  EXPECT_NE(remembered.NotTaken[0].find("--picture /p/all.jpg"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[1].find("no month \"2027-13\""), std::string::npos)
      << remembered.NotTaken[1];
  EXPECT_EQ(velmora::SettingsFrom(remembered.Options, 2027).MonthPictures,
            (std::map<MonthKey, std::string>{{M(3), "/p/dog.jpg"}, {M(5), "/p/sea.jpg"}}));
}

TEST(Remembered, TakesWhatThePanelCanShowAndNamesTheRest) {
  const velmora::Remembered remembered = velmora::ReadRemembered(
      {"--year", "99999", "--style", "poster", "--dpi", "-5", "--colour-scheme", "dark", "--events",
       "family.ics", "--week-numbers", "--paper", "A3", "--holiday-color", "no such", "--locale"});
  EXPECT_EQ(remembered.Options,
            (GivenOptions{
                {Opt::Events, {"family.ics"}}, {Opt::WeekNumbers, {""}}, {Opt::Paper, {"A3"}}}));
  ASSERT_EQ(remembered.NotTaken.size(), 6u);
  EXPECT_NE(remembered.NotTaken[0].find("--year 99999"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[1].find("--style poster"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[2].find("--dpi -5: the panel has no setting"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[3].find("--colour-scheme"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[4].find("--holiday-color no such"), std::string::npos);
  EXPECT_EQ(remembered.NotTaken[5], "--locale has no value");
}

// Regions are taken by the look of their codes (the catalog is not read
// before the window shows); shop settings by the options' own checks.
TEST(Remembered, RegionsAndTheShop) {
  const velmora::Remembered remembered = velmora::ReadRemembered({"--holidays-for",
                                                                  "DE-BY",
                                                                  "--holidays-for",
                                                                  "us-ca",
                                                                  "--holidays-for",
                                                                  "Bavaria",
                                                                  "--observances",
                                                                  "--bleed",
                                                                  "3",
                                                                  "--bleed",
                                                                  "40",
                                                                  "--safe",
                                                                  "5",
                                                                  "--binding",
                                                                  "top:12",
                                                                  "--binding",
                                                                  "middle",
                                                                  "--pages",
                                                                  "saddle",
                                                                  "--pages",
                                                                  "many",
                                                                  "--marks",
                                                                  "--second-calendar",
                                                                  "aztec",
                                                                  "--moon"});
  EXPECT_EQ(remembered.Options, (GivenOptions{{Opt::HolidaysFor, {"DE-BY", "us-ca"}},
                                              {Opt::Observances, {""}},
                                              {Opt::Bleed, {"3"}},
                                              {Opt::Safe, {"5"}},
                                              {Opt::Binding, {"top:12"}},
                                              {Opt::Pages, {"saddle"}},
                                              {Opt::Marks, {""}},
                                              {Opt::Moon, {""}}}));
  ASSERT_EQ(remembered.NotTaken.size(), 5u);
  EXPECT_NE(remembered.NotTaken[0].find("--holidays-for Bavaria"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[1].find("--bleed 40"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[2].find("--binding middle"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[3].find("--pages many"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[4].find("--second-calendar aztec"), std::string::npos);
  const StudioSettings settings = velmora::SettingsFrom(remembered.Options, 2027);
  EXPECT_EQ(settings.List(Opt::HolidaysFor), (std::vector<std::string>{"DE-BY", "us-ca"}));
  EXPECT_EQ(settings.Text(Opt::Binding), "top:12");
}

// A remembered start gives the year and the month; a start or count the
// panel cannot show is named; months past the twelfth are places of a run.
TEST(Remembered, TheRunAndTheCover) {
  const velmora::Remembered remembered =
      velmora::ReadRemembered({"--start", "2028-02", "--count", "30", "--start", "2027-13",
                               "--cover", "c.jpg", "--title", "Ours", "--months", "14"});
  EXPECT_EQ(remembered.Options, (GivenOptions{{Opt::Months, {"14"}},
                                              {Opt::Start, {"2028-02"}},
                                              {Opt::Cover, {"c.jpg"}},
                                              {Opt::Title, {"Ours"}}}));
  ASSERT_EQ(remembered.NotTaken.size(), 2u);
  EXPECT_NE(remembered.NotTaken[0].find("--count 30"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[1].find("--start 2027-13"), std::string::npos);
  const StudioSettings settings = velmora::SettingsFrom(remembered.Options, 2031);
  EXPECT_EQ(settings.Year(), 2028);
  EXPECT_EQ(settings.StartMonth(), 2);
  EXPECT_EQ(settings.Kind(), "month");
  EXPECT_EQ(settings.Text(Opt::Cover), "c.jpg");
}

}  // namespace
