// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/LessonTable.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace lesson {

class ErrorDisplay;
class PictureView;

// One letter page, laid out from its rows of the content table. Its controls
// are made the first time the page is shown, so start-up pays only for the
// page the learner sees, and its pictures are decoded only while it is shown:
// decoding a page again costs a few milliseconds, keeping every page seen
// would cost tens of megabytes.
class LetterPage : public QWidget {
    Q_OBJECT
public:
    using Activate = std::function<void(const std::string& sound)>;

    // `rows` must outlive the page.
    LetterPage(QWidget* parent, std::vector<const PictureRow*> rows, ErrorDisplay& errors, Activate activate);

    // Makes the page's controls and decodes its pictures now, if not done yet.
    void loadPictures();
    // Lets the decoded pictures go; the controls stay.
    void releasePictures();
    bool picturesLoaded() const { return m_loaded; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void build();

    struct Placed {
        PictureView* view;
        std::string resource;
    };
    ErrorDisplay& m_errors;
    std::vector<const PictureRow*> m_rows;
    Activate m_activate;
    std::vector<Placed> m_pictures;
    bool m_built = false;
    bool m_loaded = false;
};

// Reads and decodes an embedded picture of the letter pages.
QImage loadLetterPicture(const std::string& resource);

}  // namespace lesson
