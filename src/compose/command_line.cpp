/*
 * Reads a program's command line with QCommandLineParser after removing Qt's own options, and
 * answers --help, --version and usage errors itself with an exit code. The parser's options come
 * from the print option table, and the values found are turned into GivenOptions. Going the other
 * way, GivenOptions become argument words in table order and then a shell-quoted velmora-print
 * command.
 */
#include "compose/command_line.h"

namespace velmora {

namespace {

// A word as a shell reads it back: bare when it is plain, else in single
// quotes.
std::string Quoted(const std::string& word) {
  // Only words made entirely of these characters stay bare; an empty word is always quoted, as ''.
  if (!word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                              "0123456789-_./,:=+@%") == std::string::npos) {
    return word;
  }
  std::string quoted = "'";
  // A single quote closes the quoting, adds an escaped quote and opens it again: it's becomes
  // 'it'\''s'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Qt's own options, which QGuiApplication takes out of the arguments: those
// that take the next word as their value, and those that stand alone.
const QStringList kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger", "dialogs", "fontengine"};
const QStringList kQtSwitches = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The arguments with Qt's own options taken out ("-style fusion",
// "--platform=offscreen").
QStringList WithoutQtOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& word = arguments[i];
    // The program name, plain words, "-" and "--" are kept; words after "--" are still checked.
    if (i == 0 || !word.startsWith('-') || word == "-" || word == "--") {
      kept << word;
      continue;
    }
    // One or two leading dashes are removed, so "-style" and "--style" are both matched.
    QString name = word.mid(word.startsWith("--") ? 2 : 1);
    const bool joined = name.contains('=');
    name = name.section('=', 0, 0);
    if (kQtSwitches.contains(name)) continue;
    if (kQtOptionsWithValue.contains(name)) {
      // "-style fusion" removes both words; when the option is the last word, the loop simply
      // ends.
      if (!joined) ++i;  // the value is the next word
      continue;
    }
    kept << word;
  }
  return kept;
}

void Say(std::FILE* stream, const std::string& text) {
  std::fputs(text.c_str(), stream);
  std::fflush(stream);
}

}  // namespace

ReadLine ReadCommandLine(const ProgramLine& program, const QStringList& arguments, std::FILE* out,
                         std::FILE* err) {
  const std::string name = program.Name;
  const auto usage = [&](std::string message) {
    // A trailing period is removed because "; see NAME --help" is appended after the message.
    if (!message.empty() && message.back() == '.') message.pop_back();
    Say(err, name + ": " + message + "; see " + name + " --help\n");
    return ReadLine{2, {}};
  };
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(program.Description));
  const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
  const QCommandLineOption version({"v", "version"}, "Show the version and exit.");
  parser.addOption(help);
  parser.addOption(version);
  const std::vector<QCommandLineOption> options =
      program.TakesPrintOptions ? ParserOptions(program.Values) : std::vector<QCommandLineOption>{};
  for (const QCommandLineOption& option : options) parser.addOption(option);
  // The parser skips the first word as the program name, so an empty list gets the name first.
  QStringList words =
      arguments.isEmpty() ? QStringList{QString::fromUtf8(program.Name)} : arguments;
  if (program.TakesQtOptions) words = WithoutQtOptions(words);
  // Qt options must be removed before this, or the parser would report them as unknown.
  if (!parser.parse(words)) return usage(parser.errorText().toStdString());
  if (parser.isSet(help)) {
    // Asked before there is an application, Qt names no program.
    Say(out, parser.helpText()
                 .replace("<executable_name>", QString::fromUtf8(program.Name))
                 .toStdString());
    return ReadLine{0, {}};
  }
  if (parser.isSet(version)) {
    Say(out, name + " " + program.Version + "\n");
    return ReadLine{0, {}};
  }
  // An Exit with no value means the caller goes on, using these options.
  ReadLine line{std::nullopt, Given(parser, options), {}};
  for (const QString& word : parser.positionalArguments()) {
    // A stray word is refused at the first one found, with no file collected after it.
    if (program.FileSuffix == nullptr || !word.endsWith(QString::fromUtf8(program.FileSuffix))) {
      return usage("unexpected \"" + word.toStdString() + "\"");
    }
    line.Files.push_back(word.toStdString());
  }
  return line;
}

std::vector<QCommandLineOption> ParserOptions(std::vector<std::string> (*values)(ValueList)) {
  std::vector<QCommandLineOption> options;
  for (const OptionInfo& info : PrintOptions()) {
    QStringList names;
    if (*info.ShortName) names << info.ShortName;
    names << info.Name;
    QString description = QString::fromUtf8(info.Description);
    // A description ending in a colon is given its list of values: a, b, c gives ": a, b or c.".
    if (description.endsWith(':')) {
      const std::vector<std::string> listed =
          values != nullptr ? values(info.Values) : std::vector<std::string>{};
      // With no list of values, the colon simply becomes a period.
      description.chop(1);
      for (std::size_t i = 0; i < listed.size(); ++i) {
        description += QString(i == 0                   ? ": "
                               : i + 1 == listed.size() ? " or "
                                                        : ", ") +
                       QString::fromStdString(listed[i]);
      }
      description += '.';
    }
    // The value name is empty for a switch, which is how Given tells switches apart.
    options.emplace_back(names, description, info.ValueName);
  }
  return options;
}

GivenOptions Given(const QCommandLineParser& parser,
                   const std::vector<QCommandLineOption>& options) {
  GivenOptions given;
  for (const QCommandLineOption& option : options) {
    // The last name is always the long one, since the short name is added first.
    const Opt key = *OptionNamed(option.names().last().toStdString());
    if (option.valueName().isEmpty()) {
      // A switch given several times is recorded once.
      if (parser.isSet(option)) given.Add(key, "");
    } else {
      for (const QString& value : parser.values(option)) given.Add(key, value.toStdString());
    }
  }
  return given;
}

std::vector<std::string> ArgumentsFor(const GivenOptions& options) {
  std::vector<std::string> words;
  for (const OptionInfo& info : PrintOptions()) {
    for (const std::string& value : options.Values(info.Key)) {
      words.push_back(std::string("--") + info.Name);
      // A switch is written once for each value it holds, without any value word.
      if (*info.ValueName) words.push_back(value);
    }
  }
  return words;
}

std::string CommandLineFor(const GivenOptions& options) {
  std::string command = "velmora-print";
  // Each word is quoted separately, so values containing spaces or quotes come back as the same
  // words.
  for (const std::string& word : ArgumentsFor(options)) command += " " + Quoted(word);
  return command;
}

}  // namespace velmora
