// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/LessonContent.h"

#include "base/LessonError.h"
#include "lessons/LessonLetters.h"

#include <QResource>

// The tables live in a static library; naming them here makes the linker
// keep them. Q_INIT_RESOURCE must be used outside any namespace.
static void initTableResources()
{
    Q_INIT_RESOURCE(lesson_tables);
}

namespace lesson {
namespace {

std::string_view view(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

}  // namespace

QByteArray builtInFile(const std::string& path)
{
    const QResource file(QString::fromStdString(path));
    if (!file.isValid())
        throw cannotOpenFile(path);
    return file.uncompressedData();
}

LessonContent loadLessonContent()
{
    initTableResources();
    // The paths lesson_tables.qrc gives the tables.
    const QByteArray table = builtInFile(":/lessons/letter-pages.tsv");
    const QByteArray pages = builtInFile(":/lessons/pages.tsv");
    LessonContent content{LessonTable::parse(view(table)), PageList::parse(view(pages))};
    content.pages.checkAgainst(content.table);
    return content;
}

ConfusableLetters loadConfusableLetters(const LessonTable& table)
{
    initTableResources();
    std::vector<std::string> letters;
    for (const LessonLetter& letter : lessonLetters(table))
        letters.push_back(letter.letter);
    const QByteArray text = builtInFile(":/lessons/confusable-letters.tsv");
    return ConfusableLetters::parse(view(text), letters);
}

StrokeTable loadStrokeTable()
{
    initTableResources();
    const QByteArray text = builtInFile(":/lessons/strokes.tsv");
    return StrokeTable::parse(view(text));
}

}  // namespace lesson
