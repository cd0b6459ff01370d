#include "studio/sheet_render.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <algorithm>
#include <exception>
#include <map>

#include "compose/print_job.h"
#include "engine/picture_reader.h"
#include "output/document_printer.h"
#include "studio/preview_pictures.h"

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
    // The cover first; then each month by its place in the run, with its
    // year when the run has two: a 16-month run shows two Septembers.
    if (!spec.Cover.empty())
      months.push_back({0,
                        QCoreApplication::translate("velmora::SheetRender", "Cover").toStdString(),
                        spec.Cover});
    const MonthRun run = spec.Run();
    const bool years = run.YearAt(0) != run.YearAt(run.Count - 1);
    for (std::int32_t place = 0; place < run.Count; ++place) {
      const auto at = static_cast<std::size_t>(place);
      if (!spec.Months[at]) continue;
      const std::int32_t year = run.YearAt(place), month = run.MonthAt(place);
      const std::string name = spec.Names.Titles[static_cast<std::size_t>(month)];
      months.push_back({place + 1,
                        years ? name + " " + std::to_string(year) : name,
                        spec.Pictures[at],
                        {},
                        MonthKey{year, month + 1}});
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

// The stand-in's boxes are the months' without a photo; a photo that
// failed is its sheet's problem: a month's own photo by its calendar month
// (or its place, as --picture may key it), since one that cannot be read
// is left out of the run.
void MarkPhotoPlaces(const GivenOptions& options, const std::map<std::string, std::string>& broken,
                     std::vector<SheetMonth>& months) {
  const auto problem = [](const std::string& why) {
    return QCoreApplication::translate("velmora::SheetRender",
                                       "%1. Choose another photo for this month, or fix the file "
                                       "and open the calendar again.")
        .arg(QString::fromStdString(why))
        .toStdString();
  };
  std::map<MonthKey, std::string> own;
  for (const std::string& value : options.Values(Opt::Picture)) {
    const KeyedPath keyed = KeyedPathOf(value);
    if (keyed.Key.Month > 0) own[keyed.Key] = keyed.Path;
  }
  const auto ownOf = [&own](const SheetMonth& month) {
    for (const MonthKey key : {month.Key, MonthKey{0, month.Month}}) {
      if (const auto found = own.find(key); found != own.end()) return found->second;
    }
    return std::string();
  };
  for (SheetMonth& month : months) {
    if (month.Picture == kPhotoPlace) {
      month.Picture.clear();
      month.PhotoPlace = true;
      month.Drawn.Framed = false;
      month.Drawn.Warning.clear();
    }
    const std::string file = month.Picture.empty() ? ownOf(month) : month.Picture;
    if (const auto failed = broken.find(file); failed != broken.end()) {
      month.Problem = problem(failed->second);
    }
  }
}

// dpi, or less so that the sheet of layout fits in fit (if given).
int FittingDpi(const QPageLayout& layout, int dpi, QSize fit) {
  if (fit.isEmpty()) return dpi;
  const QSizeF inches = layout.fullRect(QPageLayout::Inch).size();
  if (inches.isEmpty()) return dpi;
  const double fitting = std::min(fit.width() / inches.width(), fit.height() / inches.height());
  return std::clamp(static_cast<int>(fitting), std::min(kLeastFitDpi, dpi), dpi);
}

}  // namespace

QImage SheetThumbnail(const QImage& sheet) {
  if (std::max(sheet.width(), sheet.height()) <= kThumbnailSide) return sheet;
  return sheet.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio,
                      Qt::SmoothTransformation);
}

RenderedSheets RenderSheets(const GivenOptions& options, std::int32_t thisYear,
                            const std::string& userLocale, int dpi, const PictureReader& pictures,
                            const std::atomic<bool>* stop, int whole, bool photoPlaces, QSize fit) {
  RenderedSheets rendered;
  rendered.Whole = whole;
  const PreviewPictures preview(pictures);
  const StoppablePictures stoppable(preview, stop);
  std::vector<QImage> sheets;
  PrintRun run;
  run.ThisYear = thisYear;
  run.UserLocale = userLocale;
  run.Warn = [&rendered](const std::string& message) { rendered.Messages.push_back(message); };
  run.SkipBrokenFiles = true;
  run.Pictures = &stoppable;
  QPoint origin;
  run.MakePrinter = [dpi, whole, fit, &sheets, &rendered, &origin](const PrintJob& job) {
    // Crop marks stand on the file's slug, outside the sheet.
    PrintJob sheet = job;
    sheet.Shop.Marks = false;
    const QPageLayout layout = JobPageLayout(sheet);
    rendered.Guides = GuidesOf(sheet, layout);
    rendered.Dpi = FittingDpi(layout, dpi, fit);
    origin = layout.paintRectPixels(rendered.Dpi).topLeft();
    return MakeSheetImagePrinter(
        layout, rendered.Dpi, sheets, [whole](std::size_t page, QImage image) {
          return whole < 0 || page == static_cast<std::size_t>(whole) ? image
                                                                      : SheetThumbnail(image);
        });
  };
  std::vector<PrintedPicture> printed;
  run.Printed = [&printed](const CalendarResult& result) { printed = result.Pictures; };
  try {
    const PrintJob job = PrintFromOptions(
        photoPlaces ? WithPhotoPlaces(options, thisYear, userLocale, stoppable) : options, run);
    rendered.Title = CalendarTitle(job);
    rendered.Months = SheetMonthsOf(job, sheets.size());
    AddDrawnPictures(job, printed, origin, rendered.Months);
    MarkPhotoPlaces(options, preview.Broken(), rendered.Months);
    // A photo that failed to decode was drawn as a box: it is told here.
    for (const auto& [file, why] : preview.Broken()) {
      if (std::find(rendered.Messages.begin(), rendered.Messages.end(), why) ==
          rendered.Messages.end()) {
        rendered.Messages.push_back(why);
      }
    }
    rendered.Sheets = std::move(sheets);
  } catch (const Stopped&) {
    rendered.Stopped = true;
  } catch (const std::exception& failure) {
    rendered.Messages.push_back(failure.what());
  }
  return rendered;
}

}  // namespace velmora
