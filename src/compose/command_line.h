#pragma once
// The command lines of the programs, read from the one option table: what
// velmora-print, Velmora Studio and the window answer themselves (--help,
// --version, a usage error for an unknown option or a stray word), the
// options parsed with Qt, and the options written back as the command that
// prints the same thing.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "compose/print_options.h"

namespace velmora {

// What a program's command line is made of.
struct ProgramLine {
  const char* Name;         // "velmora-print"
  const char* Description;  // the help's first lines
  const char* Version;
  bool TakesPrintOptions = true;  // the option table's options
  // Qt's own options (-platform NAME, -style NAME...) are left for Qt.
  bool TakesQtOptions = false;
  // A word ending so is a file to open ("*.velmora"), not a stray word.
  const char* FileSuffix = nullptr;
  // The lists of values the help names after a description that ends in a
  // colon (compose's ValuesOf); none names no list.
  std::vector<std::string> (*Values)(ValueList) = nullptr;
};

// The command line read: either the program stops here with Exit (0 once
// --help or --version is answered on out, 2 once a usage error is told on
// err in one line), or it goes on with these options.
struct ReadLine {
  std::optional<int> Exit;
  GivenOptions Options;
  std::vector<std::string> Files;  // of the program's FileSuffix
};

// Reads arguments (the first is the program's own name). Needs no
// application object and no display.
ReadLine ReadCommandLine(const ProgramLine& program, const QStringList& arguments,
                         std::FILE* out = stdout, std::FILE* err = stderr);

// The table's options for a parser, their lists of values from values
// (may be null: no list named).
std::vector<QCommandLineOption> ParserOptions(std::vector<std::string> (*values)(ValueList));

// What the parser was given of those options.
GivenOptions Given(const QCommandLineParser& parser,
                   const std::vector<QCommandLineOption>& options);

// The options as the words of a command line, in the table's order.
std::vector<std::string> ArgumentsFor(const GivenOptions& options);

// The command, quoted for a POSIX shell, that prints what the options say:
// "velmora-print --year 2027 --style wall --holidays 'my holidays.ics'".
std::string CommandLineFor(const GivenOptions& options);

}  // namespace velmora
