// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramName.h"

#include "app/TForm1.h"

#include <QCoreApplication>

namespace lesson {

void nameTheProgram()
{
    // A QSettings made without arguments finds its file by these names; changing either loses the
    // stored settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Tallovan"));
    QCoreApplication::setApplicationName(kApplicationTitle);
}

}  // namespace lesson
