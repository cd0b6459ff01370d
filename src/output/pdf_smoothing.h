#pragma once
// Qt's PDF engine never asks a reader to scale an image up smoothly: a photo
// stored at fewer pixels than its place (never enlarged in the file, so that
// a print shop sees its true resolution) would show its pixels as squares.
// This pass marks such images /Interpolate with libqpdf, leaving every
// stream as it is.
//
// Threads: any thread; it touches only the files named.
#include <QSize>
#include <string>
#include <vector>

#include "engine/staged_file.h"

namespace velmora {

// Copies the PDF at path into out, with every image whose size is one of
// sizes marked to be interpolated. Fails naming out's target.
void WriteSmoothed(const std::string& path, const std::vector<QSize>& sizes, StagedFile& out);

}  // namespace velmora
