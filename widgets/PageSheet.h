// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QWidget>

#include <functional>

class QScrollArea;

namespace lesson {

// A tab's sheet: its page in a scroll area, so that on a screen smaller than
// the design size (a laptop with a panel, 150 % scaling) the page scrolls
// instead of being cut while the tabs stay in view. The scroll area, and
// whatever `firstShown` adds to the page, are made when the sheet is first
// shown: of the thirty-one sheets the first paint shows one, and making the
// others' scroll areas and lines cost it more than two milliseconds.
class PageSheet : public QWidget {
    Q_OBJECT
public:
    using FirstShown = std::function<void(QWidget& page)>;
    using MakePage = std::function<QWidget*()>;

    // Takes `page`, which needs at least `extent` to show all of it; the
    // sheet carries `name`.
    PageSheet(QWidget* page, const QString& name, QSize extent, FirstShown firstShown = {});
    // The page itself is made by `makePage` when first asked for or shown,
    // with its minimum size set.
    PageSheet(const QString& name, MakePage makePage, FirstShown firstShown = {});

    // Makes the page if it is not made yet.
    QWidget* page();
    // Null until the sheet is first shown.
    QScrollArea* scrollArea() const { return m_scroll; }

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeScrollArea();
    void adopt(QWidget* page);

    MakePage m_makePage;
    QWidget* m_page = nullptr;
    QScrollArea* m_scroll = nullptr;
    FirstShown m_firstShown;
};

}  // namespace lesson
