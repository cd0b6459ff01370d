/*
 * Defines the window's shared state; each starts empty, zero or false.
 */
#include "app/shared_state.h"

std::unique_ptr<TStringList> MonthNames;
std::unique_ptr<TStringList> KindNames;
std::string YearText;
std::int32_t CurrentMonth = 0;
bool MonthDrawn = false;
