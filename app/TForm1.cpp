#include "app/TForm1.h"

#include "app/DetachedStart.h"
#include "widgets/ErrorDisplay.h"
#include "base/LessonError.h"
#include "dictation/DictationPage.h"
#include "lessons/LetterPage.h"

#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

// The window's resources live in a static library; naming them here makes the
// linker keep them. Q_INIT_RESOURCE must be used outside any namespace.
static void initWindowResources()
{
    Q_INIT_RESOURCE(letter_pages);
    Q_INIT_RESOURCE(style);
}

namespace lesson {
namespace {

struct PageEntry {
    const char* name;
    const char* caption;
};

// Tab order. Pages 1 to 29 are the letter pages of the content table.
constexpr std::array<PageEntry, 30> kPages{{
    {"TabSheet3", "Alif 2"}, {"TabSheet8", "Alif 1"}, {"TabSheet1", "Baa"},    {"TabSheet2", "Ta"},
    {"TabSheet4", "Tha"},    {"TabSheet5", "Jim"},    {"TabSheet6", "Ha"},     {"TabSheet7", "hkaa"},
    {"TabSheet29", "Dal"},   {"TabSheet9", "Dhal"},   {"TabSheet10", "Ra"},    {"TabSheet11", "Zin"},
    {"TabSheet12", "Sin"},   {"TabSheet13", "Chin"},  {"TabSheet14", "Sad"},   {"TabSheet15", "thad"},
    {"TabSheet16", "Ta"},    {"TabSheet17", "tha"},   {"TabSheet18", "aayn"},  {"TabSheet19", "Ghayn"},
    {"TabSheet20", "Faa"},   {"TabSheet21", "Kaaf"},  {"TabSheet22", "kaaf"},  {"TabSheet23", "Lam"},
    {"TabSheet24", "Mim"},   {"TabSheet25", "Noun"},  {"TabSheet26", "Haa"},   {"TabSheet27", "Waw"},
    {"TabSheet28", "Yaa"},   {"TabSheet30", "Dictation"},
}};

constexpr QSize kOuterSize(942, 709);
// The design-time client area: the page set fills it.
constexpr QSize kClientSize(926, 671);

LessonTable loadLessonTable()
{
    initWindowResources();
    QFile file(QStringLiteral(":/letter-pages/table.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpenFile(file.fileName().toStdString());
    const QByteArray text = file.readAll();
    return LessonTable::parse(std::string_view(text.constData(), std::size_t(text.size())));
}

QString loadStyleSheet()
{
    QFile file(QStringLiteral(":/style/lesson.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

TForm1::TForm1(const std::string& executablePath, ErrorDisplay& errors)
    : m_errors(errors), m_table(loadLessonTable())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kWindowCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(kClientSize);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setUsesScrollButtons(true);
    m_pages->setElideMode(Qt::ElideNone);
    m_pages->tabBar()->setExpanding(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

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
    setAutoFillBackground(true);
    QPalette page = teal;
    page.setColor(QPalette::Window, QColor(0x0c, 0x7f, 0x7b));
    for (int i = 0; i < m_pages->count(); ++i) {
        m_pages->widget(i)->setPalette(page);
        m_pages->widget(i)->setAutoFillBackground(true);
    }
    const QString skin = loadStyleSheet();
    m_pages->tabBar()->setStyleSheet(skin);
    for (QPushButton* button : m_dictationPage->findChildren<QPushButton*>())
        button->setStyleSheet(skin);
}

TForm1::~TForm1() = default;

void TForm1::buildPages()
{
    // The one handler behind every letter and word picture.
    const LetterPage::Activate play = [this](const std::string& sound) {
        m_errors.run([&] { PlayRecording(m_player, m_folders.VoiceDir + sound); });
    };
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        QWidget* page = nullptr;
        if (i + 1 < kPages.size()) {
            page = new LetterPage(m_pages, m_table.page(int(i) + 1), m_errors, play);
        } else {
            m_dictationPage = new DictationPage(m_pages, m_folders, m_player, m_errors);
            page = m_dictationPage;
        }
        page->setObjectName(QString::fromLatin1(kPages[i].name));
        m_pages->addTab(page, QString::fromLatin1(kPages[i].caption));
    }
}

void TForm1::FormCreate(const std::string& executablePath)
{
    m_folders = foldersForExecutable(executablePath);
    buildPages();
    applySkin();
    m_pages->setCurrentIndex(0);
    m_dictationPage->dictation().setWordIndex(0);
    // A missing word list is reported, and the lesson opens all the same.
    m_errors.run([this] { m_dictationPage->Button6Click(); });
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // The outer size includes the frame, which is known only once shown.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    resize(kOuterSize.width() - frame.left() - frame.right(), kOuterSize.height() - frame.top() - frame.bottom());
    if (const QScreen* screen = this->screen()) {
        QRect outer(QPoint(), kOuterSize);
        outer.moveCenter(screen->availableGeometry().center());
        move(outer.topLeft());
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TForm1::FormClose()
{
    // Started by full path with no shell and no search, and never reported:
    // the lesson ends the same way whether or not the launcher is there.
    if (const auto launcher = launcherPathFor(m_folders.ProgramDir))
        startDetached(*launcher);
}

}  // namespace lesson
