#pragma once
// Code that needs a large library on only some runs (libqpdf to finish a
// PDF, libcups to talk to the print server, libical to read events) is built
// as a module and opened the first time it is called, so that a program starts, and a window maps,
// without loading those libraries and what they bring.
//
// A module is a shared object that defines one C function, its entry, which
// returns the module's table of functions. A program in the build tree opens
// the build's modules folder, named by a file beside it; an installed one
// PREFIX/lib/velmora/modules, found from its own folder.
//
// Threads: any thread; a module is opened once.
#include <string>

namespace velmora {

// The table that module's entry returns. Fails with EPlatformError, naming
// the module and the loader's reason, when it cannot be opened or has no
// such entry; one that is not a regular file (a FIFO) at once, unopened.
const void* ModuleTable(const std::string& module, const std::string& entry);

// How a module declares its entry:
//   VELMORA_MODULE_ENTRY const Table* velmora_name_module() { ... }
#define VELMORA_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

// The table of type Table from module, opened on the first call.
template <typename Table>
const Table& LoadModule(const char* module, const char* entry) {
  static const Table& table = *static_cast<const Table*>(ModuleTable(module, entry));
  return table;
}

}  // namespace velmora
