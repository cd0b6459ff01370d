#pragma once
// The floors: the same texts, lines and pages drawn with bare QPainter calls,
// from drawing steps recorded beforehand (recording costs nothing here).
#include <QString>
#include <vector>

#include "support/recording_canvas.h"

struct FloorText {
  int x, y;
  QString text;
  int pixelHeight;
  // Measured at the first drawing and kept: the floor pays for no measuring.
  int width = -1, height = 0, ascent = 0;
};
struct FloorLine {
  int x0, y0, x1, y1, width;
};
struct FloorPage {
  std::vector<FloorLine> lines;
  std::vector<FloorText> texts;
};

// Keeps the texts and lines of recorded pages.
std::vector<FloorPage> FloorPages(const std::vector<std::vector<RecordedStep>>& pages);

class QImage;
// Clears the image and draws the page's texts and lines on it.
void DrawFloorImage(QImage& image, FloorPage& page, const QString& face);

// Prints the pages into a PDF at the given file, 600 dots per inch.
void PrintFloorPdf(std::vector<FloorPage>& pages, const QString& file, const QString& face);
