// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PictureView.h"

#include "base/PictureFile.h"
#include "widgets/Accessibility.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <filesystem>

namespace lesson {

// Chooses between a picture file and its double-size twin, has it decoded at once or by workers,
// and paints it in a control that can act as a button. Both decoding routes go through
// choosePicture, and the ratio chosen there is set on the decoded image, so a twin covers the same
// area as the plain file. Mouse, keyboard and press() all end in activated(), which a view that is
// not clickable does not emit.
PictureChoice choosePictureFile(const std::string& file, double deviceRatio,
                                const std::function<bool(const std::string&)>& exists)
{
    // At 1.25 the twin is already looked for; at 1.0 `exists` is not called.
    if (deviceRatio > 1.0) {
        std::string twin = doubleSizeFile(file);
        if (exists(twin))
            return {std::move(twin), 2.0};
    }
    return {file, 1.0};
}

namespace {

// Embedded pictures (":/...") are looked up in the program's resources,
// others on disk by their bytes as given.
bool pictureFileExists(const std::string& file)
{
    if (file.rfind(":/", 0) == 0)
        return QFile::exists(QString::fromStdString(file));
    // With an error code passed in, a failed lookup counts as an absent file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

PictureView::PictureView(QWidget* parent, bool clickable) : QWidget(parent), m_clickable(clickable)
{
    installAccessibility();
    if (m_clickable) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    } else {
        // Clicks pass through a plain picture to whatever lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void PictureView::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    update();
}

PictureChoice PictureView::choosePicture(const std::string& file) const
{
    return choosePictureFile(file, devicePixelRatioF(), pictureFileExists);
}

void PictureView::showPictureFile(const std::string& file, const PictureDecoder& decode)
{
    const PictureChoice choice = choosePicture(file);
    QImage picture = decode(choice.file);
    picture.setDevicePixelRatio(choice.ratio);
    setPicture(std::move(picture));
}

void PictureView::decodePictureFile(const std::string& file, PictureWorkers& workers, PictureDecode decode,
                                    std::function<void(DecodedPicture)> done)
{
    const PictureChoice choice = choosePicture(file);
    workers.decode(this, choice.file, std::move(decode),
                   [ratio = choice.ratio, done = std::move(done)](DecodedPicture decoded) {
                       if (!decoded.error)
                           decoded.image.setDevicePixelRatio(ratio);
                       done(std::move(decoded));
                   });
}

void PictureView::releasePicture()
{
    setPicture(QImage());
}

QImage PictureView::takePicture()
{
    QImage picture = std::move(m_picture);
    // Assigned afresh so that the view is surely empty, whatever the move left behind.
    m_picture = QImage();
    update();
    return picture;
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn pixel for pixel, or each pixel doubled, the picture needs no
    // filtering; a screen at 1.25x or 1.5x would otherwise drop or repeat
    // whole rows of it.
    const double scale = devicePixelRatioF() / m_picture.devicePixelRatio();
    // A twin on a 1.5x screen gives 1.5 / 2 = 0.75, which is smoothed; on a 2x screen it gives 1,
    // which is not.
    if (!m_picture.isNull() && scale != std::floor(scale))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull())
        painter.drawImage(QPoint(0, 0), m_picture);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0xf5, 0xc5, 0x42), 3));
        // The pen is 3 wide: in a view 100 wide its upright lines sit at 1 and 98, so the border
        // fits inside uncut.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void PictureView::press()
{
    if (m_clickable)
        emit activated();
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the view cancels the click.
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
    else
        QWidget::mouseReleaseEvent(event);
}

void PictureView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_clickable && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
        emit activated();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace lesson
