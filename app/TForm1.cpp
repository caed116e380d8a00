// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TForm1.h"

#include "app/DetachedStart.h"
#include "app/LessonFolders.h"
#include "app/LessonSettings.h"
#include "widgets/EmphasisFont.h"
#include "widgets/ErrorDisplay.h"
#include "base/ArabicLetters.h"
#include "base/LessonError.h"
#include "lessons/ArabicScript.h"
#include "dictation/DictationPage.h"
#include "help/HelpPage.h"
#include "practice/PracticePage.h"
#include "lessons/LessonLetters.h"
#include "lessons/LetterPage.h"
#include "practice/MissedLetters.h"
#include "writing/WritingPage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QListWidget>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QResource>
#include <QLocale>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QPushButton>
#include <QScreen>
#include <QApplication>
#include <QScrollArea>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The window's resources live in a static library; naming them here makes the
// linker keep them. Q_INIT_RESOURCE must be used outside any namespace.
static void initWindowResources()
{
    Q_INIT_RESOURCE(letter_pages);
    Q_INIT_RESOURCE(letter_pages_2x);
    Q_INIT_RESOURCE(letter_pages_kept);
    Q_INIT_RESOURCE(letter_pages_kept_2x);
    Q_INIT_RESOURCE(style);
    Q_INIT_RESOURCE(lesson_icon);
}

namespace lesson {
namespace {

class WindowTexts {
    Q_DECLARE_TR_FUNCTIONS(lesson::TForm1)
};

constexpr QSize kOuterSize(942, 709);
// The design-time client area: the page set fills it.
constexpr QSize kClientSize(926, 671);
// Room kept right of and below a page's lowest, rightmost control.
constexpr QSize kPageMargin(8, 8);

// The smallest area that shows all of a page: its controls' bottom-right
// corner. Letter pages are measured from their table rows, since their
// controls are made only when the page is first shown.
QSize extentOf(const std::vector<const PictureRow*>& rows)
{
    QRect extent;
    for (const PictureRow* row : rows)
        extent |= QRect(row->left, row->top, row->width, row->height);
    return QSize(extent.right() + 1, extent.bottom() + 1) + kPageMargin;
}

// What the learner does on each kind of page, said in one line at its top.
constexpr const char* kLetterGuidance = QT_TRANSLATE_NOOP("lesson::TForm1", "Click a picture to hear it.");
constexpr const char* kSignsGuidance = QT_TRANSLATE_NOOP(
    "lesson::TForm1", "The signs written over and under the letters: click an example to hear it.");
// On the page of a letter the synthetic voice says as a plain one.
constexpr const char* kVoiceNote = QT_TRANSLATE_NOOP(
    "lesson::TForm1", "The computer voice says %1 like %2: listen for the deep vowel beside it. A teacher's own "
                      "recording (voice/%3 in the teacher's folder) can say it truly.");
constexpr const char* kDictationGuidance =
    QT_TRANSLATE_NOOP("lesson::TForm1", "Pick the pace, press Begin, and write down each word you hear.");
constexpr const char* kPracticeGuidance =
    QT_TRANSLATE_NOOP("lesson::TForm1", "Listen, then pick the letter or the word you heard.");
constexpr const char* kWritingGuidance =
    QT_TRANSLATE_NOOP("lesson::TForm1", "Watch a letter being written, trace it, then write it from memory.");

// The Practice page's controls start at its very top, so its guidance line
// gets a strip of its own above the page.
constexpr int kPracticeTop = 40;

// At most this wide, so that the line can be scrolled wholly into view on
// the smallest screens (1024 x 768 at 150 % leaves 682 pixels).
constexpr int kGuidanceWidth = 640;
constexpr int kGuidanceLine = 22;

// Where a page's guidance line of `size` goes: across its top when no control
// is there (letter pages start at 87 pixels, the Dictation page at 56), else
// the first free place down the left side.
QRect guidancePlace(const std::vector<QRect>& controls, QSize size)
{
    const auto isFree = [&controls](const QRect& place) {
        return std::none_of(controls.begin(), controls.end(),
                            [&place](const QRect& control) { return control.intersects(place); });
    };
    for (int y = 8; y < 600; y += 2) {
        const QRect place(QPoint(16, y), size);
        if (isFree(place))
            return place;
    }
    return QRect(QPoint(16, 8), size);
}

std::vector<QRect> placesOf(const std::vector<const PictureRow*>& rows)
{
    std::vector<QRect> places;
    for (const PictureRow* row : rows)
        places.emplace_back(row->left, row->top, row->width, row->height);
    return places;
}

std::vector<QRect> placesOf(const QWidget& page)
{
    std::vector<QRect> places;
    for (const QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isHidden())
            places.push_back(control->geometry());
    }
    return places;
}

// The guidance lines of the pages, each where it covers no control: as wide
// as its text, wrapped onto a second line where the text is longer than that.
// Every letter page says the same line, so a text is measured once: laying
// the wrapped line out again for each of them cost the start-up almost a
// millisecond.
class GuidanceLines {
public:
    QLabel* add(QWidget* page, const char* text, const std::vector<QRect>& controls)
    {
        return add(page, QCoreApplication::translate("lesson::TForm1", text), controls);
    }

    QLabel* add(QWidget* page, const QString& text, const std::vector<QRect>& controls)
    {
        auto* line = new QLabel(text, page);
        line->setObjectName(QStringLiteral("Guidance"));
        line->setFont(m_font);
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QSize& size = m_sizes[line->text()];
        if (size.isEmpty()) {
            const int width = std::min(QFontMetrics(m_font).horizontalAdvance(line->text()) + 8, kGuidanceWidth);
            size = QSize(width, std::max(kGuidanceLine, line->heightForWidth(width)));
        }
        line->setGeometry(guidancePlace(controls, size));
        return line;
    }

private:
    const QFont m_font = emphasisFont();
    QHash<QString, QSize> m_sizes;
};

// A letter page's guidance line, with a word on the voice where it cannot
// say the page's letter.
QString letterGuidance(const std::vector<const PictureRow*>& rows)
{
    QString text = QCoreApplication::translate("lesson::TForm1", kLetterGuidance);
    for (const PictureRow* row : rows) {
        if (row->role != PictureRole::Letter)
            continue;
        const std::string letter = bareLetter(row->letter());
        const std::string_view plain = saidByTheVoiceAs(letter);
        if (!plain.empty())
            text += QLatin1Char(' ') + QCoreApplication::translate("lesson::TForm1", kVoiceNote)
                                           .arg(QString::fromStdString(letter),
                                                QString::fromUtf8(plain.data(), qsizetype(plain.size())),
                                                QString::fromStdString(row->sound));
    }
    return text;
}

QSize extentOf(const QWidget& page)
{
    QRect extent;
    for (const QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent |= control->geometry();
    return QSize(extent.right() + 1, extent.bottom() + 1) + kPageMargin;
}

// Where a window of `outer` size (frame included) goes on `available`:
// centred, shrunk to the area where the area is smaller, never outside it.
QRect placeOn(const QRect& available, QSize outer)
{
    QRect placed(QPoint(), outer.boundedTo(available.size()));
    placed.moveCenter(available.center());
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() + 1 - placed.height()));
    return placed;
}

LessonContent loadContent()
{
    initWindowResources();
    return loadLessonContent();
}

// The captions are the letters' names as the series has always spelled them,
// and two of them read "Ta"; the tooltip shows which letter a tab teaches.
QString letterTabToolTip(const std::vector<const PictureRow*>& rows)
{
    for (const PictureRow* row : rows) {
        if (row->role == PictureRole::Letter)
            return QStringLiteral("%1   %2   %3")
                .arg(QString::fromStdString(row->letter()), QString::fromStdString(row->letterName()),
                     QString::fromStdString(row->caption()));
    }
    return {};
}

QString loadStyleSheet()
{
    QFile file(QStringLiteral(":/style/lesson.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Bare pixels, drawn by the build: an image reader, even told the format,
// first looks through the image plugins' folder, which cost a start-up more
// than the rest of the icon.
QIcon lessonIcon()
{
    constexpr int kSize = LESSON_WINDOW_ICON_SIZE;
    const QByteArray pixels = QResource(QStringLiteral(":/icon/lesson.rgba")).uncompressedData();
    if (pixels.size() != qsizetype(kSize) * kSize * 4)
        return {};
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), kSize, kSize, kSize * 4,
                       QImage::Format_RGBA8888_Premultiplied);
    // Converted to the screen's layout, a copy that outlives `pixels`.
    return QIcon(QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
}

}  // namespace

TForm1::TForm1(const std::string& executablePath, ErrorDisplay& errors, SoundDevice& sound)
    : m_errors(errors),
      m_sound(sound),
      m_content(loadContent()),
      m_player(sound, RecordingPlayer::Patience::WhileOpen),
      m_answers(AnswerLog::standardPath(),
                [this](const Message& problem) { m_errors.run([&] { throw LessonError(problem); }); })
{
    // A recording the device took long over, or refused once it was open,
    // is reported on the window's thread like any other failure.
    m_sound.setLateReport([this](const EMCIDeviceError& error) {
        QMetaObject::invokeMethod(
            this, [this, error] { m_errors.run([&error] { throw error; }); }, Qt::QueuedConnection);
    });
    m_frameWatch.setInterval(50);
    connect(&m_frameWatch, &QTimer::timeout, this, &TForm1::frameMayHaveChanged);
    setObjectName(QStringLiteral("Form1"));
    // paintEvent fills every part it is asked to paint. Qt would otherwise
    // fill a window's background first, writing the fresh backing store
    // before paintEvent could bring it in, and then be painted over.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(kWindowCaption);
    initWindowResources();
    setWindowIcon(lessonIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(kClientSize);

    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setUsesScrollButtons(true);
    // No frame around the pages: the teal page meets the window's teal, and
    // the style's frame, drawn again under every page shown, cost more than
    // the page's pictures.
    m_pages->setDocumentMode(true);
    m_pages->setElideMode(Qt::ElideNone);
    m_pages->tabBar()->setExpanding(false);
    skinTabs();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages.get());

    // A scroll area brings a focused control into view only when Tab moves
    // within it; focus also arrives from the tabs, a click or a mnemonic.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (QWidget* w = now; w && w != this; w = w->parentWidget()) {
            if (auto* sheet = qobject_cast<QScrollArea*>(w)) {
                sheet->ensureWidgetVisible(now, 0, 0);
                return;
            }
        }
    });

    FormCreate(executablePath);
}

void TForm1::applySkin()
{
    // Teal under everything, and the style sheet only where it is needed:
    // styling the whole window would make Qt match rules for every control
    // of every page at start-up.
    QPalette teal = palette();
    teal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    teal.setColor(QPalette::WindowText, QColor(0xff, 0xfd, 0xf6));
    setPalette(teal);
    // Filled by paintEvent, once the window's memory is in (WindowMemory).
    QPalette page = teal;
    page.setColor(QPalette::Window, QColor(0x0c, 0x7f, 0x7b));
    for (int i = 0; i < m_pages->count(); ++i)
        sheet(i)->setPalette(page);
    // The help button is drawn by the tabs' style (skinTabs), in the same
    // colours.
    m_helpButton->setStyle(&m_tabStyle);
}

void TForm1::skinTabs()
{
    // The tabs and their scroll arrows are drawn by the program's own style.
    // Given before the first tab is added: a new style has the bar measure
    // every caption again.
    QTabBar* tabs = m_pages->tabBar();
    tabs->setStyle(&m_tabStyle);
    for (QToolButton* arrow : tabs->findChildren<QToolButton*>())
        arrow->setStyle(&m_tabStyle);
}

void TForm1::skinDictationPage()
{
    // Only when the page is first shown: matching the sheet's rules to its
    // controls is no part of the first paint.
    if (m_dictationSkinned)
        return;
    m_dictationSkinned = true;
    const QString skin = loadStyleSheet();
    for (QPushButton* button : m_dictationPage->findChildren<QPushButton*>())
        button->setStyleSheet(skin);
    for (QSlider* slider : m_dictationPage->findChildren<QSlider*>())
        slider->setStyleSheet(skin);
    for (QCheckBox* box : m_dictationPage->findChildren<QCheckBox*>())
        box->setStyleSheet(skin);
    for (QListWidget* list : m_dictationPage->findChildren<QListWidget*>())
        list->setStyleSheet(skin);
}

TForm1::~TForm1()
{
    m_sound.setLateReport(nullptr);
}

void TForm1::buildPages()
{
    // The one handler behind every letter and word picture.
    const LetterPage::Activate play = [this](const std::string& sound) {
        m_errors.run([&] { m_player.play(recordingPath(m_folders, sound)); });
    };
    // Shared by the sheets, which add their lines when first shown.
    const auto guidance = std::make_shared<GuidanceLines>();
    // The tabs' captions follow the interface's language.
    const bool hungarian = QLocale().language() == QLocale::Hungarian;
    for (const PageEntry& entry : m_content.pages.pages()) {
        PageSheet* sheet = nullptr;
        QString toolTip;
        switch (entry.kind) {
        case PageKind::Letter:
        case PageKind::Signs: {
            // The Signs page is a page of pictures like a letter page's, but
            // teaches no letter: it counts for none of the letters met.
            const bool signs = entry.kind == PageKind::Signs;
            const auto rows = m_content.table.page(entry.letterPage);
            auto* page = new LetterPage(nullptr, rows, m_errors, m_pictureWorkers, play);
            sheet = new PageSheet(page, QString::fromStdString(entry.sheet), extentOf(rows),
                                  [guidance, places = placesOf(rows),
                                   text = signs ? QCoreApplication::translate("lesson::TForm1", kSignsGuidance)
                                                : letterGuidance(rows)](QWidget& shown) {
                                      guidance->add(&shown, text, places);
                                  });
            if (!signs)
                toolTip = letterTabToolTip(rows);
            m_letterPages.resize(std::size_t(m_pages->count()) + 1, nullptr);
            m_letterPages.back() = page;
            m_tabLetterPage.resize(std::size_t(m_pages->count()) + 1, 0);
            m_tabLetterPage.back() = signs ? 0 : entry.letterPage;
            break;
        }
        case PageKind::Dictation:
            if (m_dictationTab >= 0)
                throw LessonError("Page list: " + entry.sheet + " is a second dictation page");
            m_dictationTab = m_pages->count();
            // Made once the window has been painted, or when its tab is
            // shown first: the first paint shows a letter page.
            sheet = new PageSheet(
                QString::fromStdString(entry.sheet), [this] { return makeDictationPage(); },
                [guidance](QWidget& shown) { guidance->add(&shown, kDictationGuidance, placesOf(shown)); });
            break;
        case PageKind::Practice:
            if (m_practiceTab >= 0)
                throw LessonError("Page list: " + entry.sheet + " is a second practice page");
            // An empty sheet until the learner first opens it: the page and
            // what it reads cost the start-up nothing.
            sheet = new PageSheet(new QWidget, QString::fromStdString(entry.sheet),
                                  PracticePage::kExtent + QSize(0, kPracticeTop));
            break;
        case PageKind::Writing:
            if (m_writingTab >= 0)
                throw LessonError("Page list: " + entry.sheet + " is a second writing page");
            m_writingTab = m_pages->count();
            sheet = new PageSheet(QString::fromStdString(entry.sheet), [this] { return makeWritingPage(); },
                                  [guidance](QWidget& shown) {
                                      shown.layout()->activate();
                                      guidance->add(&shown, kWritingGuidance, placesOf(shown));
                                  });
            break;
        }
        const int tab = m_pages->addTab(sheet, QString::fromStdString(entry.captionIn(hungarian)));
        if (entry.kind == PageKind::Practice)
            m_practiceTab = tab;
        m_pages->setTabToolTip(tab, toolTip);
        // Its first paint is when the pages beside it are prepared.
        if (entry.kind != PageKind::Dictation && entry.kind != PageKind::Writing)
            sheet->page()->installEventFilter(this);
    }
    m_letterPages.resize(std::size_t(m_pages->count()), nullptr);
    m_tabLetterPage.resize(std::size_t(m_pages->count()), 0);
    if (m_dictationTab < 0)
        throw LessonError("Page list: there is no dictation page");
}

QWidget* TForm1::makeDictationPage()
{
    // Nothing here reports to the learner: the sheet takes the page first,
    // and the word list is read after that (readWordListOnce), so that a box
    // about it cannot make the page twice.
    m_dictationPage = new DictationPage(nullptr, m_folders, m_player, m_errors, m_pictureWorkers);
    m_dictationPage->setMinimumSize(extentOf(*m_dictationPage));
    m_dictationPage->installEventFilter(this);
    m_dictationPage->dictation().setWordIndex(0);
    m_dictationPage->dictation().setMarkSink([this](const DictationMark& mark) { keepMark(mark); });
    return m_dictationPage;
}

QWidget* TForm1::makeWritingPage()
{
    StrokeTable strokes;
    std::vector<LessonLetter> letters;
    try {
        strokes = loadStrokeTable();
        letters = lessonLetters(m_content.table);
    } catch (const LessonError& error) {
        // Told when the learner opens the page, which stays, with nothing
        // to write: it may be made ahead, while the learner is elsewhere.
        m_writingProblem = error;
    }
    m_writingPage = new WritingPage(nullptr, std::move(strokes), std::move(letters),
                                    [this](const WrittenForm& written) { keepWriting(written); });
    m_writingPage->setSkin(loadStyleSheet());
    m_writingPage->installEventFilter(this);
    m_writingPage->followLetter(m_lastLetter);
    return m_writingPage;
}

void TForm1::keepWriting(const WrittenForm& written)
{
    m_practiceStore.saveWriting(written.item, written.right, std::chrono::milliseconds(written.msTaken));
    if (m_practicePage)
        m_practicePage->refreshGrid();
}

void TForm1::keepMark(const DictationMark& mark)
{
    Answer answer{AnswerStore::currentTime(), activity::dictation, mark.recording, mark.written, mark.right,
                  mark.msTaken};
    answer.typed = mark.typed;
    answer.confusions = mark.confusions;
    m_answers.record(answer);
    if (mark.confusions.empty())
        return;
    // The letter drill's items, as the practice asks them. A table that
    // teaches no letter has none to send back.
    std::vector<std::string> letterItems;
    try {
        for (const LessonLetter& letter : lessonLetters(m_content.table))
            letterItems.push_back(letter.letter);
    } catch (const LessonError&) {
        return;
    }
    for (const std::string& letter : missedLetters(mark.confusions, letterItems))
        m_practiceStore.dueAgain(Drill::Letters, letter);
}

DictationPage* TForm1::dictationPage()
{
    sheet(m_dictationTab)->page();
    readWordListOnce();
    return m_dictationPage;
}

void TForm1::readWordListOnce()
{
    if (!m_wordListDue)
        return;
    m_wordListDue = false;
    // A missing word list is reported, and the lesson goes on all the same.
    bool read = false;
    m_errors.run([this, &read] {
        read = true;
        m_dictationPage->Button6Click();
    });
    // A box already open runs nothing more (an error about a click made
    // before the first paint, say): the list is read when next asked for,
    // at the latest when its tab is shown.
    if (!read) {
        m_wordListDue = true;
        return;
    }
    restoreSettings();
}

void TForm1::buildPracticePage()
{
    if (m_practicePage || m_practiceTab < 0)
        return;
    PracticeContent content(m_content.table, loadConfusableLetters(m_content.table),
                            readRecordingSayings(m_folders.VoiceDir));
    // Made inside the sheet's empty page, below a guidance line like every
    // other page's.
    QWidget* holder = sheet(m_practiceTab)->page();
    m_practicePage = new PracticePage(holder, std::move(content), m_folders, m_player, m_errors, m_practiceStore);
    m_practicePage->setGeometry(QRect(QPoint(0, kPracticeTop), PracticePage::kExtent));
    m_practicePage->setSkin(loadStyleSheet());
    m_practicePage->setLettersSeen(lettersMetAsText());
    m_practicePage->setAutoFillBackground(true);
    GuidanceLines().add(holder, kPracticeGuidance, {m_practicePage->geometry()})->show();
    m_practicePage->show();
}

void TForm1::prepareWritingPage()
{
    // As the Practice page, and after it, so that the two do not make one
    // long pause: made when first opened, the page cost its switch twice
    // what the Practice page's costs.
    if (m_writingTab < 0 || m_writingPage)
        return;
    sheet(m_writingTab)->page();
    m_writingPage->ensurePolished();
}

void TForm1::preparePracticePage()
{
    // Made, and matched to its style sheet, while the learner looks at the
    // first page, so that opening it is a switch like any other: made when
    // first opened it cost the switch several frames. What stops it is
    // reported when the learner opens the page, which tries again.
    try {
        buildPracticePage();
    } catch (const LessonError&) {
        return;
    }
    if (m_practicePage)
        m_practicePage->ensurePolished();
}

PageSheet* TForm1::sheet(int tab) const
{
    return static_cast<PageSheet*>(m_pages->widget(tab));
}

void TForm1::keepPicturesAround(int index)
{
    releasePicturesAwayFrom(index);
    if (index >= 0 && std::size_t(index) < m_letterPages.size() && m_letterPages[std::size_t(index)])
        m_letterPages[std::size_t(index)]->loadPictures();
    m_neighboursDue = true;
}

void TForm1::releasePicturesAwayFrom(int index)
{
    for (std::size_t tab = 0; tab < m_letterPages.size(); ++tab) {
        LetterPage* page = m_letterPages[tab];
        if (page && std::abs(int(tab) - index) > 1)
            page->releasePictures();
    }
}

std::size_t TForm1::spareBytesForPictures()
{
    // A letter page holds at most 1.2 MB of pictures at 1x (the content
    // table's sizes, 4 bytes a pixel), four times that at 2x.
    constexpr double kOnePageAt1x = 1.5 * 1024 * 1024;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? std::max(1.0, screen->devicePixelRatio()) : 1.0;
    return std::size_t(kOnePageAt1x * ratio * ratio);
}

void TForm1::prepareNeighbours()
{
    const int index = m_pages->currentIndex();
    for (const int tab : {index + 1, index - 1}) {
        if (tab >= 0 && std::size_t(tab) < m_letterPages.size() && m_letterPages[std::size_t(tab)])
            m_letterPages[std::size_t(tab)]->loadPictures();
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // A letter page about to be shown asks for its pictures in its own show
    // event, which comes after this: the pages away from it let go of theirs
    // first, so that its decoding writes into their memory, not fresh pages.
    if (event->type() == QEvent::Show) {
        const auto page = std::find(m_letterPages.begin(), m_letterPages.end(), watched);
        if (page != m_letterPages.end())
            releasePicturesAwayFrom(int(page - m_letterPages.begin()));
    }
    if (event->type() == QEvent::Paint && m_neighboursDue) {
        PageSheet* shown = sheet(m_pages->currentIndex());
        if (shown && watched == shown->page()) {
            m_neighboursDue = false;
            // Queued: the page reaches the screen first.
            QTimer::singleShot(0, this, [this] { prepareNeighbours(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::FormCreate(const std::string& executablePath)
{
    m_folders = lessonFolders(executablePath);
    buildPages();
    addHelpMenu();
    connect(m_pages.get(), &QTabWidget::currentChanged, this, [this](int index) {
        if (index == m_practiceTab)
            m_errors.run([this] { buildPracticePage(); });
        if (index == m_writingTab && m_writingProblem) {
            const LessonError problem = *std::exchange(m_writingProblem, std::nullopt);
            m_errors.run([&problem] { throw problem; });
        }
        if (index == m_dictationTab) {
            dictationPage();
            skinDictationPage();
        }
        letterPageOpened(index);
        keepPicturesAround(index);
    });
    // The page the learner left the lesson on, its pictures decoding while
    // the rest of the window is made.
    m_settings = LessonSettings::read();
    m_furthestLetterPage = std::max(0, m_settings.furthestLetterPage.value_or(0));
    const int first = m_settings.page && *m_settings.page >= 0 && *m_settings.page < m_pages->count()
                          ? *m_settings.page
                          : 0;
    letterPageOpened(first);
    if (first == m_pages->currentIndex())
        keepPicturesAround(first);
    else
        m_pages->setCurrentIndex(first);
    applySkin();
}

void TForm1::restoreSettings()
{
    if (m_settings.pace)
        m_dictationPage->setPace(*m_settings.pace);
    m_dictationPage->setChecksEachWord(m_settings.checksEachWord);
    m_dictationPage->setWritesOnPaper(m_settings.writesOnPaper);
    m_dictationPage->setShowsKeyboard(m_settings.showsKeyboard);
    m_dictationPage->setChecksVowelSigns(m_settings.checksVowelSigns);
    if (m_settings.listPart && *m_settings.listPart >= 0 && *m_settings.listPart <= int(ListPart::Teacher))
        m_dictationPage->setListPart(ListPart(*m_settings.listPart));
    m_dictationPage->setLearntLetters(lettersMet());
}

void TForm1::letterPageOpened(int tab)
{
    if (tab >= 0 && std::size_t(tab) < m_tabLetterPage.size() && m_tabLetterPage[std::size_t(tab)] > 0) {
        for (const PictureRow* row : m_content.table.page(m_tabLetterPage[std::size_t(tab)])) {
            const std::u32string letter = codePointsOf(bareLetter(row->letter()));
            if (row->role == PictureRole::Letter && !letter.empty())
                m_lastLetter = utf8Of(alphabetForm(letter.front()));
        }
        if (m_writingPage)
            m_writingPage->followLetter(m_lastLetter);
    }
    if (tab < 0 || std::size_t(tab) >= m_tabLetterPage.size() || m_tabLetterPage[std::size_t(tab)] <= m_furthestLetterPage)
        return;
    m_furthestLetterPage = m_tabLetterPage[std::size_t(tab)];
    if (m_dictationPage)
        m_dictationPage->setLearntLetters(lettersMet());
    if (m_practicePage)
        m_practicePage->setLettersSeen(lettersMetAsText());
}

std::vector<std::string> TForm1::lettersMetAsText() const
{
    std::vector<std::string> letters;
    for (const char32_t letter : lettersMet())
        letters.push_back(utf8Of(letter));
    return letters;
}

std::vector<char32_t> TForm1::lettersMet() const
{
    std::vector<char32_t> letters;
    for (const PictureRow& row : m_content.table.rows()) {
        if (row.role != PictureRole::Letter || row.page > m_furthestLetterPage)
            continue;
        for (const char32_t letter : lettersOf(bareLetter(row.letter()))) {
            if (std::find(letters.begin(), letters.end(), letter) == letters.end())
                letters.push_back(letter);
        }
    }
    return letters;
}

void TForm1::saveSettings()
{
    LessonSettings settings;
    if (m_placed) {
        settings.windowPosition = pos();
        settings.windowSize = size();
    }
    settings.page = m_pages->currentIndex();
    // A Dictation page not made yet, or made and not set up, has the
    // learner's settings as they were read.
    if (m_dictationPage && !m_wordListDue) {
        settings.pace = m_dictationPage->pace();
        settings.checksEachWord = m_dictationPage->checksEachWord();
        settings.writesOnPaper = m_dictationPage->writesOnPaper();
        settings.showsKeyboard = m_dictationPage->showsKeyboard();
        settings.checksVowelSigns = m_dictationPage->checksVowelSigns();
        settings.listPart = int(m_dictationPage->listPart());
    } else {
        settings.pace = m_settings.pace;
        settings.checksEachWord = m_settings.checksEachWord;
        settings.writesOnPaper = m_settings.writesOnPaper;
        settings.showsKeyboard = m_settings.showsKeyboard;
        settings.checksVowelSigns = m_settings.checksVowelSigns;
        settings.listPart = m_settings.listPart;
    }
    settings.furthestLetterPage = m_furthestLetterPage;
    settings.write();
}

void TForm1::addHelpMenu()
{
    m_helpButton = new QToolButton(m_pages.get());
    m_helpButton->setObjectName(QStringLiteral("HelpButton"));
    m_helpButton->setText(QStringLiteral("?"));
    m_helpButton->setAccessibleName(WindowTexts::tr("Help"));
    m_helpButton->setToolTip(WindowTexts::tr("Help and About"));
    m_helpButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_helpButton);
    QAction* help = menu->addAction(WindowTexts::tr("&Help"), this, &TForm1::showHelp);
    help->setShortcut(QKeySequence::HelpContents);
    // F1 anywhere in the window, not only while the menu is open.
    addAction(help);
    menu->addAction(WindowTexts::tr("&About Tallovan, lesson 5"), this, &TForm1::showAbout);
    m_helpButton->setMenu(menu);
    m_pages->setCornerWidget(m_helpButton, Qt::TopRightCorner);
}

void TForm1::showHelp()
{
    if (!m_help) {
        QString folder = QString::fromLocal8Bit(m_folders.TeacherDir);
        if (folder.isEmpty())
            folder = WindowTexts::tr("(no user data folder)");
        m_help = new HelpPage(this, folder);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void TForm1::showAbout()
{
    showAboutBox(this);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    placeOnScreen();
    // A window manager's frame arrives after the window is mapped, and Qt
    // tells the window of it by no event of its own.
    if (m_placedWithFrame.isNull()) {
        m_frameWaits = 0;
        m_frameWatch.start();
    }
}

QMargins TForm1::frameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void TForm1::placeOnScreen()
{
    // The outer size includes the frame, which a window manager draws only
    // once the window is mapped: placed with a frame of nothing, a window on
    // a screen smaller than its design size would get the whole screen as
    // its client area and lose its title bar off the edge. So it is placed
    // again when the frame becomes known (frameMayHaveChanged).
    m_placedWithFrame = frameMargins();
    const QMargins& frame = m_placedWithFrame;
    // At a fractional scale the frame's sides are rounded to whole pixels
    // one way and the window's size another: a window that fills the area
    // keeps a pixel spare, so the rounding cannot push its edge off.
    const qreal ratio = devicePixelRatioF();
    const auto usable = [ratio](QRect area) {
        if (ratio != std::floor(ratio))
            area.adjust(0, 0, -1, -1);
        return area;
    };
    // Where the learner left it, while a screen still shows it there.
    if (m_settings.windowPosition && m_settings.windowSize) {
        QList<QRect> available;
        for (const QScreen* screen : QGuiApplication::screens())
            available << usable(screen->availableGeometry());
        const QSize outerSize = *m_settings.windowSize + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        if (const auto restored = restoredFrame(QRect(*m_settings.windowPosition, outerSize), available)) {
            m_target = *restored;
            resize(restored->width() - frame.left() - frame.right(), restored->height() - frame.top() - frame.bottom());
            move(restored->topLeft());
            return;
        }
    }
    const QScreen* screen = this->screen();
    const QRect available = usable(screen ? screen->availableGeometry() : QRect(QPoint(), kOuterSize));
    const QRect outer = placeOn(available, kOuterSize);
    m_target = outer;
    resize(outer.width() - frame.left() - frame.right(), outer.height() - frame.top() - frame.bottom());
    move(outer.topLeft());
}

void TForm1::frameMayHaveChanged()
{
    // Only until the window lies where it was placed with the window
    // manager's frame: after that, where the learner drags it is where it
    // stays. A window manager still settling a new window may undo a first
    // placement, so it is checked until then, for a few seconds at most.
    if (!m_placed || m_placing)
        return;
    const bool frameKnown = !frameMargins().isNull();
    if ((frameKnown && frameGeometry() == m_target) || ++m_frameWaits > kFrameWaits) {
        m_frameWatch.stop();
        return;
    }
    if (!frameKnown)
        return;
    m_placing = true;
    placeOnScreen();
    m_placing = false;
}

void TForm1::paintEvent(QPaintEvent* event)
{
    m_memory.bringIn(*this);
    QPainter(this).fillRect(event->rect(), palette().window());
    if (m_soundPrepared)
        return;
    m_soundPrepared = true;
    // Once the window is on screen, the audio device is opened while the
    // learner looks, so the first click sounds as soon as any later one.
    // Queued, so the first picture reaches the screen before the device
    // costs anything; a device that fails here is reported by the first click.
    // The answer store likewise: it opens on a thread of its own, and its
    // file is no business of the first window. The practice's boxes are read
    // from it there; a Practice page made meanwhile shows them once in.
    QTimer::singleShot(0, this, [this] {
        m_player.prepare();
        m_answers.open();
        // The Dictation page, and a box if its word list cannot be read.
        dictationPage();
        m_practiceStore.load([this] {
            if (m_practicePage)
                m_practicePage->refreshGrid();
        });
    });
    QTimer::singleShot(kPracticeAheadMs, this, [this] { preparePracticePage(); });
    QTimer::singleShot(kWritingAheadMs, this, [this] { prepareWritingPage(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TForm1::FormClose()
{
    saveSettings();
    // Started by full path with no shell and no search, and never reported:
    // the lesson ends the same way whether or not the launcher is there.
    if (const auto launcher = launcherPathFor(m_folders.ProgramDir))
        startDetached(*launcher);
}

}  // namespace lesson
