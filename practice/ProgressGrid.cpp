// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/ProgressGrid.h"

#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace lesson {

QString standingName(Standing standing)
{
    switch (standing) {
    case Standing::NotPractised:
        return ProgressGrid::tr("not practised yet");
    case Standing::MostlyWrong:
        return ProgressGrid::tr("mostly wrong");
    case Standing::Mixed:
        return ProgressGrid::tr("mixed");
    case Standing::MostlyRight:
        return ProgressGrid::tr("mostly right");
    case Standing::Mastered:
        break;
    }
    return ProgressGrid::tr("mastered");
}

namespace {

// The letter on a cell of the standing's colour.
QColor standingTextColour(Standing standing)
{
    return standing == Standing::Mastered ? QColor(Qt::white) : QColor(0x0b, 0x3b, 0x3a);
}

// A dot per form of the letter down the cell's right edge, where the letter
// centred on the cell leaves room; filled for each form written right.
class FormDots final : public QWidget {
public:
    static constexpr int kStep = 8;

    explicit FormDots(QWidget* cell) : QWidget(cell)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(cell->width() - 10, 0, 7, cell->height());
    }

    void show(const WritingStanding& writing, const QColor& colour)
    {
        if (writing == m_writing && colour == m_colour)
            return;
        m_writing = writing;
        m_colour = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_colour, 1));
        const double top = (height() - double(kStep) * double(m_writing.forms)) / 2;
        for (std::size_t i = 0; i < m_writing.forms; ++i) {
            painter.setBrush(i < m_writing.written ? QBrush(m_colour) : QBrush(Qt::NoBrush));
            painter.drawEllipse(QRectF(1, top + double(i) * kStep + 1.5, 5, 5));
        }
    }

private:
    WritingStanding m_writing;
    QColor m_colour;
};

}  // namespace

QColor standingColour(Standing standing)
{
    switch (standing) {
    case Standing::NotPractised:
        return QColor(0xff, 0xfd, 0xf6);
    case Standing::MostlyWrong:
        return QColor(0xf2, 0xa0, 0x9a);
    case Standing::Mixed:
        return QColor(0xf5, 0xd7, 0x7e);
    case Standing::MostlyRight:
        return QColor(0xb7, 0xe2, 0xa4);
    case Standing::Mastered:
        break;
    }
    return QColor(0x4f, 0xb0, 0x5a);
}

ProgressGrid::ProgressGrid(QWidget* parent, const std::vector<LessonLetter>& letters, std::vector<QString> names)
    : QWidget(parent),
      m_names(std::move(names)),
      m_standings(letters.size(), Standing::NotPractised),
      m_writing(letters.size())
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    QFont arabic(QStringLiteral("Noto Naskh Arabic"));
    arabic.setPixelSize(24);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        m_letters.push_back(QString::fromStdString(letters[i].letter));
        auto* cell = new QPushButton(m_letters.back(), this);
        cell->setObjectName(QStringLiteral("ProgressCell%1").arg(i + 1));
        cell->setFont(arabic);
        cell->setFixedSize(46, 40);
        // As m_standings starts; the sheet's rules go by it.
        cell->setProperty("standing", int(Standing::NotPractised));
        // Right to left, as the alphabet is read.
        layout->addWidget(cell, int(i) / kColumns, kColumns - 1 - int(i) % kColumns);
        connect(cell, &QPushButton::clicked, this, [this, i] { emit letterChosen(i); });
        m_cells.push_back(cell);
        m_dots.push_back(new FormDots(cell));
    }
    // One sheet for every cell, a rule for each standing: a sheet of its own
    // on each cell was read and kept for each of them, and read again for
    // all of them whenever the grid was shown afresh. The skin's focus frame,
    // in gold, on the standing's colour.
    QString sheet = QStringLiteral("QPushButton { border: 1px solid #05504f; border-radius: 5px; }\n"
                                   "QPushButton:focus { border: 3px solid #f5c542; }\n");
    for (const Standing standing : kStandings)
        sheet += QStringLiteral("QPushButton[standing=\"%1\"] { background: %2; color: %3; }\n")
                     .arg(int(standing))
                     .arg(standingColour(standing).name(), standingTextColour(standing).name());
    setStyleSheet(sheet);
    showHistories(std::vector<ItemHistory>(letters.size()));
}

void ProgressGrid::showHistories(const std::vector<ItemHistory>& histories, const std::vector<WritingStanding>& writing)
{
    for (std::size_t i = 0; i < m_cells.size() && i < histories.size(); ++i) {
        const ItemHistory& history = histories[i];
        const Standing standing = standingOf(history);
        QPushButton* cell = m_cells[i];
        if (std::exchange(m_standings[i], standing) != standing) {
            cell->setProperty("standing", int(standing));
            // A property in a selector is matched when the cell is polished.
            cell->style()->unpolish(cell);
            cell->style()->polish(cell);
            cell->update();
        }
        QString tip;
        if (history.attempts == 0) {
            tip = tr("%1 (%2): not practised yet").arg(m_names[i], m_letters[i]);
        } else {
            const int recentRight = int(std::count(history.recent.begin(), history.recent.end(), true));
            tip = tr("%1 (%2): %3 of %4 answers right; of the last %5, %6 right; box %7 of %8")
                      .arg(m_names[i], m_letters[i])
                      .arg(history.right)
                      .arg(history.attempts)
                      .arg(history.recent.size())
                      .arg(recentRight)
                      .arg(history.box ? history.box->box : 1)
                      .arg(kBoxIntervals.size());
        }
        m_writing[i] = i < writing.size() ? writing[i] : WritingStanding{};
        static_cast<FormDots*>(m_dots[i])->show(m_writing[i], standingTextColour(standing));
        if (m_writing[i].forms > 0)
            tip += QStringLiteral("; ") + tr("writing: %1 of %2 forms written right").arg(m_writing[i].written).arg(m_writing[i].forms);
        cell->setToolTip(tip);
        cell->setAccessibleName(tr("%1: %2").arg(m_names[i], standingName(standing)));
        cell->setAccessibleDescription(tip + QLatin1Char('.') + QLatin1Char(' ') + tr("Press to practise this letter and its look-alikes."));
    }
}

}  // namespace lesson
