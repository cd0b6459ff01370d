/*
 * Turns recorded drawing steps into floor pages and draws them with plain QPainter calls, either
 * onto an image or into an A4 PDF at 600 dots per inch. FloorPages keeps only line and text steps.
 * DrawPage draws every line first, then every text over a white box. Text sizes are measured on a
 * page's first drawing and stored in the page, so the drawing functions take pages by non-const
 * reference.
 */
#include "floors.h"

#include <QFontMetrics>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cstdlib>

std::vector<FloorPage> FloorPages(const std::vector<std::vector<RecordedStep>>& pages) {
  std::vector<FloorPage> out;
  for (const auto& steps : pages) {
    FloorPage page;
    for (const auto& s : steps) {
      if (s.kind == RecordedStep::Line) page.lines.push_back({s.x0, s.y0, s.x1, s.y1, s.penWidth});
      if (s.kind == RecordedStep::Text) {
        // Font heights may be negative, so their absolute value serves as the pixel size.
        page.texts.push_back({s.x0, s.y0, QString::fromStdString(s.text), std::abs(s.font.Height)});
      }
    }
    out.push_back(std::move(page));
  }
  return out;
}

namespace {
void DrawPage(QPainter& p, FloorPage& page, const QString& face) {
  QPen pen(Qt::black);
  for (const auto& l : page.lines) {
    pen.setWidth(l.width);
    p.setPen(pen);
    p.drawLine(l.x0, l.y0, l.x1, l.y1);
  }
  QFont font(face);
  int height = -1;
  for (auto& t : page.texts) {
    // The font is changed only when the height differs from the previous text's.
    if (t.pixelHeight != height) {
      height = t.pixelHeight;
      // A zero height falls back to 12 pixels.
      font.setPixelSize(height > 0 ? height : 12);
      p.setFont(font);
    }
    if (t.width < 0) {
      const QFontMetrics metrics = p.fontMetrics();
      t.width = metrics.horizontalAdvance(t.text);
      t.height = metrics.height();
      t.ascent = metrics.ascent();
    }
    // The white box covers the measured extent of the text, and the baseline sits one ascent below
    // y.
    p.fillRect(QRect(t.x, t.y, t.width, t.height), Qt::white);
    p.drawText(t.x, t.y + t.ascent, t.text);
  }
}
}  // namespace

void DrawFloorImage(QImage& image, FloorPage& page, const QString& face) {
  QPainter p(&image);
  p.fillRect(image.rect(), Qt::white);
  DrawPage(p, page, face);
}

void PrintFloorPdf(std::vector<FloorPage>& pages, const QString& file, const QString& face) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(600);
  printer.setOutputFileName(file);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
  QPainter p(&printer);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) printer.newPage();
    DrawPage(p, pages[i], face);
  }
}
