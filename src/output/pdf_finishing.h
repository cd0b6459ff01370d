#pragma once
// What Qt's PDF engine does not write, added to the finished file with
// libqpdf, every other stream left as Qt wrote it:
// - Qt never asks a reader to scale an image up smoothly: a photo stored at
//   fewer pixels than its place (never enlarged in the file, so that a print
//   shop sees its true resolution) would show its pixels as squares. Such
//   images are marked /Interpolate.
// - Qt maps a ligature's glyph to its presentation form ("Oﬃce"): the fonts'
//   maps are written again with the letters (see to_unicode_map.h).
//
// Threads: any thread; it touches only the files named.
#include <QSize>
#include <string>
#include <vector>

#include "engine/staged_file.h"

namespace velmora {

struct PdfFinish {
  std::vector<QSize> Enlarged;  // the sizes of the images to interpolate
  bool Ligatures = false;       // texts with letters a face may join were drawn
  bool Needed() const { return !Enlarged.empty() || Ligatures; }
};

// Copies the PDF at path into out, finished. Fails naming out's target.
void WriteFinished(const std::string& path, const PdfFinish& finish, StagedFile& out);

}  // namespace velmora
