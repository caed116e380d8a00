// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/SoundBackend.h"

#include "base/FileBytes.h"
#include "base/LessonError.h"

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QTemporaryFile>

namespace lesson {
namespace {

std::unique_ptr<SoundBackend> loadFrom(const QString& file)
{
    QPluginLoader loader(file);
    // The device's thread may still be inside the library when the program
    // ends (a sound server that does not answer): it must stay mapped.
    loader.setLoadHints(QLibrary::PreventUnloadHint);
    auto* plugin = qobject_cast<SoundBackendPlugin*>(loader.instance());
    if (!plugin)
        throw LessonError(loader.errorString().toStdString());
    return plugin->makeBackend();
}

}  // namespace

std::unique_ptr<SoundBackend> loadSoundBackend(const std::string& path)
{
    const QByteArray bytes = QByteArray::fromStdString(path);
    const QString file = QFile::decodeName(bytes);
    if (QFile::encodeName(file) == bytes)
        return loadFrom(file);
    // A folder name that is no UTF-8 (a teacher's Latin-1 "leçon") has no
    // spelling in Qt's file names: the plugin is loaded from a copy, which
    // is gone again once it is mapped.
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/tallovan-sound-XXXXXX.so"));
    const std::string plugin = readFileBytes(path);
    if (!copy.open() || copy.write(plugin.data(), qint64(plugin.size())) != qint64(plugin.size()) || !copy.flush())
        throw LessonError("Cannot copy the sound plugin " + shownPath(path) + " to " +
                          QFile::encodeName(copy.fileName()).toStdString());
    return loadFrom(copy.fileName());
}

}  // namespace lesson
