// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Folders.h"
#include "audio/RecordingPlayer.h"
#include "lessons/LessonContent.h"

#include <QTabWidget>
#include <QMargins>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QTabWidget;
class QToolButton;

namespace lesson {

class DictationPage;
class ErrorDisplay;
class HelpPage;

// The program's name, which titles its error boxes, and its window's caption.
// Also Qt's application name, hence the window's class the menu entry names
// (APP_TITLE in CMakeLists.txt).
inline const QString kApplicationTitle = QStringLiteral(LESSON_APPLICATION_TITLE);
inline const QString kWindowCaption = QStringLiteral("Tallovan  (Hungarian Version )  Lesson 05");

// The lesson window: the pages of the page list (lessons/pages.tsv), the
// letter pages and the Dictation page. It owns the one recording player, and
// every handler it wires reports through `errors`.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `executablePath` is the running program's real path, as the bytes the
    // system names it by (they need not be text in any encoding); the
    // lesson's folders sit beside it.
    TForm1(const std::string& executablePath, ErrorDisplay& errors);
    ~TForm1() override;

    const ProgramFolders& folders() const { return m_folders; }
    QTabWidget* PageControl1() const { return m_pages.get(); }
    DictationPage* dictationPage() const { return m_dictationPage; }
    RecordingPlayer& MediaPlayer1() { return m_player; }
    // The "?" button beside the tabs, with Help (F1) and About.
    QToolButton* helpButton() const { return m_helpButton; }
    // Opens the help page, or brings it forward.
    void showHelp();
    void showAbout();
    HelpPage* helpPage() const { return m_help; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const std::string& executablePath);
    void FormClose();
    void buildPages();
    void applySkin();
    void placeOnScreen();
    void frameMayHaveChanged();
    QMargins frameMargins() const;
    void addHelpMenu();

    // The pages refer to the folders, the tables and the player: declared
    // after them, the pages go first when the window is destroyed.
    ErrorDisplay& m_errors;
    ProgramFolders m_folders;
    const LessonContent m_content;
    RecordingPlayer m_player;
    std::unique_ptr<QTabWidget> m_pages = std::make_unique<QTabWidget>(this);
    DictationPage* m_dictationPage = nullptr;
    QToolButton* m_helpButton = nullptr;
    HelpPage* m_help = nullptr;
    bool m_placed = false;
    bool m_placing = false;
    // The frame the window was last placed with; empty until the window
    // manager has drawn one.
    QMargins m_placedWithFrame;
    // Where the window, frame included, was placed last.
    QRect m_target;
    // Looks for the frame for a while after the window is shown: for five
    // seconds, 50 ms apart (a window manager on a busy machine is slow).
    static constexpr int kFrameWaits = 100;
    QTimer m_frameWatch;
    int m_frameWaits = 0;
    bool m_soundPrepared = false;
};

}  // namespace lesson
