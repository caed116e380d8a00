// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/LetterFeedbackView.h"

#include <QPainter>

#include <algorithm>

namespace lesson {
namespace {

// Shows the result of a checked answer twice over, as painted tiles and as a sentence for the
// tooltip and the accessible name. Both are derived from the one stored check: setting it rebuilds
// the words at once and schedules a repaint, which reads the same letters again. The letters stay
// in the check's order; painting alone turns that into right to left. Until a check with letters
// arrives, nothing is painted.
const QColor kRight(0x1b, 0x7a, 0x2e);
const QColor kWrong(0xc0, 0x1c, 0x28);
const QColor kMissing(0x6b, 0x6b, 0x6b);
const QColor kInk(0x22, 0x22, 0x22);
const QColor kPaper(0xfd, 0xfc, 0xf5);
const QColor kPaperEdge(0xc9, 0xc3, 0xa8);
const QColor kRightTile(0xe3, 0xf4, 0xe5);
const QColor kWrongTile(0xfb, 0xe3, 0xe4);
constexpr const char* kNaskh = "Noto Naskh Arabic";

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

LetterFeedbackView::LetterFeedbackView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LetterFeedback"));
    setFocusPolicy(Qt::NoFocus);
}

// The check is stored first because description() reads the member, not the argument.
void LetterFeedbackView::setCheck(const TypedCheck& check)
{
    m_check = check;
    const QString text = description();
    setAccessibleName(text);
    setToolTip(text);
    update();
}

QString LetterFeedbackView::description() const
{
    const auto right = std::count_if(m_check.letters.begin(), m_check.letters.end(),
                                     [](const LetterResult& l) { return l.mark == LetterMark::Right; });
    // Extra letters belong to no place in the expected word, so they are left out of the total:
    // three right, one wrong and one extra read as 3 of 4.
    const auto expected = std::count_if(m_check.letters.begin(), m_check.letters.end(),
                                        [](const LetterResult& l) { return l.mark != LetterMark::Extra; });
    QString text = m_check.right ? tr("Right: every letter.")
                                 : tr("%1 of %2 letters right.").arg(right).arg(expected);
    int place = 0;
    for (const LetterResult& letter : m_check.letters) {
        // An extra letter does not advance the place, so it is reported after the expected letter
        // last passed.
        if (letter.mark != LetterMark::Extra)
            ++place;
        switch (letter.mark) {
        case LetterMark::Right:
            break;
        case LetterMark::Wrong:
            text += QLatin1Char(' ') + tr("Letter %1: %2 written, %3 is right.").arg(place).arg(q(letter.typed), q(letter.expected));
            break;
        case LetterMark::Missing:
            text += QLatin1Char(' ') + tr("Letter %1: %2 is missing.").arg(place).arg(q(letter.expected));
            break;
        case LetterMark::Extra:
            text += QLatin1Char(' ') + tr("%1 written in excess after letter %2.").arg(q(letter.typed)).arg(place);
            break;
        }
    }
    return text;
}

void LetterFeedbackView::paintEvent(QPaintEvent*)
{
    // Also keeps the division by the letter count below from meeting zero.
    if (m_check.letters.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // On the pictures' paper, so that the colours read on any page colour.
    const QRectF sheet = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(kPaperEdge, 2));
    painter.setBrush(kPaper);
    painter.drawRoundedRect(sheet, 4, 4);

    const int n = int(m_check.letters.size());
    const qreal margin = 6;
    // The cell is bounded by height for short words and by width for long ones. In a 400 by 100
    // widget the sheet is 398 wide: 4 letters get min(80, 96.5) = 80, 10 letters get 38.6.
    const qreal cell = std::min<qreal>(height() * 0.8, (sheet.width() - 2 * margin) / n);
    const qreal letterHeight = (sheet.height() - 2 * margin) * 0.64;
    QFont big(QString::fromLatin1(kNaskh));
    // The letter must fit its cell and its tile, whichever is tighter. The floor keeps the size
    // positive, as setPixelSize needs, however small the widget becomes.
    big.setPixelSize(std::max(12, int(std::min(cell * 0.75, letterHeight * 0.72))));
    QFont small = big;
    small.setPixelSize(std::max(10, big.pixelSize() * 60 / 100));
    // Right to left, from the right edge, as the word is written; the
    // letters as a block in the middle.
    qreal right = sheet.center().x() + cell * n / 2;
    const qreal top = sheet.top() + margin;
    for (const LetterResult& letter : m_check.letters) {
        const QRectF tile(right - cell + 2, top, cell - 4, letterHeight);
        // What the tile leaves of the height, about a third, holds the correction.
        const QRectF under(right - cell, top + letterHeight, cell, sheet.bottom() - margin - top - letterHeight);
        painter.setPen(Qt::NoPen);
        // Wrong, missing and extra share one tile colour; the drawing on top tells them apart.
        painter.setBrush(letter.mark == LetterMark::Right ? kRightTile : kWrongTile);
        painter.drawRoundedRect(tile, 4, 4);
        // What was typed in the tile, in its mark's colour; a gap where a
        // letter was left out.
        painter.setFont(big);
        if (letter.mark == LetterMark::Missing) {
            painter.setPen(QPen(kMissing, 2, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(tile.adjusted(3, 3, -3, -3), 4, 4);
        } else {
            painter.setPen(letter.mark == LetterMark::Right ? kRight : kWrong);
            painter.drawText(tile, Qt::AlignCenter, q(letter.typed));
        }
        if (letter.mark == LetterMark::Extra) {
            painter.setPen(QPen(kWrong, 3));
            painter.drawLine(QPointF(tile.left() + 4, tile.bottom() - 6), QPointF(tile.right() - 4, tile.top() + 6));
        }
        // The right letter under a wrong or missing one.
        if (letter.mark == LetterMark::Wrong || letter.mark == LetterMark::Missing) {
            painter.setFont(small);
            painter.setPen(kInk);
            painter.drawText(under, Qt::AlignCenter, q(letter.expected));
        }
        // Every entry, extra ones too, takes a full cell, matching the count that centred the
        // block.
        right -= cell;
    }
}

}  // namespace lesson
