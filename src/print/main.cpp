// velmora-print: the window's calendars for any year, from the command line,
// on the same drawing of sheets. Needs no display: Qt runs offscreen.
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "compose/option_values.h"
#include "engine/any_year_calendar.h"
#include "engine/failure.h"
#include "engine/month_names.h"
#include "events/ical_events.h"
#include "output/color_names.h"
#include "output/document_printer.h"
#include "output/faces.h"
#include "output/locale_names.h"
#include "output/picture.h"

namespace {

constexpr int kUsage = 2;
constexpr int kFailed = 1;

struct Options {
  QCommandLineOption year{{"y", "year"}, "The year, 1583 to 9999 (default: this year).", "N"};
  QCommandLineOption kind{{"k", "kind"},
                          "year: twelve months on one sheet (default); month: "
                          "one month per sheet.",
                          "KIND"};
  QCommandLineOption months{{"m", "months"},
                            "The months of a month calendar, such as 1,3-5 "
                            "(default: all).",
                            "LIST"};
  QCommandLineOption output{{"o", "output"},
                            "Write FILE: .pdf, .png or .svg (default: "
                            "calendar-YEAR.pdf).",
                            "FILE"};
  QCommandLineOption printer{{"P", "printer"}, "Print on the CUPS queue NAME instead.", "NAME"};
  QCommandLineOption copies{"copies", "Copies on the printer (default 1).", "N"};
  QCommandLineOption dpi{"dpi", "Dots per inch of PNG and SVG files (default 300).", "N"};
  QCommandLineOption paper{"paper",
                           "A3, A4, A5, Letter, Legal or Tabloid (default: the "
                           "locale's, or the queue's own).",
                           "NAME"};
  QCommandLineOption landscape{"landscape", "Turn the paper sideways."};
  QCommandLineOption size{"size",
                          "The frame of one month, W,H in inches in steps of 1/16, or "
                          "fit (default: as the window starts).",
                          "W,H|fit"};
  QCommandLineOption border{"border", "none, thin (default) or heavy.", "STYLE"};
  QCommandLineOption font{"font",
                          "The calendar's font (default \"MS Sans Serif,8\"; 24 points "
                          "for a month calendar).",
                          "FAMILY,SIZE"};
  QCommandLineOption color{"color", "The calendar's colour: a name or #rrggbb.", "COLOR"};
  QCommandLineOption heading{"heading", "Print the year above a year sheet."};
  QCommandLineOption headingFont{"heading-font", "The heading's font.", "FAMILY,SIZE"};
  QCommandLineOption headingColor{"heading-color", "The heading's colour.", "COLOR"};
  QCommandLineOption noYear{"no-year-in-title", "Month titles without the year."};
  QCommandLineOption locale{"locale",
                            "Month names, weekday initials and the first day of the "
                            "week of a locale, such as de_DE.",
                            "NAME"};
  QCommandLineOption monthsFile{"months-file",
                                "Month names from a file in the format of "
                                "months.txt.",
                                "FILE"};
  QCommandLineOption weekStart{"week-start", "The first column's day, such as monday.", "DAY"};
  QCommandLineOption weekNumbers{"week-numbers",
                                 "ISO 8601 week numbers before each week "
                                 "(Monday first)."};
  QCommandLineOption events{"events",
                            "Mark the days of the events of an iCalendar file (may be given more "
                            "than once); a month calendar lists them too.",
                            "FILE"};
  QCommandLineOption eventColor{"event-color", "The colour of days with events (default #d01b1b).",
                                "COLOR"};
  QCommandLineOption timezone{"timezone",
                              "See timed events in this time zone (default: the system's), such "
                              "as Europe/Berlin.",
                              "NAME"};
  QCommandLineOption pictures{"pictures",
                              "For a month calendar: the images of a folder, one a month, in name "
                              "order (or named 01 to 12).",
                              "DIR"};
  QCommandLineOption picture{"picture", "For a month calendar: one image above every month.",
                             "FILE"};
};

// Qt's notes on the way (a missing runtime folder and the like) are not the
// user's business; its errors still go to stderr.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "velmora-print: %s\n", message.toLocal8Bit().constData());
  }
}

[[noreturn]] void Stop(int code, const std::string& message) {
  std::fprintf(stderr, "velmora-print: %s\n", message.c_str());
  std::exit(code);
}

std::string Value(const QCommandLineParser& parser, const QCommandLineOption& option) {
  return parser.value(option).toStdString();
}

TColor ColorOption(const QCommandLineParser& parser, const QCommandLineOption& option) {
  const auto color = ParseColorName(Value(parser, option));
  if (!color) {
    throw velmora::UsageError("--" + option.names().last().toStdString() +
                              " takes a colour name or #rrggbb, not \"" + Value(parser, option) +
                              "\"");
  }
  return *color;
}

// The events of the files, marked on their days and listed by month.
void AddEvents(const QCommandLineParser& parser, const Options& o, velmora::CalendarSpec& spec) {
  std::string zone =
      parser.isSet(o.timezone) ? Value(parser, o.timezone) : velmora::SystemTimeZone();
  if (!velmora::IsKnownTimeZone(zone)) zone = "UTC";
  velmora::YearEvents events;
  for (const QString& file : parser.values(o.events)) {
    velmora::AddEventsFile(events, file.toStdString(), spec.Year, zone);
  }
  velmora::SortEntries(events);
  spec.EventDays = events.Marked;
  for (const auto& entry : events.Entries) {
    spec.EventLines[static_cast<std::size_t>(entry.Month)].push_back(velmora::EntryText(entry));
  }
}

// The pictures of the months printed: one file for all, or a folder's
// images, matched by their names 01 to 12 or else in name order. Every file
// is checked to be an image before anything is drawn.
void AddPictures(const QCommandLineParser& parser, const Options& o, velmora::CalendarSpec& spec) {
  if (parser.isSet(o.picture)) {
    const std::string file = Value(parser, o.picture);
    velmora::ImageFiles().SizeOf(file);
    for (std::size_t im = 0; im < 12; ++im) spec.Pictures[im] = spec.Months[im] ? file : "";
    return;
  }
  if (!parser.isSet(o.pictures)) return;
  const QDir folder(parser.value(o.pictures));
  if (!folder.exists()) {
    throw EPlatformError("Cannot read the folder \"" + Value(parser, o.pictures) + "\"");
  }
  const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name);
  bool byNumber = !files.isEmpty();
  for (const QFileInfo& file : files) {
    velmora::ImageFiles().SizeOf(file.filePath().toStdString());
    bool number = false;
    const int month = file.completeBaseName().toInt(&number);
    byNumber = byNumber && number && month >= 1 && month <= 12;
  }
  std::size_t next = 0;
  for (std::size_t im = 0; im < 12; ++im) {
    if (!spec.Months[im]) continue;
    if (byNumber) {
      for (const QFileInfo& file : files) {
        if (file.completeBaseName().toInt() == static_cast<int>(im) + 1) {
          spec.Pictures[im] = file.filePath().toStdString();
        }
      }
    } else if (next < static_cast<std::size_t>(files.size())) {
      spec.Pictures[im] = files[static_cast<qsizetype>(next++)].filePath().toStdString();
    }
  }
}

velmora::CalendarSpec SpecFrom(const QCommandLineParser& parser, const Options& o) {
  velmora::CalendarSpec spec;
  spec.Year =
      parser.isSet(o.year) ? velmora::ReadYear(Value(parser, o.year)) : QDate::currentDate().year();
  if (parser.isSet(o.kind)) spec.YearOnPage = velmora::ReadKindIsYear(Value(parser, o.kind));
  if (parser.isSet(o.months)) {
    if (spec.YearOnPage) throw velmora::UsageError("--months is for --kind month");
    spec.Months = velmora::ReadMonths(Value(parser, o.months));
  }
  if (parser.isSet(o.size)) {
    spec.Fit = Value(parser, o.size) == "fit";
    if (!spec.Fit) spec.Size = velmora::ReadSize(Value(parser, o.size));
  }
  if (parser.isSet(o.border)) spec.Border = velmora::ReadBorder(Value(parser, o.border));
  // A month per page starts, as in the window, at three times the size.
  if (!spec.YearOnPage) spec.Font.Size *= 3;
  if (parser.isSet(o.font)) {
    const auto font = velmora::ReadFont(Value(parser, o.font));
    spec.Font.Name = font.Family;
    spec.Font.Size = font.Size;
  }
  if (parser.isSet(o.color)) spec.Font.Color = ColorOption(parser, o.color);
  if (parser.isSet(o.heading)) {
    if (!spec.YearOnPage) throw velmora::UsageError("--heading is for --kind year");
    velmora::CalendarFont heading = velmora::kStartFont;
    if (parser.isSet(o.headingFont)) {
      const auto font = velmora::ReadFont(Value(parser, o.headingFont));
      heading.Name = font.Family;
      heading.Size = font.Size;
    }
    if (parser.isSet(o.headingColor)) heading.Color = ColorOption(parser, o.headingColor);
    spec.Heading = heading;
  }
  spec.YearInTitle = !parser.isSet(o.noYear);

  if (parser.isSet(o.locale)) {
    const auto calendar = LocaleCalendarFor(Value(parser, o.locale));
    if (!calendar) {
      throw velmora::UsageError("unknown locale \"" + Value(parser, o.locale) +
                                "\"; give one such as de_DE, fr_FR or ja_JP");
    }
    spec.Names.Titles = calendar->Months;
    spec.Names.SundayFirst = calendar->SundayFirst;
    spec.WeekStart = calendar->FirstDay;
  }
  if (parser.isSet(o.weekNumbers)) {
    spec.WeekNumbers = true;
    spec.WeekStart = 1;  // ISO weeks begin on Monday
  }
  if (parser.isSet(o.eventColor)) spec.EventColor = ColorOption(parser, o.eventColor);
  if ((parser.isSet(o.pictures) || parser.isSet(o.picture)) && spec.YearOnPage) {
    throw velmora::UsageError("pictures go above the months of --kind month");
  }
  if (parser.isSet(o.pictures) && parser.isSet(o.picture)) {
    throw velmora::UsageError("give either --pictures or --picture, not both");
  }
  if (parser.isSet(o.timezone) && !velmora::IsKnownTimeZone(Value(parser, o.timezone))) {
    throw velmora::UsageError("unknown time zone \"" + Value(parser, o.timezone) +
                              "\"; give one such as Europe/Berlin or America/New_York");
  }
  if (parser.isSet(o.weekStart)) {
    const std::int32_t day = velmora::ReadWeekDay(Value(parser, o.weekStart));
    if (spec.WeekNumbers && day != 1) {
      throw velmora::UsageError(
          "--week-numbers counts ISO weeks, which begin on Monday; leave "
          "out --week-start or make it monday");
    }
    spec.WeekStart = day;
  }
  return spec;
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing is shown: the drawing needs fonts, not a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  QCoreApplication::setApplicationName("velmora-print");
  QCoreApplication::setApplicationVersion(VELMORA_VERSION);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (arguments.isEmpty()) arguments << "velmora-print";

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Prints the calendars of Velmora for any year: a year on one sheet or a month per sheet, "
      "into a PDF, PNG or SVG file or on a CUPS printer.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const Options o;
  for (const auto* option :
       {&o.year,       &o.kind,      &o.months,      &o.output,       &o.printer,    &o.copies,
        &o.dpi,        &o.paper,     &o.landscape,   &o.size,         &o.border,     &o.font,
        &o.color,      &o.heading,   &o.headingFont, &o.headingColor, &o.noYear,     &o.locale,
        &o.monthsFile, &o.weekStart, &o.weekNumbers, &o.events,       &o.eventColor, &o.timezone,
        &o.pictures,   &o.picture}) {
    parser.addOption(*option);
  }
  if (!parser.parse(arguments)) {
    QString error = parser.errorText();
    if (error.endsWith('.')) error.chop(1);
    Stop(kUsage, error.toStdString() + "; see velmora-print --help");
  }
  if (parser.isSet(help)) {
    std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("velmora-print %s\n", VELMORA_VERSION);
    return 0;
  }
  if (!parser.positionalArguments().isEmpty()) {
    Stop(kUsage, "unexpected \"" + parser.positionalArguments().first().toStdString() +
                     "\"; see velmora-print --help");
  }
  if (parser.isSet(o.output) && parser.isSet(o.printer)) {
    Stop(kUsage, "give either --output or --printer, not both");
  }

  QGuiApplication application(argc, argv);
  SubstituteFaces();
  velmora::CalendarSpec spec;
  std::unique_ptr<TPrinter> printer;
  try {
    spec = SpecFrom(parser, o);
    if (parser.isSet(o.dpi)) {
      spec.PictureDpi = velmora::ReadNumber(Value(parser, o.dpi), 30, 2400, "--dpi");
    }
    const bool landscape = parser.isSet(o.landscape);
    const std::string paper = Value(parser, o.paper);
    if (parser.isSet(o.printer)) {
      const int copies = parser.isSet(o.copies)
                             ? velmora::ReadNumber(Value(parser, o.copies), 1, 999, "--copies")
                             : 1;
      printer = MakeQueuePrinter(Value(parser, o.printer), paper, landscape, copies);
    } else {
      const std::string output = parser.isSet(o.output)
                                     ? Value(parser, o.output)
                                     : "calendar-" + std::to_string(spec.Year) + ".pdf";
      if (!IsKnownOutputFormat(output)) {
        throw velmora::UsageError("--output must end in .pdf, .png or .svg, not \"" + output +
                                  "\"");
      }
      QPageLayout layout;
      try {
        layout = PaperLayout(paper, landscape);
      } catch (const EPlatformError& failure) {
        throw velmora::UsageError(std::string(failure.what()) +
                                  "; give A3, A4, A5, Letter, Legal or Tabloid");
      }
      printer = MakeFilePrinter(output, layout, spec.PictureDpi);
    }
  } catch (const velmora::UsageError& failure) {
    Stop(kUsage, failure.what());
  } catch (const std::exception& failure) {
    Stop(kFailed, failure.what());
  }

  try {
    if (parser.isSet(o.monthsFile)) {
      spec.Names =
          velmora::NamesFromLines(velmora::LoadMonthNamesFile(Value(parser, o.monthsFile)));
    }
    AddEvents(parser, o, spec);
    AddPictures(parser, o, spec);
    const velmora::ImageFiles pictures;
    const velmora::CalendarResult result = velmora::PrintCalendar(*printer, spec, &pictures);
    if (result.LinesLeftOut > 0) {
      std::fprintf(stderr, "velmora-print: %d event %s above the months and %s left out\n",
                   result.LinesLeftOut,
                   result.LinesLeftOut == 1 ? "line did not fit" : "lines did not fit",
                   result.LinesLeftOut == 1 ? "was" : "were");
    }
  } catch (const std::exception& failure) {
    Stop(kFailed, failure.what());
  }
  return 0;
}
