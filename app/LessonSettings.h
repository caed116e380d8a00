// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace lesson {

// What the lesson remembers between runs, in the user's configuration
// folder (QSettings under the program's names). A value that is missing or
// makes no sense any more comes back as nothing, and its default stays.
struct LessonSettings {
    // The window's frame: its top-left corner and its inner size.
    std::optional<QPoint> windowPosition;
    std::optional<QSize> windowSize;
    std::optional<int> page;
    std::optional<int> pace;
    bool checksEachWord = false;
    // How the checked dictation is answered: typed (with the on-screen
    // keyboard, vowel signs checked or not) or on paper.
    bool writesOnPaper = false;
    bool showsKeyboard = true;
    bool checksVowelSigns = false;
    // Which words a dictation pass takes (dictation's ListPart).
    std::optional<int> listPart;
    // The furthest letter page opened: its letters and those before are met.
    std::optional<int> furthestLetterPage;

    static LessonSettings read();
    void write() const;
};

// Where a window whose frame was last at `frame` goes now, given the screens'
// available areas: the same place while a screen still shows most of it,
// shrunk to fit that screen where it has become smaller; nothing when no
// screen shows it any more (the screen is gone, or its resolution fell).
std::optional<QRect> restoredFrame(const QRect& frame, const QList<QRect>& available);

}  // namespace lesson
