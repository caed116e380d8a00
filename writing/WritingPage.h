// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/LessonLetters.h"
#include "lessons/StrokeTable.h"
#include "writing/WritingSession.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace lesson {

class WritingPad;

// The Writing page: a letter chosen from a strip, its forms one by one,
// each watched, traced over its grey shape, then written from memory.
class WritingPage : public QWidget {
    Q_OBJECT
public:
    WritingPage(QWidget* parent, StrokeTable table, std::vector<LessonLetter> letters,
                WritingSession::AnswerSink answers);
    ~WritingPage() override;

    // The letter of the letter page the learner saw last: the page turns to
    // it when next shown, unless the learner is in the middle of a form.
    void followLetter(const std::string& letter);
    void chooseLetter(const std::string& letter);
    void chooseForm(std::size_t index);

    // The window's skin for the page's buttons, with the page's own rules.
    void setSkin(const QString& skin);

    void watchAgain();
    void undo();
    void clear();
    void nextForm();

    const WritingSession& session() const { return m_session; }
    WritingPad* pad() const { return m_pad; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void keepMinimumSize();
    void showForm();
    void showStep();
    // The letter strip and the forms' shapes on their buttons.
    void showShapes(bool shown);
    QString nameOf(const LessonLetter& letter) const;
    void strokeDrawn(const std::vector<StrokePoint>& points);
    void showDueStart();
    void say(const QString& text);
    std::vector<ReferenceStroke> inLearnersFrame(const std::vector<ReferenceStroke>& strokes) const;
    bool midForm() const;

    StrokeTable m_table;
    std::vector<LessonLetter> m_letters;
    WritingSession m_session;
    std::string m_followed;
    bool m_hungarian = false;

    QWidget* m_strip = nullptr;
    QButtonGroup* m_letterButtons = nullptr;
    QButtonGroup* m_formButtons = nullptr;
    std::vector<QPushButton*> m_forms;
    QLabel* m_step = nullptr;
    QLabel* m_feedback = nullptr;
    WritingPad* m_pad = nullptr;
    QPushButton* m_watch = nullptr;
    QPushButton* m_undo = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_next = nullptr;
};

}  // namespace lesson
