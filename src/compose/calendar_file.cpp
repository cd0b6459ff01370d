/*
 * Reads and writes calendar files as JSON objects keyed by the long option names, converting
 * between them and GivenOptions. On reading, each input path is made absolute against the file's
 * folder, and every path that leads out of that folder is recorded once in Outside.
 * WithCalendarFile merges a file with the options given beside it, then removes nothing but
 * refuses, unless trusted, to go on when outside paths remain in use. Writing turns paths back
 * into folder-relative ones where it can and goes through a staged file that is committed at the
 * end.
 */
#include "compose/calendar_file.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <functional>

#include "compose/option_values.h"
#include "engine/failure.h"
#include "engine/input_file.h"
#include "engine/staged_file.h"

namespace velmora {

namespace {

// Options that belong to one print of a calendar rather than to it.
bool BelongsToThePrint(Opt key) {
  // A file that trusted itself would not be asked about.
  return key == Opt::Output || key == Opt::Printer || key == Opt::Copies || key == Opt::Calendar ||
         key == Opt::CalendarTrust || key == Opt::Check;
}

// The line of the text at a byte offset, from 1.
int LineAt(const QByteArray& text, qsizetype offset) {
  offset = std::clamp<qsizetype>(offset, 0, text.size());
  // Counts the newlines before the offset: an offset in the third line has two before it, giving
  // 3.
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// A path as the option holds it, "FILE" or a month's ("3=FILE",
// "2027-03=FILE"), read relative to folder, or written relative to it. The
// month is read as the options read it: "a=b.jpg" is a file's name.
std::string MappedPath(const std::string& value, const std::function<QString(QString)>& map) {
  // Only the path part is mapped; for "3=a.jpg" the prefix "3=" is kept and "a.jpg" is passed to
  // map.
  const std::string path = KeyedPathOf(value).Path;
  // A value with no path is returned as it is, and map is not called.
  if (path.empty()) return value;
  return value.substr(0, value.size() - path.size()) +
         map(QString::fromStdString(path)).toStdString();
}

// Whether path lies in folder or below it, both with their links followed
// (a link inside may point anywhere).
bool InFolder(const QString& path, const QString& folder) {
  const auto real = [](const QString& file) {
    // canonicalFilePath is empty for a file that does not exist, so such a path is only cleaned.
    const QString canonical = QFileInfo(file).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file) : canonical;
  };
  const QString inside = real(path), top = real(folder);
  // The slash is added so that "/a/bc" is not taken to be inside "/a/b".
  return inside == top || inside.startsWith(top.endsWith('/') ? top : top + "/");
}

}  // namespace

GivenOptions WithoutPaths(const GivenOptions& options, const std::vector<std::string>& paths) {
  // Only the input options are filtered; all others are copied unchanged.
  GivenOptions kept = options;
  for (const OptionInfo& info : PrintOptions()) {
    if ((info.Kind & kInput) == 0 || !options.Has(info.Key)) continue;
    kept.Clear(info.Key);
    for (const std::string& value : options.Values(info.Key)) {
      bool names = false;
      // The identity map is used only to look at each value's path, so a kept value is added back
      // exactly as it was.
      MappedPath(value, [&](const QString& file) {
        names = std::find(paths.begin(), paths.end(), file.toStdString()) != paths.end();
        return file;
      });
      if (!names) kept.Add(info.Key, value);
    }
  }
  return kept;
}

CalendarFile ReadCalendarFile(const std::string& path) {
  const InputFile input = ReadInputFile(path, 1 << 20);
  if (!input.Problem.empty()) {
    throw EPlatformError("Cannot read the calendar file \"" + path + "\": " + input.Problem);
  }
  const QByteArray bytes = QByteArray::fromStdString(input.Bytes);
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    throw EPlatformError(path + ":" + std::to_string(LineAt(bytes, error.offset)) +
                         ": not a calendar file: " + error.errorString().toStdString());
  }
  if (!document.isObject()) {
    throw EPlatformError(path + ":1: not a calendar file: the file is no JSON object");
  }
  // Relative paths in the file are resolved against the file's own folder, not the working
  // directory.
  const QDir folder = QFileInfo(QString::fromStdString(path)).absoluteDir();
  CalendarFile calendar;
  const auto absolute = [&folder, &calendar](const QString& file) {
    const QString path = QDir::cleanPath(folder.absoluteFilePath(file));
    const std::string named = path.toStdString();
    // Records each outside path once, whichever option or month value names it.
    if (!InFolder(path, folder.absolutePath()) &&
        std::find(calendar.Outside.begin(), calendar.Outside.end(), named) ==
            calendar.Outside.end()) {
      calendar.Outside.push_back(named);
    }
    return path;
  };
  const QJsonObject object = document.object();
  // QJsonObject keeps its keys in sorted order, so warnings and errors come in key order, not file
  // order.
  for (auto item = object.begin(); item != object.end(); ++item) {
    const std::string name = item.key().toStdString();
    const auto where = [&] {
      return path + ":" +
             std::to_string(LineAt(bytes, bytes.indexOf(QByteArray("\"") + name.c_str() + "\"")));
    };
    const std::optional<Opt> key = OptionNamed(name);
    // Unknown keys and print-only keys alike are warned about and skipped, not refused.
    if (!key || BelongsToThePrint(*key)) {
      calendar.Warnings.push_back(where() + ": \"" + name + "\" is no setting of a calendar; " +
                                  "passed over");
      continue;
    }
    const OptionInfo& info = InfoOf(*key);
    const bool takesValue = *info.ValueName != '\0';
    const auto wrong = [&](const std::string& expected) {
      return EPlatformError(where() + ": \"" + name + "\" takes " + expected);
    };
    std::vector<std::string> values;
    if (!takesValue) {
      if (!item.value().isBool()) throw wrong("true or false");
      // A switch set to false adds nothing, while true adds it once with an empty value, as the
      // command line does.
      if (item.value().toBool()) values.push_back("");
    } else if ((info.Kind & kRepeats) != 0 && item.value().isArray()) {
      for (const QJsonValue& value : item.value().toArray()) {
        if (!value.isString()) throw wrong("an array of strings");
        values.push_back(value.toString().toStdString());
      }
    } else if (item.value().isString()) {
      values.push_back(item.value().toString().toStdString());
    } else {
      throw wrong((info.Kind & kRepeats) != 0 ? "a string or an array of strings" : "a string");
    }
    for (const std::string& value : values) {
      // Mapping input paths to absolute ones is also what fills Outside, through the absolute
      // lambda.
      calendar.Options.Add(*key, (info.Kind & kInput) != 0 ? MappedPath(value, absolute) : value);
    }
  }
  return calendar;
}

void WriteCalendarFile(const std::string& path, const GivenOptions& options, FileCalls& files) {
  const QDir folder = QFileInfo(QString::fromStdString(path)).absoluteDir();
  const auto relative = [&folder](const QString& file) {
    const QString inside = folder.relativeFilePath(QDir(folder).absoluteFilePath(file));
    // A path that would leave the folder by ".." is written as a cleaned absolute path instead.
    return inside.startsWith("..") ? QDir::cleanPath(folder.absoluteFilePath(file)) : inside;
  };
  QJsonObject object;
  for (const OptionInfo& info : PrintOptions()) {
    // Options that belong to a single print are left out, so a file that is written and read back
    // does not gain them.
    if (!options.Has(info.Key) || BelongsToThePrint(info.Key)) continue;
    const auto value = [&](const std::string& text) {
      return QString::fromStdString((info.Kind & kInput) != 0 ? MappedPath(text, relative) : text);
    };
    if (*info.ValueName == '\0') {
      // A switch that is set is written as true; a switch that is not set is absent rather than
      // false.
      object.insert(info.Name, true);
    } else if ((info.Kind & kRepeats) != 0) {
      QJsonArray array;
      for (const std::string& text : options.Values(info.Key)) array.append(value(text));
      object.insert(info.Name, array);
    } else {
      object.insert(info.Name, value(options.Value(info.Key)));
    }
  }
  const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
  StagedFile file(FolderOf(path), path, files);
  file.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  // The commit comes only after the whole write, so a failure partway through leaves the file
  // already at path untouched.
  file.Commit();
}

GivenOptions WithCalendarFile(const GivenOptions& given, std::vector<std::string>& warnings) {
  if (!given.Has(Opt::Calendar)) return given;
  CalendarFile calendar = ReadCalendarFile(given.Value(Opt::Calendar));
  warnings.insert(warnings.end(), calendar.Warnings.begin(), calendar.Warnings.end());
  // Worked out from the file alone, before the given options replace any, so it holds exactly the
  // file's values that stay inside its folder.
  const GivenOptions inside = WithoutPaths(calendar.Options, calendar.Outside);
  for (const OptionInfo& info : PrintOptions()) {
    if (info.Key == Opt::Calendar || !given.Has(info.Key)) continue;
    // Each option given beside the file replaces all of the file's values for it, not only some of
    // them.
    calendar.Options.Clear(info.Key);
    for (const std::string& value : given.Values(info.Key)) calendar.Options.Add(info.Key, value);
  }
  // What the file alone names outside its folder, and is still read.
  std::string named;
  for (const OptionInfo& info : PrintOptions()) {
    // Input options given beside the file are skipped, because their paths come from the caller,
    // not the file.
    if ((info.Kind & kInput) == 0 || given.Has(info.Key)) continue;
    for (const std::string& value : calendar.Options.Values(info.Key)) {
      const std::vector<std::string>& kept = inside.Values(info.Key);
      // A value missing from inside is one that names an outside path; each such path is added to
      // the list.
      if (std::find(kept.begin(), kept.end(), value) != kept.end()) continue;
      named += (named.empty() ? "" : ", ") + KeyedPathOf(value).Path;
    }
  }
  // With --calendar-trust the outside paths are used silently; the warnings still reach the
  // caller.
  if (!named.empty() && !given.Has(Opt::CalendarTrust)) {
    throw UsageError("the calendar file \"" + given.Value(Opt::Calendar) +
                     "\" names files outside its folder: " + named +
                     "; give --calendar-trust to read them");
  }
  return calendar.Options;
}

}  // namespace velmora
