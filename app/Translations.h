// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

class QCoreApplication;

namespace lesson {

// The interface in the learner's language: the lesson's own texts and Qt's
// (the OK of an error box), installed for as long as this object lives, and
// the locale made the default, which the window reads for its tabs' captions.
// A language without a translation keeps the English texts.
class Translations {
public:
    Translations(QCoreApplication& application, const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    QCoreApplication& m_application;
    QLocale m_previousDefault;  // the default before this object made its own
    QTranslator m_lesson;
    QTranslator m_qt;
};

}  // namespace lesson
