// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;
class QWidget;

namespace lesson {

// The help page's text, in the interface's language: what the pages are,
// the keys, what the Dictation and Practice pages do, and where the
// teacher's folder is.
QString helpText(const QString& teacherFolder);

// The About box's text: the version, the licence, and the credits of the
// fonts, the emoji art and the voice.
QString aboutText();

// The help page, a window of its own beside the lesson (F1, or Help in the
// window's "?" menu), kept open while the learner goes on.
class HelpPage : public QDialog {
    Q_OBJECT
public:
    HelpPage(QWidget* parent, const QString& teacherFolder);
    QTextBrowser* text() const { return m_text; }

private:
    QTextBrowser* m_text = nullptr;
};

// Opens the About box, modal over `parent`.
void showAboutBox(QWidget* parent);

}  // namespace lesson
