// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <set>
#include <string>

namespace lesson {

// The files one generator makes, and the list of them it leaves for the build
// and the tests: only the generator knows what it makes. A file whose bytes
// are already what they are to be is left alone, so the steps after it (the
// resource compiler, the compiler) see unchanged content as unchanged.
class ContentFiles {
public:
    // Writes `bytes` to `path` unless it holds them already. Throws LessonError.
    void write(const QString& path, const std::string& bytes);
    // A file another program wrote for this generator.
    void add(const QString& path) { m_made.insert(path); }
    bool contains(const QString& path) const { return m_made.count(path) != 0; }

    // Removes the files in `folder` whose names match `pattern` that this
    // run did not make: a picture of a word the table no longer has would
    // otherwise travel with the lesson.
    void removeOthers(const QString& folder, const QString& pattern) const;

    // Writes the list, one full path a line. Always written: the build takes
    // it as the sign that the step ran.
    void writeList(const QString& listPath) const;

    // Writes `bytes` to `path`, whatever it held: a scratch file, or one the
    // build is to see as new. Throws LessonError.
    static void writeFile(const QString& path, const std::string& bytes);

private:
    std::set<QString> m_made;
};

}  // namespace lesson
