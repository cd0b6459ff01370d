#pragma once
// The functions of the module that links libqpdf (qpdf_module.cpp), opened
// by the first PDF that needs its boxes or its finishing (see
// engine/module_loader.h). pdf_boxes.h and pdf_finishing.h are the contract;
// these do the work and fail with a std::exception carrying qpdf's reason.
//
// Threads: any thread.
#include <QSize>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/module_loader.h"
#include "engine/print_shop.h"

namespace velmora {

struct QpdfModule {
  // The whole new file: the PDF at path with its pages' boxes set from page.
  std::string (*WithShopBoxes)(const std::string& path, const ShopPage& page);
  // The PDF at path, every stream as Qt wrote it, handed to write in parts:
  // the images of the sizes in enlarged marked /Interpolate, and every
  // font's ToUnicode map that respell returns a new text for replaced by it
  // (none: maps left alone).
  void (*Finished)(const std::string& path, const std::vector<QSize>& enlarged,
                   std::optional<std::string> (*respell)(const std::string& map),
                   const std::function<void(const char* data, std::size_t size)>& write);
};

// The module, opened on the first call.
inline const QpdfModule& Qpdf() {
  return LoadModule<QpdfModule>("qpdf", "velmora_qpdf_module");
}

}  // namespace velmora
