// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LessonWindow.h"

#include "audio/RecordingPlayer.h"
#include "base/FileBytes.h"
#include "base/Jpeg.h"
#include "dictation/DictationPage.h"
#include "dictation/WordList.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// The lesson window of the build's lesson folder, shown on its Dictation
// page, as the dictation benches drive it. An error box it would show is
// printed and counted instead: a run that reported one measured something
// else.
class DictationWindow : public LessonWindow {
public:
    DictationWindow()
    {
        form.show();
        form.activateWindow();
        // Keys go to the active window; one that is not measures nothing.
        if (!QTest::qWaitForWindowActive(&form))
            std::fputs("the window did not become active\n", stderr);
        // Found by its page, not by its place: other pages follow it.
        QTabWidget* tabs = form.PageControl1();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(form.dictationPage()))
                tabs->setCurrentIndex(i);
        }
        QCoreApplication::processEvents();
    }

    lesson::DictationPage& page() { return *form.dictationPage(); }
};

// The work a dictation step cannot avoid: an entry's two pictures decoded
// with libjpeg and its recording started, by a player of its own on the
// window's device (a second view of it, as every player is).
class BareStep {
public:
    explicit BareStep(DictationWindow& window) : m_player(window.sound)
    {
        const lesson::ProgramFolders& folders = window.form.folders();
        const lesson::WordList& list = window.page().dictation().list();
        for (std::size_t i = 0; i < list.count(); ++i) {
            const lesson::EntryFields fields = lesson::fieldsOf(list.entry(i));
            m_entries.push_back({folders.ImagesDir + fields.caption, folders.ImagesDir + fields.picture,
                                 folders.VoiceDir + fields.recording});
        }
    }

    // The entry at `index`, counted round the list.
    void operator()(std::size_t index)
    {
        const Entry& entry = m_entries[index % m_entries.size()];
        const lesson::RgbImage caption = lesson::decodeJpeg(lesson::readFileBytes(entry.caption), entry.caption);
        const lesson::RgbImage picture = lesson::decodeJpeg(lesson::readFileBytes(entry.picture), entry.picture);
        m_player.play(entry.recording);
    }

    std::size_t entries() const { return m_entries.size(); }
    const lesson::RecordingPlayer& player() const { return m_player; }

private:
    struct Entry {
        std::string caption;
        std::string picture;
        std::string recording;
    };
    std::vector<Entry> m_entries;
    lesson::RecordingPlayer m_player;
};

// A step's pictures decode on threads of their own; its entry is out once
// they have come back through the event loop.
inline void untilTheEntryIsOut(const lesson::Dictation& dictation)
{
    while (dictation.stepUnderWay())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace bench
