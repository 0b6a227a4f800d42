#include "shell/face/jpeg_decoder.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

extern "C" {
#include <jpeglib.h>
// The message codes; they need jpeglib.h first.
#include <jerror.h>
}

namespace orv {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    bool endedEarly;
};

// The library's default error handler ends the process.
[[noreturn]] void escapeOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Warnings would go to stderr; a picture either decodes or it does not.
void stayQuiet(j_common_ptr) {}

// At a premature end the library pads the picture with grey and only warns,
// and it still delivers every line; remember the warning to refuse the picture.
void noteEarlyEnd(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) errors->endedEarly = true;
}

// Everything the decoding touches lives here, on the heap and declared before
// the jump point, so a longjmp out of the library skips no destructor and
// leaves nothing indeterminate.
struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    QImage image;
    std::vector<JSAMPLE> line;
    bool created = false;

    ~Decoding() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

bool readLines(Decoding& d) {
    jpeg_start_decompress(&d.info);
    const int width = static_cast<int>(d.info.output_width);
    const int height = static_cast<int>(d.info.output_height);
    d.image = QImage(width, height, QImage::Format_RGB32);
    if (d.image.isNull()) return false;
    d.line.resize(static_cast<size_t>(width) * 3);
    while (d.info.output_scanline < d.info.output_height) {
        const int y = static_cast<int>(d.info.output_scanline);
        JSAMPROW row = d.line.data();
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1) break;
        auto* out = reinterpret_cast<QRgb*>(d.image.scanLine(y));
        for (int x = 0; x < width; ++x) out[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
    }
    // A truncated file "decodes" with a grey rest: refuse it instead.
    if (d.info.output_scanline != d.info.output_height || d.errors.endedEarly) return false;
    jpeg_finish_decompress(&d.info);
    return true;
}

}  // namespace

QByteArray loadjpeg(const QString& name, const QString& folder) {
    QFile resource(folder + name + QStringLiteral(".jpg"));
    if (!resource.open(QIODevice::ReadOnly)) return {};
    return resource.readAll();
}

QImage decodeJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    auto d = std::make_unique<Decoding>();
    d->info.err = jpeg_std_error(&d->errors.base);
    d->errors.base.error_exit = escapeOnError;
    d->errors.base.output_message = stayQuiet;
    d->errors.base.emit_message = noteEarlyEnd;
    if (setjmp(d->errors.escape)) return {};
    jpeg_create_decompress(&d->info);
    d->created = true;
    jpeg_mem_src(&d->info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d->info, TRUE) != JPEG_HEADER_OK) return {};
    d->info.out_color_space = JCS_RGB;
    if (!readLines(*d)) return {};
    return d->image;
}

}  // namespace orv
