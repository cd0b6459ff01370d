#include "compose/command_line.h"

namespace velmora {

namespace {

// A word as a shell reads it back: bare when it is plain, else in single
// quotes.
std::string Quoted(const std::string& word) {
  if (!word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                              "0123456789-_./,:=+@%") == std::string::npos) {
    return word;
  }
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::vector<QCommandLineOption> ParserOptions() {
  std::vector<QCommandLineOption> options;
  for (const OptionInfo& info : PrintOptions()) {
    QStringList names;
    if (*info.ShortName) names << info.ShortName;
    names << info.Name;
    options.emplace_back(names, info.Description, info.ValueName);
  }
  return options;
}

GivenOptions Given(const QCommandLineParser& parser,
                   const std::vector<QCommandLineOption>& options) {
  GivenOptions given;
  for (const QCommandLineOption& option : options) {
    const std::string name = option.names().last().toStdString();
    if (option.valueName().isEmpty()) {
      if (parser.isSet(option)) given.Add(name, "");
    } else {
      for (const QString& value : parser.values(option)) given.Add(name, value.toStdString());
    }
  }
  return given;
}

std::vector<std::string> ArgumentsFor(const GivenOptions& options) {
  std::vector<std::string> words;
  for (const OptionInfo& info : PrintOptions()) {
    for (const std::string& value : options.Values(info.Name)) {
      words.push_back(std::string("--") + info.Name);
      if (*info.ValueName) words.push_back(value);
    }
  }
  return words;
}

std::string CommandLineFor(const GivenOptions& options) {
  std::string command = "velmora-print";
  for (const std::string& word : ArgumentsFor(options)) command += " " + Quoted(word);
  return command;
}

}  // namespace velmora
