// Build-time tool: renders the program's SVG icon into square PNGs, one per
// size, so the window can set its icon before it is first shown without
// loading the SVG engine at start-up.
// Usage: velmora_render_icon ICON.svg OUTPUT_FOLDER SIZE...
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: velmora_render_icon ICON.svg OUTPUT_FOLDER SIZE...\n", stderr);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "velmora_render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    if (size <= 0) {
      std::fprintf(stderr, "velmora_render_icon: bad size %s\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const QString file =
        QString("%1/velmora-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    if (!image.save(file, "PNG")) {
      std::fprintf(stderr, "velmora_render_icon: cannot write %s\n",
                   file.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
