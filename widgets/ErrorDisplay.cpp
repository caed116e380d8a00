// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ErrorDisplay.h"

#include "base/ErrorText.h"
#include "base/LessonError.h"

#include "widgets/Translated.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>

namespace lesson {

ErrorDisplay::Presenter ErrorDisplay::messageBox(QWidget* parent)
{
    return [parent](const QString& text) {
        // A teacher's file can make a message of a megabyte; the box shows
        // its start, which is where the file and the fault are named.
        constexpr qsizetype kMostShown = 2000;
        const QString shown = text.size() > kMostShown ? text.left(kMostShown) + QStringLiteral("…") : text;
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), shown, QMessageBox::Ok,
                        parent);
        box.exec();
    };
}

std::string inLearnersLanguage(const LessonError& error)
{
    return error.message() ? inLearnersLanguage(*error.message()) : std::string(error.what());
}

void ErrorDisplay::run(const std::function<void()>& handler)
{
    if (m_open)
        return;
    try {
        handler();
    } catch (const LessonError& error) {
        show(inLearnersLanguage(error).c_str());
    } catch (const std::exception& error) {
        show(error.what());
    }
}

void ErrorDisplay::show(const char* message)
{
    m_open = true;
    try {
        m_present(QString::fromLocal8Bit(asSentence(message)));
    } catch (...) {
        m_open = false;
        throw;
    }
    m_open = false;
}

}  // namespace lesson
