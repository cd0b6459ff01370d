#include "compose/job_shop.h"

#include <QPageLayout>
#include <cmath>

#include "compose/option_values.h"
#include "engine/failure.h"
#include "output/document_printer.h"
#include "output/paper.h"

namespace velmora {

namespace {

// The quarter-inch margin of a printer's page, kept by a file for a shop
// that has neither a bleed nor a safe margin.
double PrinterMarginPoints(const PrintJob& job) {
  return PointsOfMm(PaperLayout(job.Paper, job.Landscape).margins(QPageLayout::Millimeter).left());
}

bool IsPdf(const std::string& name) {
  return name.size() >= 4 && QString::fromStdString(name.substr(name.size() - 4))
                                     .compare(".pdf", Qt::CaseInsensitive) == 0;
}

}  // namespace

ShopSetup ShopFrom(const GivenOptions& options, const PrintJob& job) {
  ShopSetup shop;
  if (options.Has(Opt::Bleed)) {
    shop.BleedMm = ReadMillimetres(options.Value(Opt::Bleed), kMaxBleedMm, "--bleed");
  }
  if (options.Has(Opt::Safe)) {
    shop.SafeMm = ReadMillimetres(options.Value(Opt::Safe), 1000, "--safe");
  }
  if (options.Has(Opt::Binding)) {
    const BindingText binding = ReadBinding(options.Value(Opt::Binding));
    shop.Binding = binding.Edge;
    shop.BindingMm = binding.Millimetres;
  }
  shop.Marks = options.Has(Opt::Marks);
  shop.PictureBleed = options.Has(Opt::PictureBleed);
  shop.Saddle = ReadPagesAreSaddle(ValueOrDefault(options, Opt::Pages));
  if (!job.Queue.empty()) {
    if (options.Has(Opt::Bleed) || shop.Marks) {
      throw UsageError(Flag(options.Has(Opt::Bleed) ? Opt::Bleed : Opt::Marks) +
                       " is for a file a shop trims; printers do not trim");
    }
    for (const Opt option : {Opt::Safe, Opt::Binding, Opt::PictureBleed, Opt::Pages}) {
      if (options.Has(option)) throw UsageError(Flag(option) + " is for a file, not --printer");
    }
  }
  const std::string name = job.Output;
  if (!IsPdf(name) && job.Queue.empty()) {
    if (shop.Marks) throw UsageError("--marks is for a PDF, not \"" + name + "\"");
    if (shop.Saddle) throw UsageError("--pages saddle is for a PDF, not \"" + name + "\"");
  }
  return shop;
}

ShopPage ShopPageOf(const PrintJob& job) {
  QPageLayout paper;
  try {
    paper = PaperLayout(job.Paper, job.Landscape);
  } catch (const EPlatformError& failure) {
    throw UsageError(std::string(failure.what()) + "; give " +
                     ValueAlternatives(ValueList::Papers));
  }
  const QSizeF mm = paper.fullRect(QPageLayout::Millimeter).size();
  const std::string error = ShopSetupError(mm.width(), mm.height(), job.Shop);
  if (!error.empty()) throw UsageError(error);
  // In millimetres, as papers are defined: Qt's points are whole.
  return ShopPageFor(PointsOfMm(mm.width()), PointsOfMm(mm.height()), PrinterMarginPoints(job),
                     job.Shop);
}

QPageLayout JobPageLayout(const PrintJob& job) {
  if (job.Shop == ShopSetup{}) {
    try {
      return PaperLayout(job.Paper, job.Landscape);
    } catch (const EPlatformError& failure) {
      throw UsageError(std::string(failure.what()) + "; give " +
                       ValueAlternatives(ValueList::Papers));
    }
  }
  // The page for a shop: the paper with its bleed (and slug), drawn from
  // inside the safe margin and the binding band.
  const ShopPage page = ShopPageOf(job);
  // Qt's page is in whole points and drawn from its top: a PDF's page is
  // made a whole number of steps of whole dots, past the exact page that
  // its boxes then set, so that every margin lands on whole dots. An
  // image holds the page as near as whole points come.
  const auto steps = [](double points) { return std::ceil(points / kDotPoints) * kDotPoints; };
  const bool image = !job.Output.empty() && !IsPdf(job.Output);
  const QSizeF whole = image ? QSizeF(std::round(page.MediaWidth), std::round(page.MediaHeight))
                             : QSizeF(steps(page.MediaWidth), steps(page.MediaHeight));
  return QPageLayout(
      QPageSize(whole, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
      QMarginsF(page.Content.Left, page.Content.Top, whole.width() - page.Content.Right(),
                whole.height() - page.Content.Bottom()),
      QPageLayout::Point);
}

std::string SaddleNote(std::int32_t sheets, std::int32_t blank) {
  return "--pages saddle: " + std::to_string(blank) + " blank " + (blank == 1 ? "page" : "pages") +
         " after the " + std::to_string(sheets) + " sheets, to make " +
         std::to_string(sheets + blank);
}

std::unique_ptr<TPrinter> MakeJobPrinter(const PrintJob& job,
                                         const std::function<void(const std::string&)>& warn,
                                         FileCalls& files, CupsService& cups) {
  if (!job.Queue.empty()) {
    return MakeQueuePrinter({job.Queue, job.Paper, job.Landscape, job.Copies, job.Pages, ""}, warn,
                            files, cups);
  }
  if (!IsKnownOutputFormat(job.Output)) {
    throw UsageError("--output must end in .pdf, .png or .svg, not \"" + job.Output + "\"");
  }
  const QPageLayout layout = JobPageLayout(job);
  const std::vector<std::string> sheets = SheetFileNames(job.Spec);
  if (job.Shop == ShopSetup{})
    return MakeFilePrinter(job.Output, layout, job.Spec.PictureDpi, sheets, files);
  return MakeFilePrinter(
      job.Output, layout, job.Spec.PictureDpi, sheets, files,
      ShopSheets{ShopPageOf(job), job.Shop, SheetNames(job), [warn](int sheets, int blank) {
                   if (warn) warn(SaddleNote(sheets, blank));
                 }});
}

}  // namespace velmora
