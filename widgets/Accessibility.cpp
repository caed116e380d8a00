// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Accessibility.h"

#include "widgets/PictureView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <mutex>

namespace lesson {
namespace {

// Set on a control the learner never sees; the lesson's own widgets leave
// such children out of their accessible children.
constexpr const char* kHidden = "lessonHiddenFromAssistiveTools";

bool isLeftOut(const QObject* object)
{
    return object->property(kHidden).toBool();
}

// A picture view: a button with a Press action when it can be clicked, a
// graphic otherwise.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureView* view)
        : QAccessibleWidget(view, view->isClickable() ? QAccessible::Button : QAccessible::Graphic)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (view()->isClickable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && view()->isClickable())
            view()->press();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() && view()->isClickable())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    PictureView* view() const { return static_cast<PictureView*>(widget()); }
};

// A widget whose accessible children are its child widgets less those left
// out: Qt would list a hidden child too.
class PageAccessible : public QAccessibleWidget {
public:
    explicit PageAccessible(QWidget* page) : QAccessibleWidget(page) {}

    int childCount() const override { return int(shown().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object())
            return -1;
        return int(shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shown() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !isLeftOut(child))
                children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* lessonAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lesson::PictureView"))
        return new PictureAccessible(static_cast<PictureView*>(object));
    // The lesson's own pages and panels (never a window, which keeps Qt's
    // own role): whether a child is left out is asked each time, so a
    // page's interface may exist before its controls do.
    if (object && object->isWidgetType() && className.startsWith(QLatin1String("lesson::")) &&
        !static_cast<QWidget*>(object)->isWindow())
        return new PageAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(lessonAccessible); });
}

void hideFromAssistiveTools(QWidget* control)
{
    installAccessibility();
    control->setProperty(kHidden, true);
    control->setFocusPolicy(Qt::NoFocus);
}

void announceNameChange(QObject* control)
{
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void announceDescriptionChange(QObject* control)
{
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void announceValueChange(QObject* control, const QVariant& value)
{
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

}  // namespace lesson
