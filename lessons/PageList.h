// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lesson {

class LessonTable;

enum class PageKind { Letter, Dictation, Practice, Writing, Signs };

// One tab of the window, as the page list gives it.
struct PageEntry {
    std::string sheet;  // the tab's object name, e.g. "TabSheet3"
    PageKind kind = PageKind::Letter;
    std::string caption;
    std::string hungarianCaption;  // empty: `caption` in every language
    int letterPage = 0;  // for a letter or the Signs page, its page in the content table (1-based); else 0

    // The caption a learner reads under a Hungarian locale or any other.
    const std::string& captionIn(bool hungarian) const
    {
        return hungarian && !hungarianCaption.empty() ? hungarianCaption : caption;
    }
};

// The window's pages in tab order (lessons/pages.tsv): "sheet | kind |
// caption | hungarian" a row, "#" starting a comment line. Letter rows, and
// the Signs row after them, are the content table's pages in order.
class PageList {
public:
    // Throws LessonError naming the line of the first malformed row.
    static PageList parse(std::string_view text);

    const std::vector<PageEntry>& pages() const { return m_pages; }
    int letterPageCount() const { return m_letterPages; }

    // Throws LessonError unless the letter rows are the content table's
    // pages one for one: as many as it has, and none of them without pictures.
    void checkAgainst(const LessonTable& table) const;

private:
    std::vector<PageEntry> m_pages;
    int m_letterPages = 0;
};

}  // namespace lesson
