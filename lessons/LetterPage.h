// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decoding/ImageRecycler.h"
#include "lessons/LessonTable.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lesson {

class ErrorDisplay;
class PictureView;
class PictureWorkers;

// One letter page, laid out from its rows of the content table. Its controls
// are made the first time the page is shown or prepared, so start-up pays
// only for the page the learner sees. Its pictures are decoded off the
// window's thread: the page paints at once and each picture fills in as it
// arrives. Pictures the program keeps decoded (the first page's) are shown
// at once instead. The window decides which pages hold their pictures (the one shown
// and those next to it); keeping every page seen would cost tens of
// megabytes.
class LetterPage : public QWidget {
    Q_OBJECT
public:
    using Activate = std::function<void(const std::string& sound)>;

    // `rows` must outlive the page, `workers` too.
    LetterPage(QWidget* parent, std::vector<const PictureRow*> rows, ErrorDisplay& errors, PictureWorkers& workers,
               Activate activate);

    // Makes the page's controls and asks for its pictures, if not done yet.
    void loadPictures();
    // Lets the pictures go, and any still on their way; the controls stay.
    void releasePictures();
    // Asked for and not let go since.
    bool picturesLoaded() const { return m_loaded; }
    // Asked for, and every one has arrived (or failed and been reported).
    bool picturesArrived() const { return m_loaded && m_awaited == 0; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();

    struct Placed {
        PictureView* view;
        std::string resource;
        QImage kept;  // the picture shown, when the program keeps it decoded
    };
    ErrorDisplay& m_errors;
    PictureWorkers& m_workers;
    std::vector<const PictureRow*> m_rows;
    Activate m_activate;
    std::vector<Placed> m_pictures;
    bool m_built = false;
    bool m_loaded = false;
    int m_awaited = 0;
    // Pictures asked for before the last release are not shown when they come.
    std::uint64_t m_round = 0;
};

// Reads and decodes an embedded picture of the letter pages, its pixels from
// `spare` when it has an image of the size.
QImage loadLetterPicture(const std::string& resource, ImageRecycler* spare = nullptr);
// The embedded picture `resource` as the program keeps it decoded, an image
// over the program's own bytes; null for a picture that is only compressed.
QImage keptLetterPicture(const std::string& resource);

}  // namespace lesson
