// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Folders.h"
#include "audio/RecordingPlayer.h"
#include "lessons/LessonTable.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QTabWidget;

namespace lesson {

class DictationPage;
class ErrorDisplay;

inline const QString kWindowCaption = QStringLiteral("Tallovan  (Hungarian Version )  Lesson 05");

// The lesson window: 29 letter pages and the Dictation page. It owns the one
// recording player, and every handler it wires reports through `errors`.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `executablePath` is the running program's real path, as the bytes the
    // system names it by (they need not be text in any encoding); the
    // lesson's folders sit beside it.
    TForm1(const std::string& executablePath, ErrorDisplay& errors);
    ~TForm1() override;

    const ProgramFolders& folders() const { return m_folders; }
    QTabWidget* PageControl1() const { return m_pages; }
    DictationPage* dictationPage() const { return m_dictationPage; }
    RecordingPlayer& MediaPlayer1() { return m_player; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const std::string& executablePath);
    void FormClose();
    void buildPages();
    void applySkin();

    ErrorDisplay& m_errors;
    ProgramFolders m_folders;
    LessonTable m_table;
    RecordingPlayer m_player;
    QTabWidget* m_pages = nullptr;
    DictationPage* m_dictationPage = nullptr;
    bool m_placed = false;
    bool m_soundPrepared = false;
};

}  // namespace lesson
