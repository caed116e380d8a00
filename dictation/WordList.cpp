// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictation/WordList.h"

#include "dictation/DictationTexts.h"

#include "base/FileBytes.h"
#include "base/Lines.h"

namespace lesson {

std::string ExtractBetween(std::string_view text, char open, char close)
{
    // In "[a][b" the last "[" is at 3 and the last "]" at 2, so the result is empty. The same test
    // keeps q - p - 1 from wrapping around.
    const auto p = text.rfind(open);
    const auto q = text.rfind(close);
    if (p == std::string_view::npos || q == std::string_view::npos || q < p + 2)
        return {};
    return std::string(text.substr(p + 1, q - p - 1));
}

EntryFields fieldsOf(std::string_view line)
{
    EntryFields fields;
    std::string rest(line);
    const auto open = line.find('<');
    if (open != std::string_view::npos) {
        const auto close = line.rfind('>');
        if (close == std::string_view::npos || close < open) {
            // `rest` stays the whole line here, so the file names are still read.
            fields.answerState = EntryFields::Answer::Unclosed;
        } else {
            fields.answer = std::string(line.substr(open + 1, close - open - 1));
            fields.answerState =
                fields.answer.empty() ? EntryFields::Answer::Empty : EntryFields::Answer::Written;
            // Without this cut a bracket in the answer could win: "(p.png){r}<a)b>" would give the
            // picture "p.png){r}<a".
            rest = std::string(line.substr(0, open)) + std::string(line.substr(close + 1));
        }
    }
    fields.caption = ExtractBetween(rest, '[', ']');
    fields.picture = ExtractBetween(rest, '(', ')');
    fields.recording = ExtractBetween(rest, '{', '}');
    // A single "|" leaves the field empty, and a third one is ignored.
    if (const auto open = rest.find('|'); open != std::string::npos) {
        if (const auto close = rest.find('|', open + 1); close != std::string::npos)
            fields.wordless = rest.substr(open + 1, close - open - 1);
    }
    return fields;
}

bool isBlankLine(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

void WordList::load(const std::string& path)
{
    // Cleared before the read, because a throw there means assign() is not reached.
    m_entries.clear();
    assign(splitLines(readFileBytes(path, kWordListFile)));
}

void WordList::assign(const std::vector<std::string>& lines)
{
    m_entries.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The lines "a", "", "b" become two entries with line numbers 1 and 3.
        if (!isBlankLine(lines[i]))
            m_entries.push_back({lines[i], i + 1});
    }
}

const std::string& WordList::entry(std::size_t index) const
{
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    return index < m_entries.size() ? m_entries[index].text : empty;
}

Message wordCountText(std::size_t count)
{
    return DictationTexts::make(DictationTexts::wordCount, {std::to_string(count)});
}

}  // namespace lesson
