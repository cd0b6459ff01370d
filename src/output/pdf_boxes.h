#pragma once
// The boxes a print shop reads, added to a PDF that Qt wrote: Qt's writer
// gives each page a MediaBox only. Written with libqpdf.
#include <string>

#include "engine/print_shop.h"

namespace velmora {

// The PDF of path with every page's TrimBox and BleedBox set from page (the
// page's top-left corner being the MediaBox's), as the bytes of a whole new
// file. Fails with "Cannot create file" naming target.
std::string PdfWithShopBoxes(const std::string& path, const ShopPage& page,
                             const std::string& target);

}  // namespace velmora
