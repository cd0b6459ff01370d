#pragma once
// velmora-print's options on a command line: parsed with Qt from the one
// table, and written back as the command that prints the same thing.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <string>
#include <vector>

#include "compose/print_options.h"

namespace velmora {

// The table's options for a parser.
std::vector<QCommandLineOption> ParserOptions();

// What the parser was given of those options.
GivenOptions Given(const QCommandLineParser& parser,
                   const std::vector<QCommandLineOption>& options);

// The options as the words of a command line, in the table's order.
std::vector<std::string> ArgumentsFor(const GivenOptions& options);

// The command, quoted for a POSIX shell, that prints what the options say:
// "velmora-print --year 2027 --style wall --holidays 'my holidays.ics'".
std::string CommandLineFor(const GivenOptions& options);

}  // namespace velmora
