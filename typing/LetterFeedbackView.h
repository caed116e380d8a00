// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/TypedAnswer.h"

#include <QWidget>

namespace lesson {

// A typed answer letter by letter, right to left as it was written: each
// letter typed in green when right, in red with the right one under it when
// wrong, a gap with the letter left out, a struck-out letter typed in excess.
// Letters are drawn one by one, unjoined, so that each can be seen and
// coloured on its own.
class LetterFeedbackView : public QWidget {
    Q_OBJECT
public:
    explicit LetterFeedbackView(QWidget* parent);

    void setCheck(const TypedCheck& check);
    const TypedCheck& check() const { return m_check; }
    // In words, for the screen reader and the tooltip: "3 of 4 letters
    // right. 2nd letter: ت written, ث is right."
    QString description() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TypedCheck m_check;
};

}  // namespace lesson
