#include "output/jpeg_part.h"

#include <csetjmp>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <algorithm>
#include <cstdlib>

namespace velmora {
namespace {

// libjpeg's failures jump back to the decoding call; its warnings are
// looked at there: a file cut short (libjpeg makes up the missing end and
// warns) must fail, while stray bytes between markers are harmless.
struct Errors {
  jpeg_error_mgr manager{};
  std::jmp_buf back{};
  bool cutShort = false;
  char message[JMSG_LENGTH_MAX] = {};
};

Errors& ErrorsOf(j_common_ptr info) {
  // manager is the first member, and err points at it.
  return *reinterpret_cast<Errors*>(info->err);
}

void Exit(j_common_ptr info) {
  Errors& errors = ErrorsOf(info);
  info->err->format_message(info, errors.message);
  std::longjmp(errors.back, 1);
}

void Message(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) {
    ErrorsOf(info).cutShort = true;
  }
}

// The smallest scale M/8 at which size pixels keep at least least.
int EighthsFor(int size, int least) {
  for (int m = 1; m < 8; ++m) {
    if (static_cast<long long>(size) * m >= static_cast<long long>(least) * 8) return m;
  }
  return 8;
}

QRgb FromCmyk(const JSAMPLE* p, bool inverted) {
  // Adobe's CMYK JPEGs store every ink inverted (0 is full ink).
  const int c = inverted ? p[0] : 255 - p[0], m = inverted ? p[1] : 255 - p[1];
  const int y = inverted ? p[2] : 255 - p[2], k = inverted ? p[3] : 255 - p[3];
  return qRgb(c * k / 255, m * k / 255, y * k / 255);
}

// The decoding itself, with only plain values alive across setjmp: a
// failure jumps back here past no destructor.
bool Decode(std::FILE* file, jpeg_decompress_struct& info, Errors& errors, const QRect& part,
            const QSize& least, QImage& image, QRect& shown, QByteArray& profile) {
  if (setjmp(errors.back) != 0) return false;
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  // The ICC profile travels in APP2 markers, split when it is large.
  jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  JOCTET* icc = nullptr;
  unsigned int iccSize = 0;
  if (!cmyk && jpeg_read_icc_profile(&info, &icc, &iccSize)) {
    profile = QByteArray(reinterpret_cast<const char*>(icc), static_cast<qsizetype>(iccSize));
    std::free(icc);
  }
  const bool inverted = info.saw_Adobe_marker;
  info.out_color_space =
      cmyk ? JCS_CMYK : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB);
  const QRect whole(0, 0, static_cast<int>(info.image_width), static_cast<int>(info.image_height));
  const QRect wanted = part.intersected(whole);
  if (wanted.isEmpty()) ERREXIT(&info, JERR_EMPTY_IMAGE);
  const int m = std::max(EighthsFor(wanted.width(), least.width()),
                         EighthsFor(wanted.height(), least.height()));
  info.scale_num = static_cast<unsigned>(m);
  info.scale_denom = 8;
  jpeg_start_decompress(&info);
  // The part at this scale, from its first column and row to past its last.
  const auto scaled = [m](int v) { return static_cast<int>(static_cast<long long>(v) * m / 8); };
  const auto scaledEnd = [m](int v) {
    return static_cast<int>((static_cast<long long>(v) * m + 7) / 8);
  };
  const int x0 = scaled(wanted.left()), x1 = scaledEnd(wanted.left() + wanted.width());
  const int y0 = scaled(wanted.top());
  const int y1 =
      std::min(scaledEnd(wanted.top() + wanted.height()), static_cast<int>(info.output_height));
  JDIMENSION left = static_cast<JDIMENSION>(x0);
  JDIMENSION width =
      static_cast<JDIMENSION>(std::min(x1, static_cast<int>(info.output_width)) - x0);
  if (width < info.output_width) jpeg_crop_scanline(&info, &left, &width);
  if (y0 > 0) jpeg_skip_scanlines(&info, static_cast<JDIMENSION>(y0));
  // Cropping starts at a block's edge: the part stands a few columns in.
  shown =
      QRect(x0 - static_cast<int>(left), 0,
            std::max(1, std::min(x1 - x0, static_cast<int>(width) - (x0 - static_cast<int>(left)))),
            std::max(1, y1 - y0));
  image = QImage(static_cast<int>(width), shown.height(), QImage::Format_RGB32);
  JSAMPARRAY cmykRow = nullptr;
  if (cmyk) {
    cmykRow =
        (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, width * 4, 1);
  }
  for (int y = 0; y < image.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    if (cmyk) {
      if (jpeg_read_scanlines(&info, cmykRow, 1) != 1) break;
      for (int x = 0; x < image.width(); ++x) out[x] = FromCmyk(cmykRow[0] + 4 * x, inverted);
    } else {
      JSAMPROW row = reinterpret_cast<JSAMPROW>(out);
      if (jpeg_read_scanlines(&info, &row, 1) != 1) break;
    }
  }
  // Rows below the part are not read: what is not shown need not be whole.
  return true;
}

}  // namespace

JpegPart ReadJpegPart(const std::string& path, const QRect& part, const QSize& least) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return {{}, {}, "cannot open it"};
  jpeg_decompress_struct info{};
  Errors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = Exit;
  errors.manager.emit_message = Message;
  QImage image;
  QRect shown;
  QByteArray profile;
  const bool read = Decode(file, info, errors, part, least, image, shown, profile);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  if (!read) return {{}, {}, errors.message};
  if (errors.cutShort) return {{}, {}, "the file ends before the picture does"};
  return {std::move(image), shown, {}, std::move(profile)};
}

}  // namespace velmora
