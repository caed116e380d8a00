// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpPage.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lesson {
namespace {

// Gives the free functions below a tr() without a QObject. Translations are looked up by this
// context and the exact source text, so renaming the context or editing a text loses its
// translation until the catalogue is updated.
class HelpTexts {
    Q_DECLARE_TR_FUNCTIONS(lesson::HelpTexts)
};

}  // namespace

QString helpText(const QString& teacherFolder)
{
    // The adjacent literals join into one source text, translated as a whole. Nothing is put
    // between them, so a piece that ends in the middle of a sentence needs its own trailing space.
    // A translation has to keep %1, or the folder has nowhere to go.
    return HelpTexts::tr(
               "<h2>Tallovan, lesson 5: the Arabic alphabet</h2>"
               "<h3>The pages</h3>"
               "<p>Each tab at the top is a page. Pages 1 to 29 teach the 28 letters (alif has two pages): "
               "the letter's forms and words that use it, each with its Hungarian and English meaning. "
               "Click a picture to hear it.</p>"
               "<p>The <b>Dictation</b> page says the words of the word list one after the other: pick the "
               "seconds between two words, press <b>Begin</b>, and write down each word you hear. "
               "Press <b>Stop</b> to end. Click the word picture to hear the word again. "
               "With <b>Check each word</b> ticked, the picture shows the thing without its word: type the "
               "word you hear, on the keys on the screen or your own Arabic keyboard, and press <b>Check</b> "
               "(or <b>Enter</b>): each letter is shown right or wrong, with the word written. With <b>I "
               "write on paper</b> ticked, write it on paper and mark whether you wrote it right. At the "
               "end hear again the ones you got wrong.</p>"
               "<p>The <b>Practice</b> page says a syllable or a word: pick which of the four it was "
               "(keys <b>1</b> to <b>4</b>, <b>Space</b> to hear it again). It mixes letters that look or "
               "sound alike, and brings back the ones you miss, over the days. Once you have opened a "
               "letter's page, its letter is also asked in its joined forms.</p>"
               "<p>The <b>Writing</b> page shows how each form of a letter is written, stroke by stroke. "
               "Trace it over the grey letter with the mouse, a pen or a finger, beginning at the green dot, "
               "then write it from memory in the empty box. Each stroke is checked: where it begins, which "
               "way it goes, its shape, and its turn (the dots come last). <b>Ctrl+Z</b> takes back a "
               "stroke, <b>Del</b> clears, <b>F5</b> shows the strokes again.</p>"
               "<p>The <b>Signs</b> page teaches the signs written over and under the letters: the short and "
               "long vowels, sukūn, shadda, tanwīn, ة, hamza on its seats, lām-alif and alif maqṣūra. "
               "Click an example to hear it.</p>"
               "<h3>Keys</h3>"
               "<table>"
               "<tr><td><b>Ctrl+Tab</b>, <b>Ctrl+Shift+Tab</b></td><td>next, previous page</td></tr>"
               "<tr><td><b>Tab</b>, <b>Shift+Tab</b></td><td>next, previous picture or control</td></tr>"
               "<tr><td><b>Space</b>, <b>Enter</b></td><td>hear the picture that has the focus, press the "
               "button</td></tr>"
               "<tr><td><b>Left</b>, <b>Right</b></td><td>on the tabs: change page; on the slider: "
               "fewer, more seconds</td></tr>"
               "<tr><td><b>F1</b></td><td>this help</td></tr>"
               "</table>"
               "<h3>For teachers</h3>"
               "<p>Your own word list, pictures and recordings go in your folder:<br><tt>%1</tt><br>"
               "<tt>files/m.txt</tt> there replaces the lesson's word list, and <tt>images/</tt> and "
               "<tt>voice/</tt> there are searched before the lesson's own. "
               "<tt>tallovan-lesson5 --teacher-folder</tt> makes the folder with a copy of the list; "
               "<tt>tallovan-lesson5 --check-list</tt> checks the list before a class.</p>")
        .arg(teacherFolder.toHtmlEscaped());
}

QString aboutText()
{
    // Translated as one text, like the help. The version is filled in afterwards, so a new version
    // number leaves the translation valid.
    return HelpTexts::tr(
               "<h3>Tallovan, lesson 5</h3>"
               "<p>The Arabic alphabet for Hungarian speakers. Version %1.</p>"
               "<p>This program is free software under the GNU General Public License, version 3 or "
               "later (GPL-3.0-or-later). It comes with no warranty.</p>"
               "<p><b>Credits</b></p>"
               "<ul>"
               "<li>Arabic letters and words: the Noto Naskh Arabic font (Google, SIL Open Font License "
               "1.1).</li>"
               "<li>Latin text on the pictures: the Noto Sans font (Google, SIL Open Font License 1.1).</li>"
               "<li>Word pictures: emoji art of Noto Color Emoji (Google, Apache License 2.0).</li>"
               "<li>The voice: espeak-ng's Arabic voice (the eSpeak NG developers, GPL-3.0-or-later).</li>"
               "<li>The window: Qt; the sound: SDL and SDL_mixer; the pictures: libjpeg-turbo.</li>"
               "</ul>")
        .arg(QStringLiteral(LESSON_VERSION));
}

// Builds the whole dialog once; the help text does not change while it exists. The widgets are
// children of the dialog and are deleted with it.
HelpPage::HelpPage(QWidget* parent, const QString& teacherFolder) : QDialog(parent)
{
    // Object names are not translated, so a lookup or a style sheet finds the same name in every
    // language.
    setObjectName(QStringLiteral("HelpPage"));
    setWindowTitle(HelpTexts::tr("Help: Tallovan, lesson 5"));
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("HelpText"));
    // Reads the title back, so it must come after setWindowTitle(). A screen reader then announces
    // the text by the translated title.
    m_text->setAccessibleName(windowTitle());
    // Keeps the browser from loading a clicked link in place of the help.
    m_text->setOpenLinks(false);
    m_text->setHtml(helpText(teacherFolder));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so a click on it arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // Given the dialog as parent, the layout installs itself there and resizes the text and the
    // button row with the window.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    // Only the starting size; the learner can still change it.
    resize(560, 600);
}

void showAboutBox(QWidget* parent)
{
    // Lives on the stack, which works because exec() returns only once the box is closed.
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setWindowTitle(HelpTexts::tr("About Tallovan, lesson 5"));
    // Set outright, so that Qt does not have to guess from the text whether it is HTML.
    box.setTextFormat(Qt::RichText);
    box.setText(aboutText());
    // The parent may be null, and a window may have no icon; the box then appears without a
    // picture. The 64×64 is an upper limit, as QIcon may return a smaller pixmap but does not
    // enlarge one.
    if (parent && !parent->windowIcon().isNull())
        box.setIconPixmap(parent->windowIcon().pixmap(64, 64));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace lesson
