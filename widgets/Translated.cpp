// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Translated.h"

#include <QCoreApplication>

namespace lesson {

// Translates the pattern first and fills in the arguments afterwards, so they are not looked up
// themselves; the widget form decodes the finished text.
std::string inLearnersLanguage(const Message& message)
{
    const QString pattern = QCoreApplication::translate(message.context, message.pattern);
    return fillPattern(pattern.toLocal8Bit().toStdString(), message.arguments);
}

QString translated(const Message& message)
{
    return QString::fromLocal8Bit(inLearnersLanguage(message));
}

}  // namespace lesson
