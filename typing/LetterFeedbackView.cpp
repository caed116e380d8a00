// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/LetterFeedbackView.h"

#include <QPainter>

#include <algorithm>

namespace lesson {
namespace {

const QColor kRight(0x1b, 0x7a, 0x2e);
const QColor kWrong(0xc0, 0x1c, 0x28);
const QColor kMissing(0x6b, 0x6b, 0x6b);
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
    const auto expected = std::count_if(m_check.letters.begin(), m_check.letters.end(),
                                        [](const LetterResult& l) { return l.mark != LetterMark::Extra; });
    QString text = m_check.right ? tr("Right: every letter.")
                                 : tr("%1 of %2 letters right.").arg(right).arg(expected);
    int place = 0;
    for (const LetterResult& letter : m_check.letters) {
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
    if (m_check.letters.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int n = int(m_check.letters.size());
    const qreal cell = std::min<qreal>(height() * 0.55, qreal(width()) / n);
    const qreal letterHeight = height() * 0.62;
    QFont big(QString::fromLatin1(kNaskh));
    big.setPixelSize(std::max(12, int(std::min(cell * 0.8, letterHeight * 0.6))));
    QFont small = big;
    small.setPixelSize(std::max(10, big.pixelSize() * 55 / 100));
    // Right to left, starting at the right edge, as the word is written.
    qreal right = width();
    for (const LetterResult& letter : m_check.letters) {
        const QRectF top(right - cell, 0, cell, letterHeight);
        const QRectF under(right - cell, letterHeight, cell, height() - letterHeight);
        painter.setFont(big);
        switch (letter.mark) {
        case LetterMark::Right:
            painter.setPen(kRight);
            painter.drawText(top, Qt::AlignCenter, q(letter.typed));
            break;
        case LetterMark::Wrong:
            painter.setPen(kWrong);
            painter.drawText(top, Qt::AlignCenter, q(letter.typed));
            painter.setFont(small);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(under, Qt::AlignCenter, q(letter.expected));
            break;
        case LetterMark::Missing: {
            QPen dashed(kMissing, 2, Qt::DashLine);
            painter.setPen(dashed);
            painter.drawRoundedRect(top.adjusted(cell * 0.15, letterHeight * 0.15, -cell * 0.15, -letterHeight * 0.1), 4, 4);
            painter.setFont(small);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(under, Qt::AlignCenter, q(letter.expected));
            break;
        }
        case LetterMark::Extra:
            painter.setPen(kWrong);
            painter.drawText(top, Qt::AlignCenter, q(letter.typed));
            painter.setPen(QPen(kWrong, 2));
            painter.drawLine(QPointF(top.left() + cell * 0.15, top.bottom() - letterHeight * 0.2),
                             QPointF(top.right() - cell * 0.15, top.top() + letterHeight * 0.2));
            break;
        }
        right -= cell;
    }
}

}  // namespace lesson
