// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>

class QObject;
class QWidget;

namespace lesson {

// Screen readers and other assistive tools (over AT-SPI) see the lesson's
// own controls for what they are: a clickable picture is a button with a
// Press action, named by what it shows and described by what pressing does;
// a page leaves out the controls the learner never sees. Installed once per
// process; every PictureView does it when it is made.
void installAccessibility();

// Keeps a control out of the accessibility tree and out of the focus chain:
// one the learner never sees (a hidden button that code clicks), or one that
// would only repeat what a neighbour already says. Its parent must be one of
// the lesson's own widget classes (lesson::...), which leave it out.
void hideFromAssistiveTools(QWidget* control);

// Tells assistive tools that what `control` says has changed, so a screen
// reader can speak it: its name (a label's or button's own text, or its
// accessible name), its description, or its value (a slider's position, a
// count). Qt already tells them when a label's or button's text is set;
// these are for changes Qt cannot see, such as a new accessible name or a
// picture that now shows something else.
void announceNameChange(QObject* control);
void announceDescriptionChange(QObject* control);
void announceValueChange(QObject* control, const QVariant& value);

}  // namespace lesson
