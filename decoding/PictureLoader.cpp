// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoding/PictureLoader.h"

#include "base/LessonError.h"
#include "base/FileBytes.h"
#include "base/PictureFile.h"
#include "base/Jpeg.h"

#include <QBuffer>
#include <QImageReader>

#include <new>

namespace lesson {
namespace {

QImage decodeWithQt(const std::string& bytes, const std::string& path, const char* format)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    // The header's size first, so that no decoding starts for a picture
    // that is refused anyway; the allocation limit holds where a reader
    // cannot tell its size before decoding.
    reader.setAllocationLimit(int(kMostPicturePixels * 4 / (1024 * 1024)));
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMostPicturePixels)
        throw LessonError(ErrorTexts::pictureTooLarge, {path});
    QImage image = reader.read();
    if (image.isNull())
        throw LessonError(ErrorTexts::cannotDecode, {path, reader.errorString().toStdString()});
    // Detach from `bytes`, which dies with this call.
    image.detach();
    return image;
}

QImage decodePicture(PictureKind kind, const std::string& bytes, const std::string& path, ImageRecycler* spare)
{
    switch (kind) {
    case PictureKind::Jpeg:
        return decodeJpegImage(bytes, path, spare);
    case PictureKind::Bitmap:
        return decodeWithQt(bytes, path, "bmp");
    case PictureKind::Icon:
        return decodeWithQt(bytes, path, "ico");
    case PictureKind::Png:
        if (pngChunkRunsPastTheEnd(bytes))
            throw LessonError(ErrorTexts::fileCutShort, {path});
        return decodeWithQt(bytes, path, "png");
    case PictureKind::Metafile:
        break;
    }
    throw LessonError(ErrorTexts::metafile, {path});
}

}  // namespace

QImage decodeJpegImage(std::string_view bytes, const std::string& name, ImageRecycler* spare)
{
    // Decoded in the screen's own 32-bit layout: a picture is painted again
    // at every page switch, and from 24-bit RGB Qt would convert every pixel
    // each time.
    QImage image;
    decodeJpeg(
        bytes, name,
        [&image, spare](int width, int height) {
            image = spare ? spare->take(width, height, QImage::Format_RGB32)
                          : QImage(width, height, QImage::Format_RGB32);
            if (image.isNull())
                throw std::bad_alloc();
            return RgbRows{image.bits(), static_cast<std::size_t>(image.bytesPerLine())};
        },
        PixelLayout::Xrgb32);
    return image;
}

QImage loadPicture(const std::string& path, ImageRecycler* spare)
{
    const PictureKind kind = pictureKindOf(path);
    const std::string bytes = readFileBytes(path, kPictureFile);
    // A picture within the limits may still not fit in what memory is left;
    // the box must say which one.
    try {
        return decodePicture(kind, bytes, path, spare);
    } catch (const std::bad_alloc&) {
        throw LessonError(ErrorTexts::decodeOutOfMemory, {path});
    }
}

}  // namespace lesson
