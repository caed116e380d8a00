// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/PracticeStore.h"
#include "practice/Schedule.h"

#include <QColor>
#include <QWidget>

#include <vector>

class QPushButton;

namespace lesson {

// The background a grid cell shows for a standing, and its name.
QColor standingColour(Standing standing);
QString standingName(Standing standing);

// How far the learner is: a cell per letter, coloured by the learner's recent
// results on hearing it, with a dot beside it for each of the letter's forms,
// filled once that form was written right; the numbers in a tooltip. A click
// on a cell asks for a round on that letter.
class ProgressGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 4;

    // `names` are the letters' names in the learner's language, in order.
    ProgressGrid(QWidget* parent, const std::vector<LessonLetter>& letters, std::vector<QString> names);

    // `writing` per letter as `histories`; a letter it lacks shows no dots.
    void showHistories(const std::vector<ItemHistory>& histories, const std::vector<WritingStanding>& writing = {});
    QPushButton* cell(std::size_t letter) const { return m_cells.at(letter); }
    Standing standing(std::size_t letter) const { return m_standings.at(letter); }
    const WritingStanding& writing(std::size_t letter) const { return m_writing.at(letter); }

signals:
    void letterChosen(std::size_t letter);

private:
    std::vector<QPushButton*> m_cells;
    // Each cell's dots, one per form of its letter.
    std::vector<QWidget*> m_dots;
    std::vector<QString> m_names;
    std::vector<QString> m_letters;
    std::vector<Standing> m_standings;
    std::vector<WritingStanding> m_writing;
};

}  // namespace lesson
