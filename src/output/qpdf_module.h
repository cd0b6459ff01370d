#pragma once
// The functions of the module that links libqpdf (qpdf_module.cpp), opened
// by the first PDF that needs finishing (see modules/module_loader.h).
// pdf_finishing.h is the contract; this does the work and fails with a
// std::exception carrying qpdf's reason.
//
// Threads: any thread.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "modules/module_loader.h"
#include "output/pdf_finishing.h"

namespace velmora {

struct QpdfModule {
  // The PDF at path, read once, finished as finish says and handed to write
  // in parts, every stream Qt wrote left as it was: the images of the sizes
  // in finish.Enlarged marked /Interpolate, every font's ToUnicode map that
  // respell returns a new text for replaced by it (none: maps left alone),
  // and with finish.Shop every page's boxes set from it.
  void (*Finished)(const std::string& path, const PdfFinish& finish,
                   std::optional<std::string> (*respell)(const std::string& map),
                   const std::function<void(const char* data, std::size_t size)>& write);
};

// The module, opened on the first call.
inline const QpdfModule& Qpdf() {
  return LoadModule<QpdfModule>("qpdf", "velmora_qpdf_module");
}

}  // namespace velmora
