/*
 * Copies a PDF into a staged file, finished through the shared qpdf module. The ligature spelling
 * table is passed only when ligatures were drawn, and any standard exception becomes a platform
 * error naming the target.
 */
#include "output/pdf_finishing.h"

#include <exception>

#include "engine/failure.h"
#include "output/qpdf_module.h"
#include "output/to_unicode_map.h"

namespace velmora {

void WriteFinished(const std::string& path, const PdfFinish& finish, StagedFile& out) {
  const QpdfModule& qpdf = Qpdf();
  try {
    qpdf.Finished(path, finish, finish.Ligatures ? &SpelledLigatures : nullptr,
                  [&out](const char* data, std::size_t size) { out.Write(data, size); });
  } catch (const std::exception& failure) {
    throw EPlatformError("Cannot create file \"" + out.Target() +
                         "\". The PDF could not be finished: " + failure.what());
  }
}

}  // namespace velmora
