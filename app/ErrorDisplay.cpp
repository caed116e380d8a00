/*
 * Runs handlers so that an exception escaping one reaches the learner as a message; while a
 * message is open, m_open makes run() drop further handlers.
 */
#include "app/ErrorDisplay.h"

#include "app/ErrorText.h"

#include <QMessageBox>

#include <exception>

namespace lesson {

ErrorDisplay::Presenter ErrorDisplay::messageBox(QWidget* parent)
{
    return [parent](const QString& text) {
        QMessageBox box(QMessageBox::Critical, kApplicationTitle, text, QMessageBox::Ok, parent);
        box.exec();
    };
}

void ErrorDisplay::run(const std::function<void()>& handler)
{
    if (m_open)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        show(error.what());
    }
}

void ErrorDisplay::show(const char* message)
{
    m_open = true;
    // A presenter that throws must not leave m_open set, or run() would ignore every later
    // handler.
    try {
        m_present(QString::fromLocal8Bit(asSentence(message)));
    } catch (...) {
        m_open = false;
        throw;
    }
    m_open = false;
}

}  // namespace lesson
