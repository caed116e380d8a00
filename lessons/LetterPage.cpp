// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/LetterPage.h"

#include "widgets/Accessibility.h"
#include "widgets/ErrorDisplay.h"
#include "base/LessonError.h"
#include "base/MemoryPages.h"
#include "lessons/ContentNames.h"
#include "lessons/LessonContent.h"
#include "widgets/PictureView.h"
#include "decoding/KeptPixels.h"
#include "decoding/PictureLoader.h"
#include "decoding/PictureWorkers.h"

#include <QResource>

namespace lesson {

QImage loadLetterPicture(const std::string& resource, ImageRecycler* spare)
{
    // The JPEG bytes stay in the program itself and are decoded where they
    // lie there, not from a copy: each page shown again reads them anew.
    const QByteArray bytes = builtInFile(resource);
    return decodeJpegImage(std::string_view(bytes.constData(), std::size_t(bytes.size())), resource, spare);
}

QImage keptLetterPicture(const std::string& resource)
{
    const QResource kept(QString::fromStdString(keptPixelsFile(resource)));
    // Compressed, the pixels would have to be unpacked into fresh memory:
    // no better than decoding.
    if (!kept.isValid() || kept.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return viewKeptPixels(std::string_view(reinterpret_cast<const char*>(kept.data()), std::size_t(kept.size())));
}

LetterPage::LetterPage(QWidget* parent, std::vector<const PictureRow*> rows, ErrorDisplay& errors,
                       PictureWorkers& workers, Activate activate)
    : QWidget(parent), m_errors(errors), m_workers(workers), m_rows(std::move(rows)), m_activate(std::move(activate))
{
}

void LetterPage::build()
{
    if (m_built)
        return;
    m_built = true;
    for (const PictureRow* row : m_rows) {
        auto* view = new PictureView(this, row->clickable());
        view->setObjectName(QString::fromStdString(row->control));
        view->setGeometry(row->left, row->top, row->width, row->height);
        const QString caption = QString::fromStdString(row->caption());
        view->setAccessibleName(caption);
        // A caption strip shows in print what its word's button is named.
        if (!row->clickable())
            hideFromAssistiveTools(view);
        if (row->clickable()) {
            view->setToolTip(caption);
            // What pressing does, never the name again.
            view->setAccessibleDescription(row->role == PictureRole::Letter ? tr("Plays the letter's name and its sounds with a, i and u")
                                           : row->role == PictureRole::Sign ? tr("Plays the examples in Arabic, one by one")
                                                                            : tr("Plays the word in Arabic"));
            connect(view, &PictureView::activated, this, [this, sound = row->sound] { m_activate(sound); });
        }
        view->show();
        m_pictures.push_back({view, letterPictureResource(row->control), {}});
    }
}

void LetterPage::loadPictures()
{
    build();
    if (m_loaded)
        return;
    m_loaded = true;
    const std::uint64_t round = m_round;
    for (Placed& placed : m_pictures) {
        PictureView* view = placed.view;
        // Pictures kept decoded are shown at once, in the paint that shows
        // the page. The page holds them too: shared, they are never given to
        // the decoders to write into.
        const PictureChoice choice = view->choosePicture(placed.resource);
        placed.kept = keptLetterPicture(choice.file);
        if (!placed.kept.isNull()) {
            placed.kept.setDevicePixelRatio(choice.ratio);
            view->setPicture(placed.kept);
            continue;
        }
        ++m_awaited;
        view->decodePictureFile(
            placed.resource, m_workers,
            [](const std::string& resource, ImageRecycler& spare) { return loadLetterPicture(resource, &spare); },
            [this, view, round](DecodedPicture decoded) {
                if (round != m_round) {
                    m_workers.recycle(std::move(decoded.image));
                    return;
                }
                --m_awaited;
                if (decoded.error)
                    m_errors.run([&decoded] { std::rethrow_exception(decoded.error); });
                else
                    view->setPicture(std::move(decoded.image));
            });
    }
}

void LetterPage::releasePictures()
{
    // Asked again at every switch for every page away from the one shown.
    if (!m_loaded)
        return;
    m_loaded = false;
    m_awaited = 0;
    ++m_round;
    for (const Placed& placed : m_pictures) {
        QImage picture = placed.view->takePicture();
        // Kept pictures stay counted in this process's memory once read;
        // they go with the rest of the page's pictures until it is back.
        if (!placed.kept.isNull())
            letProgramPagesGo(placed.kept.constBits(), std::size_t(placed.kept.sizeInBytes()));
        m_workers.recycle(std::move(picture));
    }
}

void LetterPage::showEvent(QShowEvent* event)
{
    loadPictures();
    QWidget::showEvent(event);
}

}  // namespace lesson
