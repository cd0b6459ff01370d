#pragma once
// Where the frames go on a sheet, in printer dots. Pure. Sizes in whole
// thousandths of an inch, then dots; every division truncates toward zero.
#include <cstdint>

namespace velmora {

struct FrameSize {
  std::int32_t WidthProduct;   // thousandths * DotsPerInchX
  std::int32_t HeightProduct;  // thousandths * DotsPerInchY
  std::int32_t W, H;           // products div 1000
};

// From the size spinners' positions (sixteenths of an inch).
FrameSize FrameInDots(std::int32_t widthPosition, std::int32_t heightPosition, std::int32_t dpiX,
                      std::int32_t dpiY);

// Border pens: thin DotsPerInchX div 50, heavy DotsPerInchX div 16; 0 for "(none)".
std::int32_t BorderPenWidth(std::int32_t borderIndex, std::int32_t dpiX);

// Four rows of three frames centred on the printable area. The first row's
// left edge uses the exact product, the later rows three times W.
struct YearSheet {
  std::int32_t Top;
  std::int32_t FirstRowLeft;
  std::int32_t LaterRowLeft;
};
YearSheet YearOnPage(const FrameSize& frame, std::int32_t pageWidth, std::int32_t pageHeight);

// The year heading's corner: centred over the page, the height of "2" above
// the block; negative values held at 0.
struct Point {
  std::int32_t x, y;
};
Point YearHeadingAt(std::int32_t pageWidth, std::int32_t blockTop, std::int32_t textWidth,
                    std::int32_t digitHeight);

// One frame centred across the sheet and standing on its last row of dots.
struct MonthSheet {
  std::int32_t Left, Top, Right, Bottom;
  std::int32_t ux, uy;  // the month's origin: a tenth of H above the frame
};
MonthSheet MonthPerPage(const FrameSize& frame, std::int32_t pageWidth, std::int32_t pageHeight);

// A frame's size as positions of the size spinners, in sixteenths of an inch.
struct SizePositions {
  std::int32_t Width, Height;
  bool operator==(const SizePositions&) const = default;
};

// The sizes a kind starts with: 2 by 1.5 inches for a year on one page; for
// a month per page the printable width in whole inches less a sixteenth and
// half the height in whole inches less a quarter inch (a resolution of 0
// counts as less than an inch). Not yet held within the spinners' ranges.
inline constexpr SizePositions kYearOnPageSize{32, 24};
// The ranges of the Width and Height spinners.
inline constexpr SizePositions kSmallestSize{8, 12};
inline constexpr SizePositions kLargestSize{128, 160};
// A size held within those ranges, as the spinners hold a position.
SizePositions HeldInSpinners(SizePositions size);
SizePositions MonthPerPageSize(std::int32_t pageWidth, std::int32_t pageHeight, std::int32_t dpiX,
                               std::int32_t dpiY);

// The largest frame, in whole sixteenths, whose sheet fits the printable
// area: the block of 3 by 4 frames, or one frame with the month's first line
// above it (a tenth of the frame's height).
SizePositions FitYearOnPage(std::int32_t pageWidth, std::int32_t pageHeight, std::int32_t dpiX,
                            std::int32_t dpiY);
SizePositions FitMonthPerPage(std::int32_t pageWidth, std::int32_t pageHeight, std::int32_t dpiX,
                              std::int32_t dpiY);

// The free upper part of a month's sheet, above the month's first line:
// a list of lines at its foot, just above the month, and a picture above
// the list. With a picture the list takes at most half of the part.
struct UpperArea {
  std::int32_t PictureBottom;  // the picture's area runs from 0 to here
  std::int32_t ListTop;        // the first line's top
  std::int32_t LinesShown;     // the lines that fit, of those asked for
};
UpperArea LayOutUpperArea(std::int32_t freeBottom, std::int32_t lineHeight, std::int32_t lines,
                          bool picture);

// Where a picture of width by height pixels is drawn in the area: as large
// as fits with its proportions kept, centred, never cropped, and never
// larger than its pixels at maxDpi (the page has pageDpi dots per inch).
struct Box {
  std::int32_t Left, Top, Width, Height;
};
Box FitPicture(const Box& area, std::int32_t width, std::int32_t height, std::int32_t pageDpi,
               std::int32_t maxDpi);

// The pixels a picture is decoded at to cover dots of a sheet of dpi dots
// per inch: no more than the inches hold at pictureDpi, and no more than the
// dots themselves (a screen's sheet shows no more).
std::int32_t PicturePixels(std::int32_t dots, std::int32_t dpi, std::int32_t pictureDpi);

}  // namespace velmora
