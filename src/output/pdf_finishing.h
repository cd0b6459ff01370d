#pragma once
// What Qt's PDF engine does not write, added in one pass with libqpdf over
// the file it wrote, every other stream left as Qt wrote it:
// - Qt never asks a reader to scale an image up smoothly: a photo stored at
//   fewer pixels than its place (never enlarged in the file, so that a print
//   shop sees its true resolution) would show its pixels as squares. Such
//   images are marked /Interpolate.
// - Qt maps a ligature's glyph to its presentation form ("Oﬃce"): the fonts'
//   maps are written again with the letters (see to_unicode_map.h).
// - Qt's writer gives each page a MediaBox only: a file for a print shop gets
//   its exact MediaBox, TrimBox and BleedBox.
// A later step joins as a field here and a step in the module's one pass.
//
// Threads: any thread; it touches only the files named.
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "engine/print_shop.h"
#include "engine/staged_file.h"

namespace velmora {

struct PdfFinish {
  std::vector<QSize> Enlarged;  // the sizes of the images to interpolate
  bool Ligatures = false;       // texts with letters a face may join were drawn
  // The page of a file for a print shop, whose top-left corner is the
  // MediaBox's: every page's boxes are set from it.
  std::optional<ShopPage> Shop;
  bool Needed() const { return !Enlarged.empty() || Ligatures || Shop; }
};

// Copies the PDF at path into out, finished. Fails naming out's target.
void WriteFinished(const std::string& path, const PdfFinish& finish, StagedFile& out);

}  // namespace velmora
