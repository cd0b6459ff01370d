#include "output/pdf_boxes.h"

#include <cstdio>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "engine/failure.h"

namespace velmora {

std::string PdfWithShopBoxes(const std::string& path, const ShopPage& page,
                             const std::string& target) {
  try {
    QPDF pdf;
    pdf.processFile(path.c_str());
    for (QPDFObjectHandle sheet : pdf.getAllPages()) {
      // Qt's MediaBox is in whole points, and it draws from its top down:
      // the drawing moves down by what the exact page is lower, so that
      // the page starts at 0 and every box is exact.
      const QPDFObjectHandle::Rectangle media = sheet.getKey("/MediaBox").getArrayAsRectangle();
      const double drop = media.ury - page.MediaHeight;
      QPDFPageObjectHelper helper(sheet);
      char shift[64];
      std::snprintf(shift, sizeof shift, "q 1 0 0 1 %.4f %.4f cm\n", -media.llx, -media.lly - drop);
      // The locale's decimal comma would break the operator.
      for (char* c = shift; *c != 0; ++c) *c = *c == ',' ? '.' : *c;
      helper.addPageContents(QPDFObjectHandle::newStream(&pdf, shift), true);
      helper.addPageContents(QPDFObjectHandle::newStream(&pdf, "\nQ\n"), false);
      const auto rectangle = [&](const PtBox& box) {
        return QPDFObjectHandle::newFromRectangle(QPDFObjectHandle::Rectangle(
            box.Left, page.MediaHeight - box.Bottom(), box.Right(), page.MediaHeight - box.Top));
      };
      sheet.replaceKey("/MediaBox", rectangle({0, 0, page.MediaWidth, page.MediaHeight}));
      sheet.replaceKey("/TrimBox", rectangle(page.Trim));
      sheet.replaceKey("/BleedBox", rectangle(page.Bleed));
    }
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
  } catch (const std::exception& failure) {
    throw EPlatformError("Cannot create file \"" + target + "\". The trim and bleed boxes " +
                         "could not be set: " + failure.what());
  }
}

}  // namespace velmora
