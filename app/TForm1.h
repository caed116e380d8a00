// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Folders.h"
#include "app/LessonSettings.h"
#include "app/StoredPracticeStore.h"
#include "base/LessonError.h"
#include "audio/RecordingPlayer.h"
#include "decoding/PictureWorkers.h"
#include "lessons/LessonContent.h"
#include "progress/AnswerLog.h"
#include "widgets/LessonTabs.h"
#include "widgets/PageSheet.h"
#include "widgets/TabStyle.h"
#include "widgets/WindowMemory.h"

#include <QTabWidget>
#include <QMargins>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QTabWidget;
class QToolButton;

namespace lesson {

class DictationPage;
struct DictationMark;
class ErrorDisplay;
class LetterPage;
class SoundDevice;
class PracticePage;
class HelpPage;
class WritingPage;
struct WrittenForm;

// The program's name, which titles its error boxes, and its window's caption.
// Also Qt's application name, hence the window's class the menu entry names
// (APP_TITLE in CMakeLists.txt).
inline const QString kApplicationTitle = QStringLiteral(LESSON_APPLICATION_TITLE);
inline const QString kWindowCaption = QStringLiteral("Tallovan  (Hungarian Version )  Lesson 05");

// The lesson window: the pages of the page list (lessons/pages.tsv), the
// letter pages and the Dictation page. Its pages play through one player on
// the process's sound device, and every handler it wires reports through
// `errors`, late failures of the device included.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `executablePath` is the running program's real path, as the bytes the
    // system names it by (they need not be text in any encoding); the
    // lesson's folders sit beside it.
    TForm1(const std::string& executablePath, ErrorDisplay& errors, SoundDevice& sound);
    ~TForm1() override;

    const ProgramFolders& folders() const { return m_folders; }
    QTabWidget* PageControl1() const { return m_pages.get(); }
    // The sheet of the page at `tab`, which holds the page in its scroll
    // area once shown; null past the last tab.
    PageSheet* sheet(int tab) const;
    // Made, with its word list read, once the window has been painted or
    // when first asked for.
    DictationPage* dictationPage();
    // Made a while after the first paint (kPracticeAheadMs), or when its tab
    // is shown before that: nothing at start-up.
    PracticePage* practicePage() const { return m_practicePage; }
    // Made a while after the first paint (kWritingAheadMs), or when its tab
    // is shown before that.
    WritingPage* writingPage() const { return m_writingPage; }
    // How long after the first paint the Practice page is made: past the
    // work that follows the paint at once, and sooner than a learner can
    // have found its tab, the last of the bar.
    static constexpr int kPracticeAheadMs = 250;
    // The Writing page is made ahead in the same way, a while after the Practice page.
    static constexpr int kWritingAheadMs = 600;
    RecordingPlayer& MediaPlayer1() { return m_player; }
    // The learner's answers; opened once the window is on screen.
    AnswerLog& answers() { return m_answers; }
    // The "?" button beside the tabs, with Help (F1) and About.
    QToolButton* helpButton() const { return m_helpButton; }
    // Opens the help page, or brings it forward.
    void showHelp();
    void showAbout();
    HelpPage* helpPage() const { return m_help; }
    // The practice's answers and boxes in that store; read from it once it
    // has opened.
    const StoredPracticeStore& practiceStore() const { return m_practiceStore; }
    // A mark of the dictation: kept with the learner's other answers, and
    // each letter typed as another, or left out, due in the practice today.
    void keepMark(const DictationMark& mark);
    // Where every page's pictures are decoded.
    PictureWorkers& pictureWorkers() { return m_pictureWorkers; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const std::string& executablePath);
    void FormClose();
    void buildPages();
    void buildPracticePage();
    void applySkin();
    void skinTabs();
    void skinDictationPage();
    QWidget* makeDictationPage();
    QWidget* makeWritingPage();
    void keepWriting(const WrittenForm& written);
    void readWordListOnce();
    // The pictures of the page at tab `index` are asked for now, those of
    // the pages beside it once it has been painted; every other page lets
    // its pictures go.
    void keepPicturesAround(int index);
    void prepareNeighbours();
    void releasePicturesAwayFrom(int index);
    // The pictures of one letter page on this screen: what a page leaving
    // the ones kept hands to the page that joins them.
    static std::size_t spareBytesForPictures();
    void restoreSettings();
    void saveSettings();
    // The letters of the letter pages up to the furthest one opened.
    std::vector<char32_t> lettersMet() const;
    std::vector<std::string> lettersMetAsText() const;
    void letterPageOpened(int tab);
    void placeOnScreen();
    void frameMayHaveChanged();
    QMargins frameMargins() const;
    void addHelpMenu();
    void preparePracticePage();
    void prepareWritingPage();

    // The pages refer to the folders, the tables and the player: declared
    // after them, the pages go first when the window is destroyed.
    ErrorDisplay& m_errors;
    SoundDevice& m_sound;
    ProgramFolders m_folders;
    const LessonContent m_content;
    RecordingPlayer m_player;
    AnswerLog m_answers;
    StoredPracticeStore m_practiceStore{m_answers};
    // Before the pages, which it delivers to: it waits for its threads when
    // it goes, and they are gone by then.
    PictureWorkers m_pictureWorkers{spareBytesForPictures()};
    // Outlives the tab bar it draws.
    TabStyle m_tabStyle;
    std::unique_ptr<QTabWidget> m_pages = std::make_unique<LessonTabs>(this);
    // By tab; null for the pages that are not letter pages.
    std::vector<LetterPage*> m_letterPages;
    // By tab: the letter page it shows (1 to 29), 0 for the other pages.
    std::vector<int> m_tabLetterPage;
    int m_furthestLetterPage = 0;
    // The page just made current has not been painted yet.
    bool m_neighboursDue = false;
    bool m_dictationSkinned = false;
    int m_dictationTab = -1;
    DictationPage* m_dictationPage = nullptr;
    bool m_wordListDue = true;
    // As read at start-up; the window's place is used once it is shown.
    LessonSettings m_settings;
    int m_practiceTab = -1;
    PracticePage* m_practicePage = nullptr;
    int m_writingTab = -1;
    WritingPage* m_writingPage = nullptr;
    // Why the page has nothing to write, until the learner has been told.
    std::optional<LessonError> m_writingProblem;
    // The letter of the letter page seen last, which the Writing page
    // turns to when shown.
    std::string m_lastLetter;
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
    WindowMemory m_memory;
};

}  // namespace lesson
