#include "output/pdf_finishing.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include "engine/failure.h"
#include "output/to_unicode_map.h"

namespace velmora {
namespace {

class ToStagedFile : public Pipeline {
 public:
  explicit ToStagedFile(StagedFile& file) : Pipeline("staged file", nullptr), file_(file) {}
  void write(unsigned char const* data, size_t length) override {
    file_.Write(reinterpret_cast<const char*>(data), length);
  }
  void finish() override {}

 private:
  StagedFile& file_;
};

bool IsOneOf(QPDFObjectHandle dictionary, const std::vector<QSize>& sizes) {
  QPDFObjectHandle width = dictionary.getKey("/Width");
  QPDFObjectHandle height = dictionary.getKey("/Height");
  if (!width.isInteger() || !height.isInteger()) return false;
  const QSize size(static_cast<int>(width.getIntValue()), static_cast<int>(height.getIntValue()));
  return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}

}  // namespace

void WriteFinished(const std::string& path, const PdfFinish& finish, StagedFile& out) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
      if (object.isStream()) {
        QPDFObjectHandle dictionary = object.getDict();
        if (dictionary.getKey("/Subtype").isNameAndEquals("/Image") &&
            IsOneOf(dictionary, finish.Enlarged)) {
          dictionary.replaceKey("/Interpolate", QPDFObjectHandle::newBool(true));
        }
      } else if (finish.Ligatures && object.isDictionary() && object.hasKey("/ToUnicode")) {
        QPDFObjectHandle map = object.getKey("/ToUnicode");
        if (!map.isStream()) continue;
        const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
        const auto spelled = SpelledLigatures(
            std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
        if (spelled)
          map.replaceStreamData(*spelled, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
      }
    }
    ToStagedFile sink(out);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&sink);
    writer.setCompressStreams(false);  // every stream as Qt wrote it
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
  } catch (const std::exception& failure) {
    throw EPlatformError("Cannot create file \"" + out.Target() +
                         "\". The PDF could not be finished: " + failure.what());
  }
}

}  // namespace velmora
