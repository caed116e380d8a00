#include "lessons/LetterPage.h"

#include "widgets/ErrorDisplay.h"
#include "base/LessonError.h"
#include "widgets/PictureView.h"
#include "widgets/PictureLoader.h"

#include <QFile>

namespace lesson {

QString letterPictureResource(const std::string& control)
{
    return QStringLiteral(":/letter-pages/%1.jpg").arg(QString::fromStdString(control));
}

QImage loadLetterPicture(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpenFile(resource.toStdString());
    const QByteArray bytes = file.readAll();
    return decodeJpegImage(std::string_view(bytes.constData(), std::size_t(bytes.size())), resource.toStdString());
}

LetterPage::LetterPage(QWidget* parent, std::vector<const PictureRow*> rows, ErrorDisplay& errors,
                       Activate activate)
    : QWidget(parent), m_errors(errors), m_rows(std::move(rows)), m_activate(std::move(activate))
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
        if (row->clickable()) {
            view->setToolTip(caption);
            connect(view, &PictureView::activated, this, [this, sound = row->sound] { m_activate(sound); });
        }
        view->show();
        m_pictures.push_back({view, letterPictureResource(row->control)});
    }
}

void LetterPage::loadPictures()
{
    build();
    if (m_loaded)
        return;
    m_loaded = true;
    for (const Placed& placed : m_pictures)
        placed.view->setPicture(loadLetterPicture(placed.resource));
}

void LetterPage::showEvent(QShowEvent* event)
{
    m_errors.run([this] { loadPictures(); });
    QWidget::showEvent(event);
}

}  // namespace lesson
