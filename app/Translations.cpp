// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace lesson {

Translations::Translations(QCoreApplication& application, const QLocale& locale) : m_application(application)
{
    // By now m_previousDefault holds the old default: a default-constructed QLocale copies it, and
    // members are built before this body runs.
    QLocale::setDefault(locale);
    // Compiled into the program by the build (translations/*.ts).
    if (m_lesson.load(locale, QStringLiteral("tallovan"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        m_application.installTranslator(&m_lesson);
    // Looked up in Qt's own translations folder at run time; a failed load leaves Qt's texts
    // untranslated.
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_application.installTranslator(&m_qt);
}

Translations::~Translations()
{
    // Removing a translator that was never installed does nothing, so failed loads need no record.
    m_application.removeTranslator(&m_qt);
    m_application.removeTranslator(&m_lesson);
    QLocale::setDefault(m_previousDefault);
}

}  // namespace lesson
