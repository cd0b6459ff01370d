#pragma once
// The benchmark cases and their floors.
void SetUpBenchmarks();
void TearDownBenchmarks();
// The child processes of the memory case: "print-year" or "empty-window".
int RunChild(const char* mode);
