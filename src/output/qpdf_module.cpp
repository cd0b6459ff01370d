// The module that links libqpdf: the finishing of Qt's PDF in one pass (see
// qpdf_module.h and pdf_finishing.h).
#include "output/qpdf_module.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

namespace velmora {
namespace {

class ToWriter : public Pipeline {
 public:
  explicit ToWriter(const std::function<void(const char*, std::size_t)>& write)
      : Pipeline("finished PDF", nullptr), write_(write) {}
  void write(unsigned char const* data, size_t length) override {
    write_(reinterpret_cast<const char*>(data), length);
  }
  void finish() override {}

 private:
  const std::function<void(const char*, std::size_t)>& write_;
};

bool IsOneOf(QPDFObjectHandle dictionary, const std::vector<QSize>& sizes) {
  QPDFObjectHandle width = dictionary.getKey("/Width");
  QPDFObjectHandle height = dictionary.getKey("/Height");
  if (!width.isInteger() || !height.isInteger()) return false;
  const QSize size(static_cast<int>(width.getIntValue()), static_cast<int>(height.getIntValue()));
  return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}

// Qt's MediaBox is in whole points, and it draws from its top down: the
// drawing moves down by what the exact page is lower, so that the page starts
// at 0 and every box is exact.
void SetShopBoxes(QPDF& pdf, const ShopPage& page) {
  for (QPDFObjectHandle sheet : pdf.getAllPages()) {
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
}

// The enlarged images marked, and the fonts' maps respelled: one walk over
// the objects Qt wrote.
void MarkImagesAndRespell(QPDF& pdf, const std::vector<QSize>& enlarged,
                          std::optional<std::string> (*respell)(const std::string&)) {
  for (QPDFObjectHandle object : pdf.getAllObjects()) {
    if (object.isStream()) {
      QPDFObjectHandle dictionary = object.getDict();
      if (dictionary.getKey("/Subtype").isNameAndEquals("/Image") &&
          IsOneOf(dictionary, enlarged)) {
        dictionary.replaceKey("/Interpolate", QPDFObjectHandle::newBool(true));
      }
    } else if (respell != nullptr && object.isDictionary() && object.hasKey("/ToUnicode")) {
      QPDFObjectHandle map = object.getKey("/ToUnicode");
      if (!map.isStream()) continue;
      const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
      const auto spelled =
          respell(std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
      if (spelled)
        map.replaceStreamData(*spelled, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    }
  }
}

void Finished(const std::string& path, const PdfFinish& finish,
              std::optional<std::string> (*respell)(const std::string&),
              const std::function<void(const char*, std::size_t)>& write) {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  pdf.processFile(path.c_str());
  if (!finish.Enlarged.empty() || respell != nullptr) {
    MarkImagesAndRespell(pdf, finish.Enlarged, respell);
  }
  if (finish.Shop) SetShopBoxes(pdf, *finish.Shop);
  ToWriter sink(write);
  QPDFWriter writer(pdf);
  writer.setOutputPipeline(&sink);
  writer.setCompressStreams(false);  // every stream as Qt wrote it
  writer.setDecodeLevel(qpdf_dl_none);
  writer.write();
}

constexpr QpdfModule kModule{Finished};

}  // namespace
}  // namespace velmora

VELMORA_MODULE_ENTRY const velmora::QpdfModule* velmora_qpdf_module() {
  return &velmora::kModule;
}
