// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/PageList.h"

#include "base/LessonError.h"
#include "lessons/LessonTable.h"
#include "lessons/TableText.h"

#include <set>

namespace lesson {

// Turns the page list's text into tab entries in row order, and compares the result with the
// content table. Letter and signs rows are numbered together as they come, so a row's place among
// them decides which content page it shows, and moving one points it at another page. The first
// bad row throws out of the row walk, so no half-filled list is returned. The comparison is a
// separate step, made once both tables are parsed.
PageList PageList::parse(std::string_view text)
{
    PageList list;
    std::set<std::string> sheets;
    forEachTableRow("Page list", text, [&](const TableRow& row) {
        row.expectColumns(4);
        PageEntry page;
        page.sheet = row.text(0);
        const std::string kind = row.text(1);
        page.caption = row.text(2);
        page.hungarianCaption = row.text(3);
        if (kind == "letter")
            page.kind = PageKind::Letter;
        else if (kind == "dictation")
            page.kind = PageKind::Dictation;
        else if (kind == "practice")
            page.kind = PageKind::Practice;
        else if (kind == "writing")
            page.kind = PageKind::Writing;
        else if (kind == "signs")
            page.kind = PageKind::Signs;
        else
            row.fail("unknown kind of page \"" + kind + "\"");
        if (page.sheet.empty() || page.caption.empty())
            row.fail("a page needs a sheet name and a caption");
        if (!sheets.insert(page.sheet).second)
            row.fail("the sheet " + page.sheet + " is listed twice");
        // Raised before it is stored, so pages start at 1: rows of kind letter, practice, signs
        // get 1, 0 and 2.
        if (page.kind == PageKind::Letter || page.kind == PageKind::Signs)
            page.letterPage = ++list.m_letterPages;
        list.m_pages.push_back(std::move(page));
    });
    return list;
}

void PageList::checkAgainst(const LessonTable& table) const
{
    // Checked before the loop, which then asks the table only for pages it counts.
    if (table.pageCount() != m_letterPages)
        throw LessonError("Page list: " + std::to_string(m_letterPages) + " letter pages, but the letter page table has " +
                          std::to_string(table.pageCount()));
    for (int page = 1; page <= m_letterPages; ++page) {
        if (table.page(page).empty())
            throw LessonError("Page list: the letter page table has no pictures for page " + std::to_string(page));
    }
}

}  // namespace lesson
