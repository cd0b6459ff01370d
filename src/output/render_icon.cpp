// Build-time tool: renders the program's SVG icon at the given sizes and
// writes them as a C++ source of raw pixels (see program_icon.h), so a window
// can set its icon before it is first shown without decoding an image.
// Usage: velmora_render_icon ICON.svg OUTPUT.cpp SIZE...
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: velmora_render_icon ICON.svg OUTPUT.cpp SIZE...\n", stderr);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "velmora_render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<int> sizes;
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    if (size <= 0) {
      std::fprintf(stderr, "velmora_render_icon: bad size %s\n", argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  std::FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) {
    std::fprintf(stderr, "velmora_render_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(out, "// Made by velmora_render_icon from %s.\n", argv[1]);
  std::fputs("#include \"output/program_icon.h\"\n\nnamespace velmora {\nnamespace {\n", out);
  for (const int size : sizes) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    std::fprintf(out, "const std::uint32_t pixels%d[] = {", size);
    for (int y = 0; y < size; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
      std::fputs("\n", out);
      for (int x = 0; x < size; ++x) std::fprintf(out, "0x%08x,", static_cast<unsigned>(row[x]));
    }
    std::fputs("};\n", out);
  }
  std::fputs("const IconPixels all[] = {", out);
  for (const int size : sizes) std::fprintf(out, "{%d, pixels%d}, ", size, size);
  std::fputs(
      "};\n}  // namespace\n\nconst std::span<const IconPixels> kIconPixels(all);\n\n}  // "
      "namespace velmora\n",
      out);
  if (std::fclose(out) != 0) {
    std::fprintf(stderr, "velmora_render_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
