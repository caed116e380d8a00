// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QProxyStyle>

namespace lesson {

// The lesson's tabs, and the buttons on and beside their bar, drawn by the
// program rather than by a style sheet: a pale teal tab with a dark teal
// border and rounded top corners, the chosen one cream, the one under the
// pointer lighter, the focused one bordered in gold. A page switch repaints
// the whole bar of 31 tabs, and a style sheet matches its rules again for
// every tab at every paint. Every tab is as large chosen or not, focused or
// not, so a switch moves no tab.
class TabStyle : public QProxyStyle {
public:
    // The colours, here and nowhere else.
    static constexpr QRgb kTab = 0xffd5ebe7;
    static constexpr QRgb kChosen = 0xfffffdf6;
    static constexpr QRgb kHovered = 0xfff1faf8;
    static constexpr QRgb kBorder = 0xff05504f;
    static constexpr QRgb kCaption = 0xff0b3b3a;
    static constexpr QRgb kFocus = 0xfff5c542;

    // The room around a caption, in pixels at 1x.
    static constexpr int kPaddingX = 9;
    static constexpr int kPaddingY = 4;
    static constexpr int kGap = 1;
    static constexpr int kRadius = 5;

    // Drawn over the application's style, which draws everything else.
    TabStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

private:
    void drawTabShape(const QStyleOption* option, QPainter* painter) const;
    void drawTabLabel(const QStyleOption* option, QPainter* painter) const;
};

}  // namespace lesson
