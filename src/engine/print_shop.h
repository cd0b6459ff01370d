#pragma once
// A sheet made for a print shop, as pure functions: the paper (the trim) cut
// from a larger page that carries a bleed around it, a safe margin inside the
// trim that text and rules keep off, a binding band along one edge that
// nothing enters, and crop marks outside the bleed. Lengths are in points
// (1/72 inch) from the page's top-left corner, unless named in millimetres.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class BindingEdge { None, Top, Left };

struct ShopSetup {
  double BleedMm = 0;
  std::optional<double> SafeMm;  // none: kDefaultSafeMm with a bleed, else the printer's margin
  BindingEdge Binding = BindingEdge::None;
  double BindingMm = 0;
  bool Marks = false;
  bool PictureBleed = false;  // the wall's photo runs to the top and the sides
  bool Saddle = false;        // the pages are made a multiple of 4 for saddle stitching
  // Whether the page differs from the printer's own page at all.
  bool ChangesPage() const {
    return BleedMm > 0 || SafeMm || Binding != BindingEdge::None || Marks || PictureBleed;
  }
  bool operator==(const ShopSetup&) const = default;
};

inline constexpr double kDefaultSafeMm = 4;
inline constexpr double kHangerBindingMm = 11;  // wire-O with a hanger
inline constexpr double kMaxBleedMm = 10;
inline constexpr double kMaxBindingMm = 30;
inline constexpr double kMarkGapMm = 3;     // from the bleed's edge to a crop mark
inline constexpr double kMarkLengthMm = 5;  // a crop mark's length
// The page beyond the bleed that holds the marks: half an inch, a whole
// number of kDotPoints, so that the sheet inside stands on the same dots
// with marks or without.
inline constexpr double kSlugPoints = 36;
// A PDF page is drawn at 600 dots per inch: 3 points are 25 dots, the
// step the content's edges are kept to.
inline constexpr double kDotPoints = 3;
inline constexpr double kMinRulePoints = 0.25;

double PointsOfMm(double mm);

struct PtBox {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
  bool operator==(const PtBox&) const = default;
};

struct ShopPage {
  double MediaWidth = 0, MediaHeight = 0;  // the whole page: with marks, the slug too
  PtBox Bleed;                             // the trim and the bleed around it
  PtBox Trim;                              // the paper after cutting
  PtBox Safe;                              // the trim inside the safe margin
  PtBox Band;     // the binding band inside the trim; zero width or height for none
  PtBox Content;  // where the layout draws: the safe area out of the band, in kDotPoints
  PtBox Reach;    // where a picture that runs off may go: the bleed, out of the band
};

// The page for paper of width by height points; printerMargin (points) is
// the margin of a printer's page, kept when neither a bleed nor a safe margin
// is given.
ShopPage ShopPageFor(double paperWidth, double paperHeight, double printerMargin,
                     const ShopSetup& setup);

// Why the setup cannot be made on paper of that size (millimetres), as a
// usage error says it; "" when it can.
std::string ShopSetupError(double paperWidthMm, double paperHeightMm, const ShopSetup& setup);

// The one message for a --binding that cannot be used, whatever is wrong
// with it: the edge, the band's number, or its size (given as written).
std::string BindingRefusal(const std::string& given);

struct MarkLine {
  double X0, Y0, X1, Y1;
  bool operator==(const MarkLine&) const = default;
};
// Two lines at each corner of the trim, on the trim's edges extended,
// outside the bleed and kMarkGapMm from it. None without marks.
std::vector<MarkLine> CropMarks(const ShopPage& page, const ShopSetup& setup);

// Where the page's name stands in the slug: the left end of its baseline,
// below the bleed between the lower marks; none without marks.
std::optional<std::array<double, 2>> SlugTextAt(const ShopPage& page, const ShopSetup& setup);

// The hanger notch for the shop's die: a small triangle centred above a top
// binding band, in the bleed only, pointing at the trim. Empty without a top
// binding or a bleed.
std::vector<std::array<double, 2>> HangerNotch(const ShopPage& page, const ShopSetup& setup);

// Millimetres as a message gives them: "3", "2.5", to the hundredth.
std::string MillimetreText(double mm);

// The blank pages that make pages a multiple of 4 for saddle stitching.
int SaddleBlankPages(int pages);

// The thinnest rule a shop prints, in dots of a device of dpi dots per inch.
int MinRuleDots(int dpi);

}  // namespace velmora
