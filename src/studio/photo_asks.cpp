#include "studio/photo_asks.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include "output/photo_colour.h"

namespace velmora {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(velmora::PhotoAsks)
};

constexpr int kPreviewSide = 220;

// A dialog that shows the image under the cursor beside its list. Qt's own
// dialog is used, not the desktop's, so that the preview can be added.
class PhotoDialog : public QFileDialog {
 public:
  PhotoDialog(QWidget* window, const QString& title) : QFileDialog(window, title) {
    setOption(QFileDialog::DontUseNativeDialog);
    setNameFilters({PhotoNameFilter(), Words::tr("All files (*)")});
    auto* preview = new QLabel;
    preview->setFixedSize(kPreviewSide, kPreviewSide);
    preview->setAlignment(Qt::AlignCenter);
    preview->setAccessibleName(Words::tr("Photo preview"));
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
      grid->addWidget(preview, 1, grid->columnCount(), grid->rowCount() - 1, 1);
    }
    connect(this, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
      QImageReader reader(path);
      reader.setAutoTransform(true);
      const QSize size = reader.size();
      if (size.isValid())
        reader.setScaledSize(size.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio));
      QImage image = reader.canRead() ? reader.read() : QImage();
      const QColorSpace space = ColourOfImage(image).Space;
      image = InSrgb(std::move(image), space);
      preview->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    });
  }
};

}  // namespace

QString PhotoNameFilter() {
  QStringList patterns;
  QSet<QString> seen;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    const QString pattern = "*." + QString::fromLatin1(format).toLower();
    if (!seen.contains(pattern)) {
      seen.insert(pattern);
      patterns << pattern;
    }
  }
  return Words::tr("Photos (%1)").arg(patterns.join(' '));
}

PhotoAsks SystemPhotoAsks() {
  return {[](QWidget* window, const QString& title) {
            PhotoDialog dialog(window, title);
            dialog.setFileMode(QFileDialog::ExistingFile);
            const bool chosen =
                dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
            // The keys go back to the window, with or without a window
            // manager to hand them back: Ctrl+S next saves.
            window->activateWindow();
            return chosen ? dialog.selectedFiles().first() : QString();
          },
          [](QWidget* window) {
            PhotoDialog dialog(window, Words::tr("Add photos to the tray"));
            dialog.setFileMode(QFileDialog::ExistingFiles);
            // A folder as well: its button takes the folder shown.
            auto* folder = new QPushButton(Words::tr("Add the whole &folder"));
            if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
              grid->addWidget(folder, grid->rowCount(), 0, 1, grid->columnCount());
            }
            QStringList chosen;
            QObject::connect(folder, &QPushButton::clicked, &dialog, [&dialog, &chosen] {
              chosen = {dialog.directory().absolutePath()};
              static_cast<QDialog&>(dialog).done(QDialog::Accepted);
            });
            const bool accepted = dialog.exec() == QDialog::Accepted;
            window->activateWindow();
            if (!accepted) return QStringList();
            return chosen.isEmpty() ? dialog.selectedFiles() : chosen;
          }};
}

}  // namespace velmora
