// The command line's floor: starts Qt without a display, draws the fills,
// texts and lines of a sheet (written by year_steps) into a PDF with bare
// QPainter calls, and exits. Usage: print_floor STEPS OUTPUT.pdf [landscape]
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFile steps(argv[1]);
  if (!steps.open(QIODevice::ReadOnly)) return 1;
  QPdfWriter writer(argv[2]);
  writer.setResolution(600);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                   argc == 4 ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
  QPainter painter(&writer);
  QTextStream in(&steps);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith("L ")) {
      const QStringList f = line.split(' ');
      painter.setPen(QPen(Qt::black, f[5].toInt()));
      painter.drawLine(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
    } else if (line.startsWith("F ")) {
      const QStringList f = line.split(' ');
      painter.fillRect(
          QRect(QPoint(f[1].toInt(), f[2].toInt()), QPoint(f[3].toInt(), f[4].toInt())),
          QColor(0xee, 0xf1, 0xf3));
    } else if (line.startsWith("T ") || line.startsWith("B ")) {
      const QString head = line.section('\t', 0, 0);
      const QString text = line.section('\t', 1);
      const QStringList f = head.split(' ');
      QFont font(head.section(' ', 4));
      font.setPixelSize(f[3].toInt());
      font.setBold(line.startsWith("B "));
      painter.setFont(font);
      const QFontMetrics metrics(font, &writer);
      const QRect cell(f[1].toInt(), f[2].toInt(), metrics.horizontalAdvance(text),
                       metrics.height());
      painter.fillRect(cell, Qt::white);
      painter.setPen(Qt::black);
      painter.drawText(cell.x(), cell.y() + metrics.ascent(), text);
    }
  }
  return painter.end() ? 0 : 1;
}
