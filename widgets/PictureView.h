// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PictureFile.h"
#include "decoding/PictureWorkers.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

namespace lesson {

// The file to decode for a screen of `deviceRatio` device pixels per pixel,
// and the ratio the decoded image is given so it covers the same area. Any
// screen finer than 1x gets the double-size file when `exists` says it is
// there: scaling it down is sharp where scaling the 1x one up is not.
struct PictureChoice {
    std::string file;
    double ratio = 1.0;
};
PictureChoice choosePictureFile(const std::string& file, double deviceRatio,
                                const std::function<bool(const std::string&)>& exists);

// Decodes one picture file, throwing the learner's error text.
using PictureDecoder = std::function<QImage(const std::string& file)>;

// A picture at its natural size from the top-left corner, clipped to the
// control, never stretched. A clickable one announces activated() on a click,
// Space or Enter, or an assistive tool's Press, and shows the hand cursor; to
// assistive tools it is a button named by its accessible name (what it
// shows) and described by its accessible description (what pressing does).
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent, bool clickable);

    void setPicture(QImage picture);
    // The file to show for `file` on this view's screen, and its ratio, as
    // showPictureFile and decodePictureFile choose it.
    PictureChoice choosePicture(const std::string& file) const;
    // Shows the picture in `file`, or its double-size twin when the screen
    // is finer than 1x and the twin exists; only the one shown is decoded.
    // Throws what `decode` throws; what was shown then stays.
    void showPictureFile(const std::string& file, const PictureDecoder& decode);
    // Has `workers` decode `file`, or its twin as showPictureFile chooses,
    // and hands the picture, its ratio set, or the error to `done` on the
    // window's thread; nothing is shown until `done` shows it, and nothing
    // arrives once the view is gone.
    void decodePictureFile(const std::string& file, PictureWorkers& workers, PictureDecode decode,
                           std::function<void(DecodedPicture)> done);
    // Lets the decoded picture go; the control stays in place, empty.
    void releasePicture();
    // The same, handing the picture to the caller (to reuse its memory).
    QImage takePicture();
    const QImage& picture() const { return m_picture; }
    bool isClickable() const { return m_clickable; }
    // What a click does, for a keyboard or an assistive tool: announces
    // activated() when the picture is clickable.
    void press();

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage m_picture;
    bool m_clickable = false;
};

}  // namespace lesson
