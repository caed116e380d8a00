// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ContentFiles.h"

#include "base/LessonError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lesson {

// Writes generated files to disk and remembers every path given to write or add, so that leftovers
// can be deleted and a list left at the end. Both removeOthers and writeList read that one set, so
// they belong after the last write or add.
void ContentFiles::writeFile(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())
        || !file.commit())
        throw LessonError("cannot write " + path.toStdString());
}

void ContentFiles::write(const QString& path, const std::string& bytes)
{
    m_made.insert(path);
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == qint64(bytes.size())
        && existing.readAll() == QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())))
        return;
    existing.close();
    writeFile(path, bytes);
}

void ContentFiles::removeOthers(const QString& folder, const QString& pattern) const
{
    for (const QFileInfo& file : QDir(folder).entryInfoList({pattern}, QDir::Files)) {
        // The lookup compares strings, so `folder` must be spelled as it was when the paths were
        // recorded; under another spelling of the same folder, files just made would be deleted.
        if (!contains(folder + "/" + file.fileName()))
            QFile::remove(file.filePath());
    }
}

void ContentFiles::writeList(const QString& listPath) const
{
    std::string list;
    for (const QString& path : m_made)
        list += path.toStdString() + '\n';
    writeFile(listPath, list);
}

}  // namespace lesson
