// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TabStyle.h"

#include "widgets/EmphasisFont.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace lesson {
namespace {

// The tab's outline: rounded at the top, open at the bottom where it meets
// the page, and inset by `inset` so that a pen of that width lies inside.
QPainterPath outline(const QRectF& rect, qreal inset)
{
    const QRectF r = rect.adjusted(inset, inset, -inset, 0);
    const qreal radius = TabStyle::kRadius;
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + radius);
    path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(r.right() - radius, r.top());
    path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(r.bottomRight());
    return path;
}

// The border of a tab or a button on the bar: gold and wider with focus.
QPen borderFor(QStyle::State state)
{
    const bool focused = state & QStyle::State_HasFocus;
    return QPen(QColor(focused ? TabStyle::kFocus : TabStyle::kBorder), focused ? 2 : 1);
}

// The bar's own scroll arrows, as against the help button beside the bar.
bool onTheBar(const QWidget* widget)
{
    return widget && qobject_cast<const QTabBar*>(widget->parentWidget());
}

}  // namespace

TabStyle::TabStyle() : QProxyStyle(nullptr) {}

void TabStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The tab under the pointer is drawn lighter, which needs hover events.
    if (qobject_cast<QTabBar*>(widget))
        widget->setAttribute(Qt::WA_Hover);
    // The scroll arrows and the help button's mark in the captions' colour
    // (the window's text is cream on its teal), the mark bold like the
    // pages' guidance lines.
    if (qobject_cast<QTabBar*>(widget) || qobject_cast<QToolButton*>(widget)) {
        QPalette colours = widget->palette();
        colours.setColor(QPalette::Button, QColor(kTab));
        colours.setColor(QPalette::ButtonText, QColor(kCaption));
        colours.setColor(QPalette::WindowText, QColor(kCaption));
        widget->setPalette(colours);
    }
    if (qobject_cast<QToolButton*>(widget) && !onTheBar(widget))
        widget->setFont(emphasisFont());
}

QSize TabStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                 const QWidget* widget) const
{
    // The help button: its mark with room either side, like a tab's caption.
    if (type == CT_ToolButton && widget && !onTheBar(widget)) {
        const QSize base = QProxyStyle::sizeFromContents(type, option, contents, widget);
        return QSize(std::max(base.width(), contents.width() + 2 * (kPaddingX + 1)), base.height());
    }
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (type != CT_TabBarTab || !tab)
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The caption's own size, the same whatever the tab's state. Measured
    // by its advance, not laid out: a switch asks for it again.
    QString caption = tab->text;
    caption.remove(QLatin1Char('&'));
    const QFontMetrics& metrics = tab->fontMetrics;
    return QSize(metrics.horizontalAdvance(caption) + 2 * (kPaddingX + 1) + kGap,
                 metrics.height() + 2 * kPaddingY + 1);
}

void TabStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    if (!qstyleoption_cast<const QStyleOptionTab*>(option)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    switch (element) {
    case CE_TabBarTabShape:
        drawTabShape(option, painter);
        return;
    case CE_TabBarTabLabel:
        drawTabLabel(option, painter);
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void TabStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    // Only the bar, its scroll arrows and the help button beside it are
    // drawn with this style. Their buttons are in the tabs' colours, with
    // a gold border for focus; the help button's corners are rounded like
    // a tab's.
    if (element == PE_PanelButtonTool) {
        const QPen border = borderFor(option->state);
        const qreal pen = border.widthF();
        const qreal radius = onTheBar(widget) ? 0 : kRadius;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, radius > 0);
        painter->setPen(border);
        painter->setBrush(QColor((option->state & (State_Sunken | State_On)) ? kHovered : kTab));
        painter->drawRoundedRect(QRectF(option->rect).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), radius,
                                 radius);
        painter->restore();
        return;
    }
    // The pages meet the tabs with no base line between.
    if (element == PE_FrameTabBarBase || element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TabStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const
{
    // The help button opens its menu on a click; the arrow that would say so
    // only crowds its question mark.
    if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        control == CC_ToolButton && button && (button->features & QStyleOptionToolButton::HasMenu)) {
        QStyleOptionToolButton plain = *button;
        plain.features &= ~QStyleOptionToolButton::HasMenu;
        QProxyStyle::drawComplexControl(control, &plain, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void TabStyle::drawTabShape(const QStyleOption* option, QPainter* painter) const
{
    const QColor fill((option->state & State_Selected)    ? kChosen
                      : (option->state & State_MouseOver) ? kHovered
                                                          : kTab);
    const QPen border = borderFor(option->state);
    const qreal pen = border.widthF();
    const QRectF rect = QRectF(option->rect).adjusted(0, 0, -kGap, 0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(border);
    painter->setBrush(fill);
    painter->drawPath(outline(rect, pen / 2));
    painter->restore();
}

void TabStyle::drawTabLabel(const QStyleOption* option, QPainter* painter) const
{
    const auto* tab = static_cast<const QStyleOptionTab*>(option);
    const QRect rect = option->rect.adjusted(0, 0, -kGap, 0);
    painter->save();
    painter->setPen(QColor(kCaption));
    painter->drawText(rect, Qt::AlignCenter | Qt::TextShowMnemonic, tab->text);
    painter->restore();
}

}  // namespace lesson
