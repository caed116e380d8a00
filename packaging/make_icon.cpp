// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the lesson's icon from its own art: the letter ain in the Noto Naskh Arabic face
// of the letter pictures, in their paper colour on the window's teal.
//   make_icon <output dir> <name> <png size>...
// writes <name>.svg (the letter as outlines, so the icon needs no font where
// it is shown) and <size>/<name>.png for every size.
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kCanvas = 256;  // the SVG's own units; the PNGs are scaled from it
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kPaper(0xff, 0xfd, 0xf6);
const QColor kGold(0xf5, 0xc5, 0x42);
const QRectF kTile(8, 8, 240, 240);
constexpr qreal kTileRadius = 44;
constexpr qreal kRing = 10;

// The letter as a filled outline, fitted into the middle of the tile.
QPainterPath letterOutline()
{
    QFont font(QStringLiteral("Noto Naskh Arabic"));
    font.setPixelSize(200);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() != QStringLiteral("Noto Naskh Arabic"))
        throw std::runtime_error("font \"Noto Naskh Arabic\" is not installed");
    QPainterPath letter;
    letter.addText(QPointF(0, 0), font, QStringLiteral("ع"));
    const QRectF bounds = letter.boundingRect();
    const qreal scale = 150 / std::max(bounds.width(), bounds.height());
    QTransform fit;
    fit.translate(kCanvas / 2.0, kCanvas / 2.0);
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(letter);
}

QString number(qreal value)
{
    return QString::number(value, 'f', 2);
}

QString svgPathData(const QPainterPath& path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            data += QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::LineToElement:
            data += QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            data += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                        .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x), number(end.y));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return data;
}

QString svgIcon(const QPainterPath& letter)
{
    const QRectF ring = kTile.adjusted(kRing, kRing, -kRing, -kRing);
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
               "  <rect x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" rx=\"%6\" fill=\"%7\"/>\n"
               "  <rect x=\"%8\" y=\"%9\" width=\"%10\" height=\"%11\" rx=\"%12\" fill=\"none\" stroke=\"%13\" "
               "stroke-width=\"4\"/>\n"
               "  <path fill=\"%14\" fill-rule=\"nonzero\" d=\"%15\"/>\n"
               "</svg>\n")
        .arg(kCanvas)
        .arg(number(kTile.x()), number(kTile.y()), number(kTile.width()), number(kTile.height()),
             number(kTileRadius), kTeal.name())
        .arg(number(ring.x()), number(ring.y()), number(ring.width()), number(ring.height()),
             number(kTileRadius - kRing), kGold.name())
        .arg(kPaper.name(), svgPathData(letter));
}

QImage pngIcon(const QPainterPath& letter, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(size) / kCanvas, qreal(size) / kCanvas);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTeal);
    painter.drawRoundedRect(kTile, kTileRadius, kTileRadius);
    // Below 32 pixels the ring would blur into the tile.
    if (size >= 32) {
        painter.setPen(QPen(kGold, 4));
        painter.setBrush(Qt::NoBrush);
        const QRectF ring = kTile.adjusted(kRing, kRing, -kRing, -kRing);
        painter.drawRoundedRect(ring, kTileRadius - kRing, kTileRadius - kRing);
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(kPaper);
    painter.drawPath(letter);
    return image;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fputs("usage: make_icon <output dir> <name> <window icon size> <png size>...\n", stderr);
        return 2;
    }
    try {
        const QString dir = args[1];
        const QString name = args[2];
        const QPainterPath letter = letterOutline();
        QDir().mkpath(dir);
        write(dir + "/" + name + ".svg", svgIcon(letter).toUtf8());
        // The window's own icon as bare premultiplied RGBA bytes: read by
        // the program at start-up with no image reader, whose search for
        // format plugins cost more than the rest of building the icon.
        const QString windowSize = args[3];
        QDir().mkpath(dir + "/" + windowSize);
        const QImage window =
            pngIcon(letter, windowSize.toInt()).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        write(dir + "/" + windowSize + "/" + name + ".rgba",
              QByteArray(reinterpret_cast<const char*>(window.constBits()), window.sizeInBytes()));
        for (const QString& size : args.mid(4)) {
            QDir().mkpath(dir + "/" + size);
            const QString path = dir + "/" + size + "/" + name + ".png";
            if (!pngIcon(letter, size.toInt()).save(path, "PNG"))
                throw std::runtime_error("cannot write " + path.toStdString());
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_icon: %s\n", error.what());
        return 1;
    }
}
