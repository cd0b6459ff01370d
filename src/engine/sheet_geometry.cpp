#include "engine/sheet_geometry.h"

#include <algorithm>

namespace velmora {

FrameSize FrameInDots(std::int32_t widthPosition, std::int32_t heightPosition, std::int32_t dpiX,
                      std::int32_t dpiY) {
  FrameSize f{};
  f.WidthProduct = (widthPosition * 625) / 10 * dpiX;
  f.HeightProduct = (heightPosition * 625) / 10 * dpiY;
  f.W = f.WidthProduct / 1000;
  f.H = f.HeightProduct / 1000;
  return f;
}

std::int32_t BorderPenWidth(std::int32_t borderIndex, std::int32_t dpiX) {
  if (borderIndex == 1) return dpiX / 50;
  if (borderIndex == 2) return dpiX / 16;
  return 0;
}

YearSheet YearOnPage(const FrameSize& f, std::int32_t pageWidth, std::int32_t pageHeight) {
  YearSheet s{};
  s.Top = (pageHeight - (4 * f.HeightProduct) / 1000) / 2;
  s.FirstRowLeft = (pageWidth - (3 * f.WidthProduct) / 1000) / 2;
  s.LaterRowLeft = (pageWidth - 3 * f.W) / 2;
  return s;
}

Point YearHeadingAt(std::int32_t pageWidth, std::int32_t blockTop, std::int32_t textWidth,
                    std::int32_t digitHeight) {
  Point p{(pageWidth - textWidth) / 2, blockTop - digitHeight};
  if (p.x < 0) p.x = 0;
  if (p.y < 0) p.y = 0;
  return p;
}

MonthSheet MonthPerPage(const FrameSize& f, std::int32_t pageWidth, std::int32_t pageHeight) {
  MonthSheet s{};
  s.Left = (pageWidth - 1 - f.W) / 2;
  s.Top = pageHeight - f.H - 1;
  s.Right = s.Left + f.W;
  s.Bottom = s.Top + f.H;
  s.ux = s.Left;
  s.uy = s.Top - f.H / 10;
  return s;
}

namespace {
// Whole inches of the printable area; a printer whose metrics could not be
// read (resolution 0) counts as less than an inch instead of stopping the
// program with a division by zero.
std::int32_t WholeInches(std::int32_t dots, std::int32_t dpi) {
  return dpi == 0 ? 0 : dots / dpi;
}

// The largest position whose size in dots, times count, stays within limit.
std::int32_t LargestFitting(std::int32_t count, std::int32_t limit, std::int32_t dpi,
                            std::int32_t extraTenths) {
  std::int32_t position = 1;
  while (position < 100000) {
    const std::int32_t dots = FrameInDots(position + 1, position + 1, dpi, dpi).W;
    if (count * dots + extraTenths * dots / 10 > limit) break;
    ++position;
  }
  return position;
}
}  // namespace

SizePositions HeldInSpinners(SizePositions size) {
  return {std::clamp(size.Width, kSmallestSize.Width, kLargestSize.Width),
          std::clamp(size.Height, kSmallestSize.Height, kLargestSize.Height)};
}

SizePositions MonthPerPageSize(std::int32_t pageWidth, std::int32_t pageHeight, std::int32_t dpiX,
                               std::int32_t dpiY) {
  return {WholeInches(pageWidth, dpiX) * 16 - 1, WholeInches(pageHeight, dpiY) * 8 - 4};
}

SizePositions FitYearOnPage(std::int32_t pageWidth, std::int32_t pageHeight, std::int32_t dpiX,
                            std::int32_t dpiY) {
  return {LargestFitting(3, pageWidth, dpiX, 0), LargestFitting(4, pageHeight, dpiY, 0)};
}

SizePositions FitMonthPerPage(std::int32_t pageWidth, std::int32_t pageHeight, std::int32_t dpiX,
                              std::int32_t dpiY) {
  return {LargestFitting(1, pageWidth - 1, dpiX, 0), LargestFitting(1, pageHeight - 1, dpiY, 1)};
}

UpperArea LayOutUpperArea(std::int32_t freeBottom, std::int32_t lineHeight, std::int32_t lines,
                          bool picture) {
  const std::int32_t gap = lineHeight / 2;
  const std::int32_t room = picture ? freeBottom / 2 : freeBottom - gap;
  const std::int32_t fit = lineHeight > 0 && room > 0 ? room / lineHeight : 0;
  const std::int32_t shown = lines < fit ? lines : fit;
  const std::int32_t listTop = freeBottom - gap - shown * lineHeight;
  return {shown > 0 ? listTop - gap : freeBottom - gap, listTop, shown};
}

Box FitPicture(const Box& area, std::int32_t width, std::int32_t height, std::int32_t pageDpi,
               std::int32_t maxDpi) {
  if (width <= 0 || height <= 0 || area.Width <= 0 || area.Height <= 0) {
    return {area.Left, area.Top, 0, 0};
  }
  // The largest size in dots: the area, and the picture's own pixels at maxDpi.
  const std::int64_t limitW = std::min<std::int64_t>(
      area.Width, static_cast<std::int64_t>(width) * pageDpi / std::max(1, maxDpi));
  const std::int64_t limitH = std::min<std::int64_t>(
      area.Height, static_cast<std::int64_t>(height) * pageDpi / std::max(1, maxDpi));
  std::int64_t w = limitW;
  std::int64_t h = w * height / width;
  if (h > limitH) {
    h = limitH;
    w = h * width / height;
  }
  return {area.Left + static_cast<std::int32_t>((area.Width - w) / 2),
          area.Top + static_cast<std::int32_t>((area.Height - h) / 2), static_cast<std::int32_t>(w),
          static_cast<std::int32_t>(h)};
}

std::int32_t PicturePixels(std::int32_t dots, std::int32_t dpi, std::int32_t pictureDpi) {
  const std::int32_t sheet = std::max(1, dpi);
  return static_cast<std::int32_t>(static_cast<std::int64_t>(dots) *
                                   std::min(std::max(1, pictureDpi), sheet) / sheet) +
         1;
}

}  // namespace velmora
