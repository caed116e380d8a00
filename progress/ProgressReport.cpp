// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressReport.h"

#include "base/ArabicLetters.h"
#include "lessons/LetterForms.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <iomanip>

namespace lesson {
namespace {

// A field as a spreadsheet reads it: quoted when it holds a comma, a quote
// or a line break.
std::string csvField(const std::string& text)
{
    // Most fields hold none of these characters and go out unchanged; only the others pay for the
    // quoting below.
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote inside a quoted field is written twice, or it would end the field early: say "x"
        // becomes "say ""x""".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Columns padded to the widest entry as a terminal shows it: Arabic
// letters take two bytes each and vowel signs take no room at all.
std::size_t shownWidth(const std::string& text)
{
    // Counts the UTF-16 units left after decoding, not the bytes. A letter with one vowel sign,
    // such as بَ, is four bytes and two units, but one column.
    std::size_t width = 0;
    for (const QChar c : QString::fromUtf8(text.data(), qsizetype(text.size())))
        width += c.isMark() ? 0 : 1;
    return width;
}

// Takes two passes: the first finds the widest cell of each column, the second prints. The heading
// row is measured like any other, and rows may differ in length.
void writeTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Grows to the longest row so far and never shrinks; a new column starts at width 0.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], shownWidth(row[i]));
    }
    for (const auto& row : rows) {
        std::string line = " ";
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += " " + row[i];
            // The padding is counted by hand because a stream's own field width would count bytes.
            // In a column 5 wide, a cell 3 wide gets 5 - 3 + 1 = 3 blanks, and the next cell adds
            // its own leading blank, so columns stand at least two apart. The last cell needs no
            // padding.
            if (i + 1 < row.size())
                line += std::string(widths[i] - shownWidth(row[i]) + 1, ' ');
        }
        out << line << "\n";
    }
}

// A writing item's letter and form; no form for an item of another shape,
// which is shown as it is.
std::pair<std::string, std::optional<LetterForm>> splitWritingItem(const std::string& item)
{
    // Splits at the last blank, so "ب initial" gives "ب" and the initial form. If the last part
    // names no form, the item comes back whole, blanks included.
    const std::size_t space = item.rfind(' ');
    if (space == std::string::npos)
        return {item, std::nullopt};
    const std::optional<LetterForm> form = formNamed(std::string_view(item).substr(space + 1));
    if (!form)
        return {item, std::nullopt};
    return {item.substr(0, space), form};
}

// The separator keeps pairs apart that would otherwise join to the same text, such as "ab" with
// "c" and "a" with "bc". Storing and looking up a box both go through here, so the two cannot
// drift apart.
std::string boxKey(const std::string& activity, const std::string& item)
{
    return activity + '\n' + item;
}

}  // namespace

// Shared by word, letter and practice rows. Taking the later time keeps lastSeen right even when
// answers arrive out of order.
void ProgressReport::count(Row& row, const Answer& answer)
{
    ++row.attempts;
    if (answer.right)
        ++row.right;
    row.lastSeen = std::max(row.lastSeen, answer.at);
}

// Sends an answer down one of two paths. Anything but dictation touches a single practice row and
// returns, so its typed text and confusions are not counted. A dictation answer updates its word's
// row, the confusions and the rows of the word's letters.
void ProgressReport::add(const Answer& answer)
{
    if (answer.activity != activity::dictation) {
        // The index holds positions in the vector, which stay valid when it grows and moves its
        // rows. A new key gets the current size, the place the row pushed next will take; a known
        // key keeps its old place. Nothing may be pushed between the two steps.
        auto [found, fresh] = m_practiceIndex.try_emplace(answer.activity + '\n' + answer.item, m_practice.size());
        // Values are given in the order of Row's fields, so a field added among the first seven
        // must be added here too. The written text is that of the item's first answer; later ones
        // do not change it.
        if (fresh)
            m_practice.push_back(Row{answer.item, answer.written, 0, 0, 0, answer.activity, std::nullopt});
        count(m_practice[found->second], answer);
        return;
    }
    // The written text is part of the key: a recording whose text has changed gets a second row
    // instead of mixing both results.
    const std::string key = answer.item + '\n' + answer.written;
    auto [found, fresh] = m_wordIndex.try_emplace(key, m_words.size());
    if (fresh)
        m_words.push_back(Row{answer.item, answer.written});
    Row& word = m_words[found->second];
    count(word, answer);
    if (answer.typed) {
        ++word.typed;
        word.typedRight += answer.right ? 1 : 0;
        // Answers may come in any order, so only one at least as recent replaces the text; of two
        // at the same time, the one added later stays.
        if (answer.at >= word.lastTypedAt) {
            word.lastTyped = *answer.typed;
            word.lastTypedAt = answer.at;
        }
    }
    // The pair is ordered: one letter heard and another typed is counted apart from the reverse.
    for (const LetterConfusion& confusion : answer.confusions) {
        auto [place, first] = m_confusionIndex.try_emplace({confusion.heard, confusion.typed}, m_confusions.size());
        if (first)
            m_confusions.push_back(Confusion{confusion.heard, confusion.typed, 0});
        ++m_confusions[place->second].times;
    }
    // The verdict on the whole word counts for each letter given here, so one wrong letter marks
    // the word's other letters as missed too.
    for (const char32_t letter : lettersOf(answer.written)) {
        Row& row = m_letters[letter];
        if (row.written.empty())
            row.written = utf8Of(letter);
        count(row, answer);
    }
}

// A second call for the same item replaces its box. Boxes are looked up only when rows are read
// out, so they may be added before or after the answers; a box whose item has no answer is not
// shown.
void ProgressReport::addBox(const std::string& activity, const std::string& item, const LeitnerBox& box)
{
    m_boxes[boxKey(activity, item)] = box;
}

std::optional<LeitnerBox> ProgressReport::boxOf(const Row& row) const
{
    const auto found = m_boxes.find(boxKey(row.activity, row.item));
    return found == m_boxes.end() ? std::nullopt : std::optional<LeitnerBox>(found->second);
}

std::vector<ProgressReport::Row> ProgressReport::words() const
{
    return m_words;
}

std::vector<ProgressReport::Row> ProgressReport::letters() const
{
    std::vector<Row> rows;
    for (const auto& [letter, row] : m_letters)
        rows.push_back(row);
    return rows;
}

// The box is set on the copy, not on the stored row, so each call shows the boxes as they are
// then.
std::vector<ProgressReport::Row> ProgressReport::practice() const
{
    std::vector<Row> rows;
    for (const Row& row : m_practice) {
        if (row.activity != activity::writing) {
            rows.push_back(row);
            rows.back().box = boxOf(row);
        }
    }
    const auto rank = [](const Row& row) {
        return row.activity == activity::letterPractice ? 0 : row.activity == activity::wordPractice ? 1 : 2;
    };
    // The sort must be stable to keep first-answered order within a drill: word A, letter B, word
    // C come out as B, A, C.
    std::stable_sort(rows.begin(), rows.end(), [&rank](const Row& a, const Row& b) { return rank(a) < rank(b); });
    return rows;
}

std::vector<ProgressReport::Row> ProgressReport::writing() const
{
    // The letter's first code point orders the letters as the dictation's
    // letter table does; an item of another shape follows its letter's forms.
    std::vector<std::pair<std::pair<std::u32string, int>, Row>> keyed;
    for (const Row& row : m_practice) {
        if (row.activity != activity::writing)
            continue;
        const auto [letter, form] = splitWritingItem(row.item);
        // An item without a form is keyed by its whole text and 4, which puts it last only while
        // the forms' own numbers stay below 4.
        keyed.push_back({{codePointsOf(letter), form ? int(*form) : 4}, row});
        keyed.back().second.box = boxOf(row);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Row> rows;
    for (auto& [key, row] : keyed)
        rows.push_back(std::move(row));
    return rows;
}

std::vector<ProgressReport::Confusion> ProgressReport::confusions(std::size_t most) const
{
    // Sorts a copy: m_confusionIndex holds positions in m_confusions, and reordering that in place
    // would make later counts land on the wrong pair.
    std::vector<Confusion> ranked = m_confusions;
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Confusion& a, const Confusion& b) { return a.times > b.times; });
    if (ranked.size() > most)
        ranked.resize(most);
    return ranked;
}

std::string ProgressReport::timeText(std::int64_t msSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch).toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

std::string ProgressReport::dayText(std::int64_t msSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

void ProgressReport::writeText(std::ostream& out) const
{
    // Without this-> the name would mean the variable being declared, not the method.
    const std::vector<Row> practice = this->practice();
    const std::vector<Row> writing = this->writing();
    if (m_words.empty() && practice.empty() && writing.empty()) {
        out << "No answers stored yet.\n";
        return;
    }
    // The blank line before a section; it stays empty until one has been printed, so the report
    // does not open with one.
    const char* gap = "";
    if (!m_words.empty()) {
        std::vector<std::vector<std::string>> words{{"Word", "Written", "Attempts", "Right", "Last seen"}};
        for (const Row& row : m_words)
            words.push_back({row.item, row.written, std::to_string(row.attempts), std::to_string(row.right),
                             timeText(row.lastSeen)});
        out << "Words\n";
        writeTable(out, words);
        std::vector<std::vector<std::string>> letters{{"Letter", "Attempts", "Right", "Last seen"}};
        for (const Row& row : this->letters())
            letters.push_back({row.written, std::to_string(row.attempts), std::to_string(row.right),
                               timeText(row.lastSeen)});
        out << "\nLetters\n";
        writeTable(out, letters);
        writeTyped(out);
        gap = "\n";
    }
    if (!practice.empty()) {
        std::vector<std::vector<std::string>> rows{
            {"Drill", "Item", "Written", "Attempts", "Right", "Box", "Due", "Last seen"}};
        for (const Row& row : practice) {
            // The drills' names without what they all share.
            std::string drill = row.activity;
            // True only when the name starts with the prefix, which is 9 characters long:
            // "practice-letters" becomes "letters", while other names stay whole.
            if (drill.rfind("practice-", 0) == 0)
                drill.erase(0, 9);
            rows.push_back({drill, row.item, row.written, std::to_string(row.attempts), std::to_string(row.right),
                            row.box ? std::to_string(row.box->box) : "-", row.box ? dayText(row.box->due) : "-",
                            timeText(row.lastSeen)});
        }
        out << gap << "Practice\n";
        writeTable(out, rows);
        gap = "\n";
    }
    if (!writing.empty()) {
        out << gap;
        writeWriting(out, writing);
    }
}

void ProgressReport::writeWriting(std::ostream& out, const std::vector<Row>& rows) const
{
    const auto text = [](const QString& translated) { return translated.toStdString(); };
    // Final leaves the switch for the return at the end, so each path gives back a text.
    const auto formText = [&text](LetterForm form) {
        switch (form) {
        case LetterForm::Isolated:
            return text(tr("isolated"));
        case LetterForm::Initial:
            return text(tr("initial"));
        case LetterForm::Medial:
            return text(tr("medial"));
        case LetterForm::Final:
            break;
        }
        return text(tr("final"));
    };
    std::vector<std::vector<std::string>> table{{text(tr("Letter")), text(tr("Form")), text(tr("Attempts")),
                                                 text(tr("Right")), text(tr("Box")), text(tr("Due")),
                                                 text(tr("Last written"))}};
    for (const Row& row : rows) {
        const auto [letter, form] = splitWritingItem(row.item);
        table.push_back({letter, form ? formText(*form) : "-", std::to_string(row.attempts), std::to_string(row.right),
                         row.box ? std::to_string(row.box->box) : "-", row.box ? dayText(row.box->due) : "-",
                         timeText(row.lastSeen)});
    }
    out << text(tr("Writing")) << "\n";
    writeTable(out, table);
}

void ProgressReport::writeTyped(std::ostream& out) const
{
    // Each text spelled out where it is asked for, so that the translation
    // tools find it.
    const auto text = [](const QString& translated) { return translated.toStdString(); };
    std::vector<std::vector<std::string>> typed{
        {text(tr("Word")), text(tr("Written")), text(tr("Typed")), text(tr("Right")), text(tr("Last typed"))}};
    // Words only marked on paper are left out. The last column holds the text last typed, not its
    // time; an answer typed as nothing shows as "-".
    for (const Row& row : m_words) {
        if (row.typed > 0)
            typed.push_back({row.item, row.written, std::to_string(row.typed), std::to_string(row.typedRight),
                             row.lastTyped.empty() ? "-" : row.lastTyped});
    }
    // The heading is the first row, so a size of 1 means there is nothing to show.
    if (typed.size() > 1) {
        out << "\n" << text(tr("Typed answers")) << "\n";
        writeTable(out, typed);
    }
    const std::vector<Confusion> confusions = this->confusions(kShownConfusions);
    if (!confusions.empty()) {
        std::vector<std::vector<std::string>> rows{{text(tr("Heard")), text(tr("Typed")), text(tr("Times"))}};
        // A side with no letter: one left out, or one added.
        for (const Confusion& confusion : confusions)
            rows.push_back({confusion.heard.empty() ? "-" : confusion.heard,
                            confusion.typed.empty() ? "-" : confusion.typed, std::to_string(confusion.times)});
        out << "\n" << text(tr("Letters typed wrong")) << "\n";
        writeTable(out, rows);
    }
}

void ProgressReport::writeCsv(std::ostream& out) const
{
    out << "kind,item,written,attempts,right,last_seen,box,due\n";
    // Each line has the header's eight columns. Without a box a single comma is still written,
    // leaving both box and due empty.
    const auto line = [&out](const std::string& kind, const Row& row) {
        out << csvField(kind) << ',' << csvField(row.item) << ',' << csvField(row.written) << ',' << row.attempts
            << ',' << row.right << ',' << timeText(row.lastSeen) << ',';
        if (row.box)
            out << row.box->box << ',' << dayText(row.box->due);
        else
            out << ',';
        out << "\n";
    };
    for (const Row& row : m_words)
        line("word", row);
    // Letter rows have no item, so that column is empty and the letter stands under written.
    for (const Row& row : letters())
        line("letter", row);
    for (const Row& row : practice())
        line(row.activity, row);
    // The item stays whole here, as in "ب initial"; only the text report splits it into letter and
    // form.
    for (const Row& row : writing())
        line(row.activity, row);
}

}  // namespace lesson
