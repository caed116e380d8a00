/*
 * Turns a picture file into a QImage, choosing the decoder by the file's extension and not by its
 * content. The kind is settled first, then the whole file is read into memory and decoded from
 * there. JPEG goes through the lesson's own decoder, bitmap, icon and PNG through Qt's reader, and
 * metafiles end in an error.
 */
#include "dictation/PictureLoader.h"

#include "app/LessonError.h"
#include "dictation/FileBytes.h"
#include "dictation/PictureFile.h"
#include "resources/Jpeg.h"

#include <QBuffer>
#include <QImageReader>

namespace lesson {
namespace {

QImage decodeWithQt(const std::string& bytes, const std::string& path, const char* format)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Keeps Qt to the format the extension gave.
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        throw LessonError("Cannot decode " + path + ": " + reader.errorString().toStdString());
    // Detach from `bytes`, which dies with this call.
    image.detach();
    return image;
}

}  // namespace

QImage decodeJpegImage(std::string_view bytes, const std::string& name)
{
    QImage image;
    decodeJpeg(bytes, name, [&image](int width, int height) {
        image = QImage(width, height, QImage::Format_RGB888);
        if (image.isNull())
            throw std::bad_alloc();
        // Rows are bytesPerLine() apart, since QImage pads them to four bytes: 5 pixels take 15
        // bytes in a row of 16.
        return RgbRows{image.bits(), static_cast<std::size_t>(image.bytesPerLine())};
    });
    return image;
}

QImage loadPicture(const std::string& path)
{
    const PictureKind kind = pictureKindOf(path);
    const std::string bytes = readFileBytes(path);
    switch (kind) {
    case PictureKind::Jpeg:
        return decodeJpegImage(bytes, path);
    case PictureKind::Bitmap:
        return decodeWithQt(bytes, path, "bmp");
    case PictureKind::Icon:
        return decodeWithQt(bytes, path, "ico");
    case PictureKind::Png:
        return decodeWithQt(bytes, path, "png");
    case PictureKind::Metafile:
        break;
    }
    throw LessonError("Cannot decode " + path + ": Windows metafile pictures cannot be shown on this system");
}

}  // namespace lesson
