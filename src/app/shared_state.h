#pragma once
// State shared by the window's handlers for the whole run: the window's own
// variables, known by these names (its tests read them so), kept as globals as
// the window has always had them. Read and written on the window's thread
// only; nothing outside src/app touches them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/string_list.h"

// Month titles 0 to 11 and the weekday initials (entry 12).
extern std::unique_ptr<TStringList> MonthNames;
// "Standard" and "Rounded Corners": the log names the kind by these.
extern std::unique_ptr<TStringList> KindNames;
// The calendar year as text; the last writer wins.
extern std::string YearText;
// Index of the month being drawn.
extern std::int32_t CurrentMonth;
// Set by every month template as its first step.
extern bool MonthDrawn;
