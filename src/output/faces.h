#pragma once
#include <string>
#include <vector>

namespace velmora {

// Stand-ins for the faces the program names that do not exist here.

// "MS Sans Serif" draws as Liberation Sans, which has nearly its metrics.
void SubstituteFaces();

// Chinese and Japanese in family fall back on Droid Sans Fallback before
// fontconfig's choice, so that a PDF's text reads back as written.
void FallBackForHan(const std::string& family);

// The texts that hold a character no installed face has, even through
// fontconfig's fallback from family: they would print as empty boxes.
std::vector<std::string> TextsWithoutFace(const std::vector<std::string>& texts,
                                          const std::string& family);

// The face drawn for a family that is not installed (and has no stand-in):
// the one fontconfig chooses instead; empty when the family is there.
std::string FaceDrawnFor(const std::string& family);

// Whether a PDF can carry the face that draws family (bold or not): its
// licence (the OpenType fsType) allows embedding, and not as bitmaps only.
// Qt draws a face it may not embed as outlines, and a shop wants text.
bool FaceCanBeEmbedded(const std::string& family, bool bold);

}  // namespace velmora
