/*
 * Sets a PDF's shop boxes through the shared qpdf module. Any standard exception it throws becomes
 * a platform error that names the target and keeps qpdf's message.
 */
#include "output/pdf_boxes.h"

#include <exception>

#include "engine/failure.h"
#include "output/qpdf_module.h"

namespace velmora {

std::string PdfWithShopBoxes(const std::string& path, const ShopPage& page,
                             const std::string& target) {
  const QpdfModule& qpdf = Qpdf();
  try {
    return qpdf.WithShopBoxes(path, page);
  } catch (const std::exception& failure) {
    throw EPlatformError("Cannot create file \"" + target + "\". The trim and bleed boxes " +
                         "could not be set: " + failure.what());
  }
}

}  // namespace velmora
