// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticePage.h"

#include "audio/RecordingPlayer.h"
#include "practice/ProgressGrid.h"
#include "widgets/ErrorDisplay.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShortcut>
#include <QStringList>
#include <QStyle>

#include <utility>

namespace lesson {
namespace {

// Four choices of 148 pixels with gaps of 12 start at x = 24 and end at 652, short of the progress
// grid at 690. A wider button must still leave the grid its place.
constexpr int kChoiceWidth = 148;
constexpr int kChoiceHeight = 150;
constexpr int kLetterPixels = 80;
constexpr int kWordPixels = 36;
// How often the page looks whether the player has finished, so about the longest silence it adds
// between two recordings played in turn.
constexpr int kSequencePollMs = 10;

// The constructor reads these keys and saveSettings() writes them; under a changed key the
// learner's stored choice would no longer be found.
const QString kDrillKey = QStringLiteral("practice/drill");
const QString kLimitKey = QStringLiteral("practice/lettersUpTo");

// Returns the widget with its own type, so that a control can be made, named, placed and assigned
// in one expression.
template <typename Widget>
Widget* place(Widget* widget, const QString& name, QRect geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// Sized in pixels, as the controls' rectangles are, so the text keeps its proportion to them
// whatever the screen's font resolution.
QFont boldFont(int pixelSize)
{
    QFont font;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

QFont arabicFont(int pixelSize)
{
    QFont font(QStringLiteral("Noto Naskh Arabic"));
    font.setPixelSize(pixelSize);
    return font;
}

// The marks of an answer, and keyboard focus, on the choices: focus keeps its
// gold frame whatever the mark.
const char* const kChoiceStyle = R"(
QPushButton[choice="true"] { background: #fffdf6; color: #0b3b3a; border: 1px solid #05504f; border-radius: 8px; }
QPushButton[choice="true"]:hover { background: #f1faf8; }
QPushButton[mark="right"] { background: #c9efc0; border: 3px solid #1b7a2a; }
QPushButton[mark="wrong"] { background: #f7c6c2; border: 3px solid #a52a2a; }
QPushButton[choice="true"]:focus { border: 3px solid #f5c542; }
QRadioButton, QLabel { color: #fffdf6; }
QRadioButton:focus { border: 2px solid #f5c542; border-radius: 4px; }
QRadioButton::indicator { width: 14px; height: 14px; border: 2px solid #fffdf6; border-radius: 9px; background: #0c7f7b; }
QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
    stop: 0 #f5c542, stop: 0.55 #f5c542, stop: 0.65 #0c7f7b); }
QComboBox:focus { border: 2px solid #f5c542; }
QLabel[key="true"] { color: #0b3b3a; background: transparent; }
)";

// A Julian day number grows by one each calendar day, also over month and year ends, so the
// schedule's intervals can be added to it directly. The date is the local one.
Day today()
{
    return QDate::currentDate().toJulianDay();
}

}  // namespace

// The controls are made as children of the page, so Qt deletes them with it. showQuestion() and
// refreshGrid() come last because they use the buttons, shortcuts and grid made before them.
PracticePage::PracticePage(QWidget* parent, PracticeContent content, const ProgramFolders& folders,
                           RecordingPlayer& player, ErrorDisplay& errors, PracticeStore& store)
    : QWidget(parent), m_content(std::move(content)), m_folders(folders), m_player(player), m_errors(errors),
      m_store(store)
{
    // The letters go by their Hungarian names wherever the interface speaks
    // Hungarian: the installed translation decides, as it does for every text.
    m_hungarianNames = QCoreApplication::translate(
                           "lesson::PracticePage", "letter names: Latin",
                           "Which names the letters go by: translate as \"letter names: Hungarian\" for the "
                           "names a Hungarian reads (Szín, Dzsím)")
                       == QLatin1String("letter names: Hungarian");

    m_letterDrill = place(new QRadioButton(tr("Which letter?"), this), QStringLiteral("LetterDrill"), {24, 16, 200, 28});
    m_wordDrill = place(new QRadioButton(tr("Which word?"), this), QStringLiteral("WordDrill"), {230, 16, 200, 28});
    m_letterDrill->setFont(boldFont(17));
    m_wordDrill->setFont(boldFont(17));
    // The group gives one signal for both drills, which the settings are saved from.
    m_drills = new QButtonGroup(this);
    m_drills->addButton(m_letterDrill);
    m_drills->addButton(m_wordDrill);

    auto* limitLabel = place(new QLabel(tr("Letters up to:"), this), QStringLiteral("LimitLabel"), {24, 58, 150, 28});
    limitLabel->setFont(boldFont(15));
    m_limit = place(new QComboBox(this), QStringLiteral("LetterLimit"), {180, 56, 250, 32});
    limitLabel->setBuddy(m_limit);
    m_limit->setAccessibleName(tr("Practise the letters up to"));
    // Entries stand in letter order, so entry 0 is letter 1; letterLimit() relies on this.
    for (std::size_t i = 0; i < m_content.letters().size(); ++i) {
        m_limit->addItem(QStringLiteral("%1. %2  %3").arg(i + 1).arg(letterName(i),
                                                               QString::fromStdString(m_content.letters()[i].letter)));
    }

    // The saved choices are restored before the signals are connected to saveSettings(), so
    // opening the page writes nothing back.
    const QSettings settings;
    (settings.value(kDrillKey).toString() == QLatin1String("words") ? m_wordDrill : m_letterDrill)->setChecked(true);
    bool known = false;
    const int limit = settings.value(kLimitKey).toInt(&known);
    const int letters = m_limit->count();
    // A limit that is absent, not a number or out of range selects the last letter. With 28
    // entries, a stored 5 selects index 4, while 0 or 40 selects index 27.
    m_limit->setCurrentIndex(known && limit >= 1 && limit <= letters ? limit - 1 : letters - 1);

    m_start = place(new QPushButton(tr("Start a round (Enter)"), this), QStringLiteral("StartRound"), {24, 100, 210, 36});
    m_replay = place(new QPushButton(tr("Hear it again (Space)"), this), QStringLiteral("Replay"), {246, 100, 220, 36});
    m_start->setFont(boldFont(15));
    m_replay->setFont(boldFont(15));
    m_progress = place(new QLabel(this), QStringLiteral("QuestionNumber"), {480, 104, 180, 28});
    m_progress->setFont(boldFont(15));

    m_instruction = place(new QLabel(this), QStringLiteral("Instruction"), {24, 148, 640, 30});
    m_instruction->setFont(boldFont(17));

    for (std::size_t i = 0; i < kChoiceCount; ++i) {
        // The left edges fall at 24, 184, 344 and 504.
        auto* button = place(new QPushButton(this), QStringLiteral("Choice%1").arg(i + 1),
                             {24 + int(i) * (kChoiceWidth + 12), 188, kChoiceWidth, kChoiceHeight});
        // The style sheet's rules for choices match on this property, so the page's other push
        // buttons keep their own look.
        button->setProperty("choice", true);
        auto* key = place(new QLabel(QString::number(i + 1), button), QStringLiteral("ChoiceKey%1").arg(i + 1),
                          {8, 4, 60, 22});
        key->setProperty("key", true);
        key->setFont(boldFont(15));
        // The number lies over the button's corner; mouse events pass through it to the button
        // beneath.
        key->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A click and the number key both end in answer() with the same place, captured by value
        // for each button.
        connect(button, &QPushButton::clicked, this, m_errors.guard([this, i] { answer(i); }));
        m_choices[i] = button;
        m_keys[i] = key;
        // Qt's digit key codes are consecutive, so places 0 to 3 get the keys 1 to 4.
        m_choiceKeys[i] = new QShortcut(QKeySequence(Qt::Key_1 + int(i)), this);
        m_choiceKeys[i]->setContext(Qt::WidgetWithChildrenShortcut);
        connect(m_choiceKeys[i], &QShortcut::activated, this, m_errors.guard([this, i] { answer(i); }));
    }

    m_feedback = place(new QLabel(this), QStringLiteral("Feedback"), {24, 352, 640, 84});
    m_feedback->setFont(boldFont(17));
    m_feedback->setWordWrap(true);
    m_feedback->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_next = place(new QPushButton(tr("Next (Enter)"), this), QStringLiteral("Next"), {24, 444, 160, 36});
    m_next->setFont(boldFont(15));

    // Space hears the question again even where a choice has focus: during
    // a round the keys belong to the drill.
    m_replayKey = new QShortcut(QKeySequence(Qt::Key_Space), this);
    // Qt tells the main Return key from the keypad's Enter, so each needs a shortcut of its own.
    m_nextKey = new QShortcut(QKeySequence(Qt::Key_Return), this);
    m_nextKeypad = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    // With this context the keys work only while the page or one of its controls has focus, so
    // they are not taken from other parts of the window.
    for (QShortcut* key : {m_replayKey, m_nextKey, m_nextKeypad})
        key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_replayKey, &QShortcut::activated, this, m_errors.guard([this] { replay(); }));
    // Enter starts a round only when none is running. During a round it goes to next(), which does
    // nothing until the question is answered.
    const auto onEnter = m_errors.guard([this] {
        if (m_session.active())
            next();
        else
            startRound();
    });
    connect(m_nextKey, &QShortcut::activated, this, onEnter);
    connect(m_nextKeypad, &QShortcut::activated, this, onEnter);

    connect(m_start, &QPushButton::clicked, this, m_errors.guard([this] { startRound(); }));
    connect(m_replay, &QPushButton::clicked, this, m_errors.guard([this] { replay(); }));
    connect(m_next, &QPushButton::clicked, this, m_errors.guard([this] { next(); }));
    // Toggled, not clicked: a screen reader's Toggle action picks a drill
    // without a click.
    connect(m_drills, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        // Changing the drill toggles two buttons, one off and one on; acting on the second alone
        // saves once.
        if (on)
            saveSettings();
    });
    connect(m_limit, &QComboBox::currentIndexChanged, this, [this] { saveSettings(); });

    auto* gridTitle = place(new QLabel(tr("Your letters"), this), QStringLiteral("GridTitle"), {690, 16, 200, 26});
    gridTitle->setFont(boldFont(17));
    std::vector<QString> names;
    // The names are gathered in the order of letters(), so each stands at the index of its letter.
    for (std::size_t i = 0; i < m_content.letters().size(); ++i)
        names.push_back(letterName(i));
    m_grid = new ProgressGrid(this, m_content.letters(), std::move(names));
    const QSize gridSize = m_grid->sizeHint();
    place(m_grid, QStringLiteral("ProgressGrid"), QRect(QPoint(690, 48), gridSize));
    connect(m_grid, &ProgressGrid::letterChosen, this,
            [this](std::size_t letter) { m_errors.run([&] { startRoundOn(letter); }); });
    // The legend hangs on the grid's size hint, 12 pixels below it, so it moves along when the
    // grid's size changes.
    int legendTop = 48 + gridSize.height() + 12;
    for (const Standing standing : kStandings) {
        auto* swatch = place(new QLabel(this), QStringLiteral("Swatch%1").arg(int(standing)), {690, legendTop + 3, 16, 16});
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #05504f;").arg(standingColour(standing).name()));
        auto* text = place(new QLabel(standingName(standing), this), QStringLiteral("Legend%1").arg(int(standing)),
                           {714, legendTop, 180, 22});
        text->setFont(boldFont(13));
        // Closer than the lines' own height would set them: six lines under
        // the grid fill the page's height.
        legendTop += 20;
    }
    // The dots beside each letter, told apart from the colours.
    auto* dot = place(new QLabel(QStringLiteral("\u25CF"), this), QStringLiteral("WritingSwatch"), {690, legendTop, 16, 22});
    dot->setAlignment(Qt::AlignCenter);
    dot->setStyleSheet(QStringLiteral("color: #0b3b3a;"));
    auto* written = place(new QLabel(tr("a form written right"), this), QStringLiteral("WritingLegend"),
                          {714, legendTop, 180, 22});
    written->setFont(boldFont(13));

    // Even an empty skin installs the page's own rules, which the marks on the choices depend on.
    setSkin({});
    // Each right answer starts the timer anew; a repeating one would go on calling next().
    m_advance.setSingleShot(true);
    connect(&m_advance, &QTimer::timeout, this, m_errors.guard([this] { next(); }));
    m_sequenceWatch.setInterval(kSequencePollMs);
    connect(&m_sequenceWatch, &QTimer::timeout, this, m_errors.guard([this] { playNextOfSequence(); }));

    showQuestion();
    refreshGrid();
}

PracticePage::~PracticePage() = default;

void PracticePage::setSkin(const QString& skin)
{
    // One sheet for the page, read once: a copy on each control was read and
    // kept for each of them, about a megabyte in all. A sheet on the page
    // gives the page its palette from the sheet's rules, so its teal, taken
    // from the palette it has now, is one of them. The grid and the swatches
    // keep sheets of their own, nearer to their controls, which Qt prefers
    // to the page's wherever the two differ.
    const QString page = QStringLiteral("lesson--PracticePage { background: %1; }\n")
                             .arg(palette().color(QPalette::Window).name());
    // The order matters: where rules are equally specific the later one wins, so the choice rules
    // prevail over the skin, and the skin over the page's background. In a selector Qt writes a
    // class's namespace with "--" for "::".
    setStyleSheet(page + skin + QString::fromLatin1(kChoiceStyle));
}

QString PracticePage::letterName(std::size_t letter) const
{
    const LessonLetter& l = m_content.letters().at(letter);
    // A letter without a Hungarian name falls back to its Latin one.
    return QString::fromStdString(m_hungarianNames && !l.hungarian.empty() ? l.hungarian : l.latin);
}

Drill PracticePage::drill() const
{
    return m_wordDrill->isChecked() ? Drill::Words : Drill::Letters;
}

std::size_t PracticePage::letterLimit() const
{
    // The limit counts letters, not indexes: entry 0 means the first letter alone. With no entry
    // selected the index is -1 and the limit 0.
    return std::size_t(m_limit->currentIndex() + 1);
}

void PracticePage::saveSettings() const
{
    QSettings settings;
    // The constructor takes "words" for the word drill and any other text for the letter drill, so
    // this word must match the one it compares with.
    settings.setValue(kDrillKey, drill() == Drill::Words ? QStringLiteral("words") : QStringLiteral("letters"));
    settings.setValue(kLimitKey, int(letterLimit()));
}

void PracticePage::startRound()
{
    const Drill chosen = drill();
    const auto items = itemsUpTo(m_content, chosen, letterLimit());
    // The same items serve as questions and as the pool for choices, so the wrong answers too come
    // first from the letters being practised.
    start(chosen, items, items);
}

void PracticePage::startRoundOn(std::size_t letter)
{
    // If the word drill was chosen, this toggles the buttons and so saves the letter drill as the
    // learner's choice.
    m_letterDrill->setChecked(true);
    const auto items = letterAndAlikes(m_content, letter);
    auto choices = itemsUpTo(m_content, Drill::Letters, letterLimit());
    // The letter picked on the grid may lie beyond the limit, so it and its look- or sound-alikes
    // join the pool. One within the limit then stands in the list twice.
    choices.insert(choices.end(), items.begin(), items.end());
    start(Drill::Letters, items, choices);
}

void PracticePage::start(Drill drill, const std::vector<std::size_t>& questions, std::vector<std::size_t> choices)
{
    // Whatever the last round left pending is stopped first; otherwise its timer could move the
    // new round on, or its recordings sound over the new question.
    m_advance.stop();
    m_sequenceWatch.stop();
    m_sequence.clear();
    m_session.start(drill, questions, std::move(choices), today());
    showQuestion();
    // The focus comes after showQuestion(), which enables the buttons: a disabled control cannot
    // take it. Without an active session showQuestion() has already turned to the start button.
    if (m_session.active())
        takeFocus(m_choices[0]);
}

// Brings all controls in line with the session, either idle or at a question, and in the second
// case plays the recording. It can follow any earlier state, so each branch also undoes the marks
// and texts of the one before.
void PracticePage::showQuestion()
{
    const bool active = m_session.active();
    for (QShortcut* key : m_choiceKeys)
        key->setEnabled(active);
    m_replayKey->setEnabled(active);
    m_replay->setEnabled(active);
    setWaiting(false);
    m_feedback->clear();
    if (!active) {
        m_progress->clear();
        m_instruction->setText(tr("Press Start: %n questions on the letters up to the one chosen.", nullptr,
                                  int(kRoundLength)));
        for (std::size_t i = 0; i < kChoiceCount; ++i) {
            m_choices[i]->setText({});
            m_choices[i]->setEnabled(false);
            // An invalid QVariant removes the property, so neither mark rule matches any more.
            m_choices[i]->setProperty("mark", QVariant());
            m_choices[i]->setAccessibleName(tr("Choice %1").arg(i + 1));
            // Qt does not apply a style sheet again when a property changes; the polish makes it
            // look the rules up anew.
            m_choices[i]->style()->polish(m_choices[i]);
        }
        takeFocus(m_start);
        return;
    }
    const Question& question = m_session.question();
    const bool letters = question.drill == Drill::Letters;
    m_instruction->setText(letters ? tr("Which letter do you hear? Press 1 to 4, or click it.")
                                   : tr("Which word do you hear? Press 1 to 4, or click it."));
    m_progress->setText(tr("Question %1 of %2").arg(m_session.round().number()).arg(m_session.round().length()));
    const auto& items = m_content.items(question.drill);
    for (std::size_t i = 0; i < kChoiceCount; ++i) {
        QPushButton* button = m_choices[i];
        // A question can have fewer than four choices; the places left over are blanked and
        // disabled.
        const bool offered = i < question.choices.size();
        button->setEnabled(offered);
        button->setProperty("mark", QVariant());
        // Takes away the tick or cross that markChoices() added to the number.
        m_keys[i]->setText(QString::number(i + 1));
        if (!offered) {
            button->setText({});
            button->style()->polish(button);
            continue;
        }
        const PracticeItem& item = items[question.choices[i]];
        const QString written = QString::fromStdString(writtenChoice(m_content, question, i));
        // A letter keeps 80 pixels. A word starts at 36 and loses 2 at a time until it is at most
        // 132 pixels wide, which leaves 16 of the button's width free, or until it is down to 16
        // pixels.
        QFont font = arabicFont(letters ? kLetterPixels : kWordPixels);
        // A long word shrinks until it fits its button.
        while (!letters && font.pixelSize() > 16
               && QFontMetrics(font).horizontalAdvance(written) > kChoiceWidth - 16)
            font.setPixelSize(font.pixelSize() - 2);
        button->setFont(font);
        button->setText(written);
        // A screen reader gets a letter's name instead of its bare shape; a word is given as
        // written.
        button->setAccessibleName(tr("Choice %1: %2").arg(i + 1).arg(letters ? letterName(item.letter) : written));
        button->style()->polish(button);
    }
    // The answer time runs from here. replay() does not restart it, so listening again counts
    // towards the time.
    m_asked.start();
    play(m_session.recording());
}

void PracticePage::answer(std::size_t place)
{
    // The session decides whether the answer counts; without feedback from it the page stays as it
    // is.
    if (const auto feedback = m_session.answer(place, std::chrono::milliseconds(m_asked.elapsed()), today()))
        markChoices(*feedback);
}

void PracticePage::markChoices(const Feedback& feedback)
{
    // The session stays on the answered question until its next() is called, so the question and
    // its choices can still be read here.
    const Question& question = m_session.question();
    const auto& items = m_content.items(question.drill);
    const bool letters = question.drill == Drill::Letters;
    m_choices[feedback.rightPlace]->setProperty("mark", QStringLiteral("right"));
    // The sign repeats what the colour says, so the mark can be read without telling the colours
    // apart.
    m_keys[feedback.rightPlace]->setText(QStringLiteral("%1 ✓").arg(feedback.rightPlace + 1));
    if (feedback.right) {
        m_feedback->setText(tr("Right!"));
        // After a right answer the timer moves on by itself; after a wrong one the page waits for
        // the learner.
        m_advance.start(kRightPauseMs);
    } else {
        m_choices[feedback.chosen]->setProperty("mark", QStringLiteral("wrong"));
        m_keys[feedback.chosen]->setText(QStringLiteral("%1 ✗").arg(feedback.chosen + 1));
        // feedback.chosen is a place among the buttons and goes through choices to reach an item,
        // while question.item is an item already.
        const PracticeItem& picked = items[question.choices[feedback.chosen]];
        const PracticeItem& right = items[question.item];
        const auto shown = [&](const PracticeItem& item) {
            return letters ? QStringLiteral("%1 (%2)").arg(letterName(item.letter), QString::fromStdString(item.written))
                           : QString::fromStdString(item.written);
        };
        m_feedback->setText(tr("Not this one: you picked %1; what you heard was %2. Listen to both, then press Enter.")
                                .arg(shown(picked), shown(right)));
        setWaiting(true);
        // The one picked, then the right one: the difference is heard.
        m_sequence.assign(feedback.recordings.begin(), feedback.recordings.end());
        // The watch is not running yet, so this call skips the wait and starts the first recording
        // at once. With two recordings one is left, and the watch then plays it when the first has
        // ended.
        playNextOfSequence();
        if (!m_sequence.empty())
            m_sequenceWatch.start();
    }
    for (QPushButton* button : m_choices)
        button->style()->polish(button);
    // Only the number keys go off, until showQuestion() enables them for the next question. The
    // buttons stay enabled, so the marked choices are not drawn greyed out.
    for (QShortcut* key : m_choiceKeys)
        key->setEnabled(false);
}

void PracticePage::setWaiting(bool waitingForNext)
{
    // The button is shown before it gets the focus, since takeFocus() is meant for a control on
    // screen.
    m_next->setVisible(waitingForNext);
    if (waitingForNext)
        takeFocus(m_next);
}

void PracticePage::next()
{
    // Enter, the Next button and the timer all lead here; the check keeps an early Enter from
    // skipping a question not yet answered.
    if (!m_session.active() || !m_session.answered())
        return;
    // Enter may come during the pause after a right answer; the timer is stopped so that it does
    // not call next() a second time. Recordings still queued belong to the old question and are
    // dropped.
    m_advance.stop();
    m_sequenceWatch.stop();
    m_sequence.clear();
    m_session.next();
    // The session has moved on by now, and is inactive when the question just left was the round's
    // last.
    if (m_session.active()) {
        showQuestion();
        takeFocus(m_choices[0]);
    } else {
        showSummary();
    }
}

void PracticePage::showSummary()
{
    // This comes first because it clears the feedback and sets the idle instruction, both of which
    // are replaced below. It also gives the focus to the start button.
    showQuestion();
    // The finished round is read while the session is inactive, before another start() replaces
    // it.
    const RoundResult& result = m_session.round().result();
    const Drill drilled = m_session.drill();
    QStringList missed;
    for (const std::size_t item : result.missed) {
        const PracticeItem& it = m_content.items(drilled)[item];
        missed << (drilled == Drill::Letters ? QStringLiteral("%1 %2").arg(QString::fromStdString(it.written), letterName(it.letter))
                                             : QString::fromStdString(it.written));
    }
    QString text = tr("%1 of %2 right.").arg(result.right).arg(result.asked);
    text += QLatin1Char(' ');
    text += missed.isEmpty() ? tr("Nothing missed: well done!") : tr("Missed: %1.").arg(missed.join(QStringLiteral(", ")));
    m_feedback->setText(text);
    m_instruction->setText(tr("Press Enter for another round."));
    // The grid is read anew when a round ends, not after each answer.
    refreshGrid();
}

void PracticePage::replay()
{
    // After a wrong answer this can play while the right recording is still queued; the queued one
    // then waits until the player is free.
    if (m_session.active())
        play(m_session.recording());
}

void PracticePage::play(const std::string& recording)
{
    // The folder and the name are joined as they stand, so VoiceDir must end with a separator.
    m_player.play(m_folders.VoiceDir + recording);
}

void PracticePage::playNextOfSequence()
{
    // The first of a sequence cuts off whatever plays; the next waits for it.
    if (m_sequenceWatch.isActive() && m_player.isPlaying())
        return;
    if (m_sequence.empty()) {
        m_sequenceWatch.stop();
        return;
    }
    // Copied out before pop_front(), which destroys the element.
    const std::string recording = m_sequence.front();
    m_sequence.pop_front();
    // With the last recording taken nothing is left to wait for, so the polling ends.
    if (m_sequence.empty())
        m_sequenceWatch.stop();
    play(recording);
}

void PracticePage::refreshGrid()
{
    std::vector<ItemHistory> histories;
    std::vector<WritingStanding> writing;
    // Both lists are filled in the order of the letter items, so the same index means the same
    // letter in each.
    for (const PracticeItem& letter : m_content.items(Drill::Letters)) {
        histories.push_back(m_store.history(Drill::Letters, letter.id));
        writing.push_back(writingStandingOf(letter.id, m_store));
    }
    m_grid->showHistories(histories, writing);
}

void PracticePage::hideEvent(QHideEvent* event)
{
    // Nothing of the drill sounds over another page: a right answer's next
    // question waits until the page is back.
    m_sequenceWatch.stop();
    m_sequence.clear();
    // Must be read before the stop below, after which isActive() is false and the pending move
    // would be forgotten. The queued recordings, in contrast, are dropped for good.
    m_nextOnShow = m_advance.isActive();
    m_advance.stop();
    QWidget::hideEvent(event);
}

void PracticePage::takeFocus(QWidget* control)
{
    // A page not on screen takes no focus: made ahead of time, or moving on
    // after the learner left it, it would take the keys from the page the
    // learner is typing on. Its showEvent gives the focus when it is shown.
    if (isVisible())
        control->setFocus(Qt::OtherFocusReason);
}

void PracticePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The keys reach the drill from the moment the page is on screen.
    if (!isAncestorOf(QApplication::focusWidget()))
        (m_session.active() ? static_cast<QWidget*>(m_choices[0]) : m_start)->setFocus(Qt::OtherFocusReason);
    // The flag is cleared as it is read, so a later showing does not start the timer again. The
    // pause runs its full length from now, not just what was left of it.
    if (std::exchange(m_nextOnShow, false))
        m_advance.start(kRightPauseMs);
}

}  // namespace lesson
