#include "studio/sheet_render.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>

#include "compose/print_job.h"
#include "engine/picture_reader.h"
#include "output/document_printer.h"

namespace velmora {

namespace {

struct Stopped : std::exception {};

// The pictures of a drawing that may be stopped: decoding is what takes
// long, so each picture asks first.
class StoppablePictures : public PictureReader {
 public:
  StoppablePictures(const PictureReader& pictures, const std::atomic<bool>* stop)
      : pictures_(pictures), stop_(stop) {}
  PictureSize SizeOf(const std::string& path) const override { return pictures_.SizeOf(path); }
  TPicture Load(const std::string& path, int maxWidth, int maxHeight) const override {
    Check();
    return pictures_.Load(path, maxWidth, maxHeight);
  }
  TPicture LoadPart(const std::string& path, int left, int top, int width, int height,
                    int targetWidth, int targetHeight) const override {
    Check();
    return pictures_.LoadPart(path, left, top, width, height, targetWidth, targetHeight);
  }

 private:
  void Check() const {
    if (stop_ != nullptr && *stop_) throw Stopped();
  }
  const PictureReader& pictures_;
  const std::atomic<bool>* stop_;
};

// A sheet a month for month sheets, else each sheet holds the calendar.
std::vector<SheetMonth> SheetMonthsOf(const PrintJob& job, std::size_t sheets) {
  std::vector<SheetMonth> months;
  const CalendarSpec& spec = job.Spec;
  if (!spec.YearOnPage) {
    // The cover first; then each month by its place in the run.
    if (!spec.Cover.empty())
      months.push_back({0,
                        QCoreApplication::translate("velmora::SheetRender", "Cover").toStdString(),
                        spec.Cover});
    const MonthRun run = spec.Run();
    for (std::int32_t place = 0; place < run.Count; ++place) {
      const auto at = static_cast<std::size_t>(place);
      if (!spec.Months[at]) continue;
      months.push_back({place + 1, spec.Names.Titles[static_cast<std::size_t>(run.MonthAt(place))],
                        spec.Pictures[at]});
    }
  }
  if (months.size() != sheets) months.assign(sheets, {0, CalendarTitle(job), "", {}});
  return months;
}

// The trim and the band of the job's sheet drawn on layout's page.
SheetGuides GuidesOf(const PrintJob& job, const QPageLayout& layout) {
  if (job.Shop.BleedMm <= 0 && job.Shop.Binding == BindingEdge::None) return {};
  const ShopPage page = ShopPageOf(job);
  const QSizeF size = layout.fullRect(QPageLayout::Point).size();
  const auto fraction = [&size](const PtBox& box) {
    return QRectF(box.Left / size.width(), box.Top / size.height(), box.Width / size.width(),
                  box.Height / size.height());
  };
  return {fraction(page.Trim),
          page.Band.Width > 0 && page.Band.Height > 0 ? fraction(page.Band) : QRectF()};
}

// Each printed picture on its sheet, in the sheet image's pixels (origin is
// the printable area's corner on it), with what the run warned of it.
void AddDrawnPictures(const PrintJob& job, const std::vector<PrintedPicture>& printed,
                      QPoint origin, std::vector<SheetMonth>& months) {
  const CalendarSpec& spec = job.Spec;
  // Month sheets only: a sheet of many months has no one photo to frame.
  if (spec.YearOnPage) return;
  for (const PrintedPicture& picture : printed) {
    const bool cover = picture.Month == kCoverPlace;
    const auto sheet = std::find_if(months.begin(), months.end(), [&](const SheetMonth& month) {
      return cover ? &month == &months.front() && !spec.Cover.empty()
                   : month.Month == picture.Month + 1;
    });
    if (sheet == months.end()) continue;
    const Box& target = picture.Place.Target;
    DrawnPicture& drawn = sheet->Drawn;
    drawn.Area = {target.Left + origin.x(), target.Top + origin.y(), target.Width, target.Height};
    drawn.Shown = picture.Place.Source;
    drawn.Width = picture.Size.Width;
    drawn.Height = picture.Size.Height;
    // The cover's photo is cropped to its box always, the wall's unless contained.
    drawn.Framed = cover || (spec.Style == StyleKind::Wall && spec.PictureCover);
    drawn.Ppi = picture.Ppi;
    drawn.Warning = PictureWarning(job, picture);
  }
}

}  // namespace

QImage SheetThumbnail(const QImage& sheet) {
  if (std::max(sheet.width(), sheet.height()) <= kThumbnailSide) return sheet;
  return sheet.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio,
                      Qt::SmoothTransformation);
}

RenderedSheets RenderSheets(const GivenOptions& options, std::int32_t thisYear,
                            const std::string& userLocale, int dpi, const PictureReader& pictures,
                            const std::atomic<bool>* stop, int whole) {
  RenderedSheets rendered;
  rendered.Whole = whole;
  const StoppablePictures stoppable(pictures, stop);
  std::vector<QImage> sheets;
  PrintRun run;
  run.ThisYear = thisYear;
  run.UserLocale = userLocale;
  run.Warn = [&rendered](const std::string& message) { rendered.Messages.push_back(message); };
  run.SkipBrokenFiles = true;
  run.Pictures = &stoppable;
  QPoint origin;
  run.MakePrinter = [dpi, whole, &sheets, &rendered, &origin](const PrintJob& job) {
    // Crop marks stand on the file's slug, outside the sheet.
    PrintJob sheet = job;
    sheet.Shop.Marks = false;
    const QPageLayout layout = JobPageLayout(sheet);
    rendered.Guides = GuidesOf(sheet, layout);
    origin = layout.paintRectPixels(dpi).topLeft();
    return MakeSheetImagePrinter(layout, dpi, sheets, [whole](std::size_t page, QImage image) {
      return whole < 0 || page == static_cast<std::size_t>(whole) ? image : SheetThumbnail(image);
    });
  };
  std::vector<PrintedPicture> printed;
  run.Printed = [&printed](const CalendarResult& result) { printed = result.Pictures; };
  try {
    const PrintJob job = PrintFromOptions(options, run);
    rendered.Title = CalendarTitle(job);
    rendered.Months = SheetMonthsOf(job, sheets.size());
    AddDrawnPictures(job, printed, origin, rendered.Months);
    rendered.Sheets = std::move(sheets);
  } catch (const Stopped&) {
    rendered.Stopped = true;
  } catch (const std::exception& failure) {
    rendered.Messages.push_back(failure.what());
  }
  return rendered;
}

}  // namespace velmora
