// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LessonFolders.h"

#include <QFile>
#include <QStandardPaths>

namespace lesson {

ProgramFolders lessonFolders(const std::string& executablePath)
{
    ProgramFolders folders = foldersForExecutable(executablePath);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // No home at all (a service account): the bundled files only.
    if (!dataHome.isEmpty())
        folders.TeacherDir = teacherFolderIn(QFile::encodeName(dataHome).toStdString());
    return folders;
}

}  // namespace lesson
