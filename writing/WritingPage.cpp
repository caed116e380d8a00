// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/WritingPage.h"

#include "writing/FormGlyph.h"
#include "writing/WritingPad.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lesson {

namespace {

// Leads a learner through one form of a letter: watched, traced, then written from memory. Clicks
// and the pad's finished strokes go to m_session, which holds the step and judges the strokes; the
// page then reads the session back and sets labels, buttons and pad from it. The session must
// therefore change first and showForm, showStep or showDueStart run after it. Choosing a letter or
// form goes through showForm, a stroke judged Right through showStep, and a wrong one gets
// feedback and a replay of the stroke meant.
QString text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The face the forms are drawn and measured in, at a button's size.
QFont naskh(int pixelSize)
{
    QFont font(strokeTableFont().family());
    font.setPixelSize(pixelSize);
    return font;
}

QString formCaption(LetterForm form)
{
    switch (form) {
    case LetterForm::Isolated:
        return WritingPage::tr("Alone");
    case LetterForm::Initial:
        return WritingPage::tr("At the start");
    case LetterForm::Medial:
        return WritingPage::tr("In the middle");
    case LetterForm::Final:
        return WritingPage::tr("At the end");
    }
    return {};
}

// The form with the tatweel where it joins, so that a button shows it as a
// learner sees it in a word.
QString formShown(const std::string& letter, LetterForm form)
{
    // The qualified name reaches the function declared directly in lesson; the bare name would
    // bring in this helper itself.
    return text(lesson::formShown(letter, form));
}

QString startAt(StartSide side)
{
    switch (side) {
    case StartSide::Right:
        return WritingPage::tr("Start at the right");
    case StartSide::Left:
        return WritingPage::tr("Start at the left");
    case StartSide::Top:
        return WritingPage::tr("Start at the top");
    case StartSide::Bottom:
        return WritingPage::tr("Start at the bottom");
    }
    return {};
}

// The strokes in words, for a learner who hears the page: what each is and
// where it begins, in order.
QString strokesInWords(const FormStrokes& form)
{
    QStringList strokes;
    for (const ReferenceStroke& stroke : form.strokes) {
        QString what;
        switch (stroke.kind) {
        case StrokeKind::Body:
            what = WritingPage::tr("the body");
            break;
        case StrokeKind::Dot:
            what = WritingPage::tr("a dot");
            break;
        case StrokeKind::Bar:
            what = WritingPage::tr("the bar");
            break;
        case StrokeKind::Stem:
            what = WritingPage::tr("the upright");
            break;
        }
        // A dot is a tap in its place, so no starting side is named for it.
        if (stroke.kind != StrokeKind::Dot)
            what += QStringLiteral(", ") + startAt(startSide(stroke)).toLower();
        // The number is taken before the append, so counting starts at 1. A body begun at the
        // right and then a dot come out as "Strokes in order: 1. the body, start at the right; 2.
        // a dot."
        strokes << QStringLiteral("%1. %2").arg(strokes.size() + 1).arg(what);
    }
    return WritingPage::tr("Strokes in order: %1.").arg(strokes.join(QStringLiteral("; ")));
}

QString verdictText(const StrokeResult& result, const FormStrokes& form)
{
    switch (result.verdict) {
    case StrokeVerdict::Right:
        return WritingPage::tr("Right.");
    // Both mistakes have the same remedy, so both name the side the stroke should begin at.
    // result.stroke must be a valid index into form.strokes here, as at() throws otherwise.
    case StrokeVerdict::StartElsewhere:
    case StrokeVerdict::Reversed:
        return startAt(startSide(form.strokes.at(std::size_t(result.stroke))));
    case StrokeVerdict::OffShape:
        return WritingPage::tr("Follow the curve");
    case StrokeVerdict::DotsComeLast:
        return WritingPage::tr("The dots come last");
    case StrokeVerdict::DotDue:
        return WritingPage::tr("Now the dot: a tap in its place");
    case StrokeVerdict::DotMisplaced:
        return WritingPage::tr("Put the dot in its place");
    }
    return {};
}

}  // namespace

// The session keeps a pointer to the table it is given, so it gets the member m_table and not the
// parameter, which has been moved from by then. This relies on m_table being declared before
// m_session in the header, since members are initialised in that order.
WritingPage::WritingPage(QWidget* parent, StrokeTable table, std::vector<LessonLetter> letters,
                         WritingSession::AnswerSink answers)
    : QWidget(parent), m_table(std::move(table)), m_letters(std::move(letters)),
      m_session(m_table, [] { return QDateTime::currentMSecsSinceEpoch(); }, std::move(answers)),
      m_hungarian(QLocale().language() == QLocale::Hungarian)
{
    setObjectName(QStringLiteral("WritingPage"));
    setAccessibleName(tr("Writing"));
    auto* column = new QVBoxLayout(this);
    // The top strip is left to the window's guidance line.
    column->setContentsMargins(16, 40, 16, 8);

    // The letters in the alphabet's order, read from the right as Arabic is.
    // Put away, keeping its room, while a form is written from memory: its
    // letters would show the shape asked for.
    m_strip = new QWidget(this);
    QSizePolicy keepsRoom = m_strip->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    m_strip->setSizePolicy(keepsRoom);
    auto* strip = new QHBoxLayout(m_strip);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setDirection(QBoxLayout::RightToLeft);
    strip->setSpacing(1);
    m_letterButtons = new QButtonGroup(this);
    const std::vector<std::string> taught = m_session.letters();
    for (const LessonLetter& letter : m_letters) {
        // A letter without strokes in the table gets no button, so chooseLetter must expect a
        // missing one.
        if (std::find(taught.begin(), taught.end(), letter.letter) == taught.end())
            continue;
        auto* button = new QToolButton(m_strip);
        button->setText(text(letter.letter));
        button->setFont(naskh(22));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setMinimumSize(20, 36);
        button->setAccessibleName(nameOf(letter));
        button->setObjectName(QStringLiteral("WritingLetter%1").arg(letter.number));
        // The letter's number is the button's id, by which chooseLetter finds it again.
        m_letterButtons->addButton(button, letter.number);
        strip->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, l = letter.letter] { chooseLetter(l); });
    }
    strip->addStretch();
    column->addWidget(m_strip);

    auto* formRow = new QHBoxLayout;
    m_formButtons = new QButtonGroup(this);
    // Button i stands for the i-th form in the session's list, not for a fixed LetterForm. For a
    // letter with two forms, chooseLetter shows buttons 0 and 1 and hides 2 and 3.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(this);
        button->setCheckable(true);
        button->setObjectName(QStringLiteral("WritingForm%1").arg(i + 1));
        m_formButtons->addButton(button, i);
        m_forms.push_back(button);
        formRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { chooseForm(std::size_t(i)); });
    }
    formRow->addStretch();
    column->addLayout(formRow);

    m_step = new QLabel(this);
    m_step->setObjectName(QStringLiteral("WritingStep"));
    m_step->setWordWrap(true);
    QFont bold = m_step->font();
    bold.setBold(true);
    m_step->setFont(bold);
    column->addWidget(m_step);

    auto* middle = new QHBoxLayout;
    m_pad = new WritingPad(this);
    m_pad->setObjectName(QStringLiteral("WritingPad"));
    m_pad->setAccessibleName(tr("Writing pad"));
    middle->addWidget(m_pad, 1);
    auto* buttons = new QVBoxLayout;
    // Makes one button of the side column, with its key written after the caption. A disabled
    // button does not answer its key either, so the enabling done in showStep holds for mouse and
    // keyboard alike.
    const auto button = [this, buttons](const QString& caption, const QString& name, const QKeySequence& keys,
                                        void (WritingPage::*act)()) {
        auto* b = new QPushButton(caption + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) +
                                      QStringLiteral(")"),
                                  this);
        b->setObjectName(name);
        b->setShortcut(keys);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, act);
        return b;
    };
    m_watch = button(tr("Watch again"), QStringLiteral("WritingWatch"), QKeySequence(Qt::Key_F5), &WritingPage::watchAgain);
    m_undo = button(tr("Undo"), QStringLiteral("WritingUndo"), QKeySequence::Undo, &WritingPage::undo);
    m_clear = button(tr("Clear"), QStringLiteral("WritingClear"), QKeySequence(Qt::Key_Delete), &WritingPage::clear);
    m_next = button(tr("Next form"), QStringLiteral("WritingNext"), QKeySequence(Qt::CTRL | Qt::Key_Return),
                    &WritingPage::nextForm);
    buttons->addStretch();
    middle->addLayout(buttons);
    column->addLayout(middle, 1);

    m_feedback = new QLabel(this);
    m_feedback->setObjectName(QStringLiteral("WritingFeedback"));
    m_feedback->setMinimumHeight(28);
    column->addWidget(m_feedback);

    connect(m_pad, &WritingPad::strokeDrawn, this, &WritingPage::strokeDrawn);
    // The pad also animates the correction of a wrong stroke. The step is then Trace or FromMemory
    // and must stay so; only the end of a real watching moves on to tracing.
    connect(m_pad, &WritingPad::animationFinished, this, [this] {
        if (m_session.step() == WritingStep::Watch)
            m_session.startTracing();
        showStep();
    });

    // This comes last because showForm and showStep use the pad, the labels and the buttons made
    // above. The page is not visible yet, so the animation waits for showEvent.
    if (!taught.empty())
        chooseLetter(taught.front());
}

WritingPage::~WritingPage() = default;

void WritingPage::setSkin(const QString& skin)
{
    // The letter chosen and the form chosen in the lesson's blue; focus in
    // the gold every page shows it in.
    // A page with a style sheet paints its own background: the teal every
    // page is painted.
    setAttribute(Qt::WA_StyledBackground);
    // The page's rules follow the skin's, so they win where both match a control equally closely.
    setStyleSheet(skin + QStringLiteral(R"(
#WritingPage { background: #0c7f7b; }
QToolButton { background: #fffdf6; color: #0b3b3a; border: 1px solid #05504f; border-radius: 4px; }
QToolButton:hover { background: #f1faf8; }
QToolButton:checked, QPushButton:checked { background: #dde7fb; border: 2px solid #154cc9; }
QToolButton:focus, QPushButton:focus { border: 3px solid #f5c542; }
QPushButton { padding: 3px 10px; }
QLabel { color: #fffdf6; }
)"));
    keepMinimumSize();
}

// True while strokes of an unfinished form would be lost by turning to another letter. A form at
// Done no longer holds the page.
bool WritingPage::midForm() const
{
    const FormWriting* writing = m_session.writing();
    return writing && !writing->done().empty() && m_session.step() != WritingStep::Done;
}

// Only remembered here; the next showEvent uses it and then forgets it, even if the learner was in
// the middle of a form and the page stayed where it was.
void WritingPage::followLetter(const std::string& letter)
{
    m_followed = letter;
}

void WritingPage::keepMinimumSize()
{
    // The page shrinks to the smallest screens (1024 x 768 at 150 % leaves
    // 682 pixels) and no further: the sheet scrolls below this. Measured
    // once the skin has been matched to the controls, which it enlarges.
    ensurePolished();
    setMinimumSize(layout()->totalMinimumSize());
}

void WritingPage::showEvent(QShowEvent* event)
{
    keepMinimumSize();
    QWidget::showEvent(event);
    // A page already on the followed letter is left alone, since choosing it again would start its
    // first form over. chooseLetter starts the animation itself, the page being visible by now.
    // The other branch serves a page made while hidden, or left during Watch, whose animation has
    // yet to run.
    if (!m_followed.empty() && m_followed != m_session.letter() && !midForm())
        chooseLetter(m_followed);
    else if (m_session.step() == WritingStep::Watch && m_session.strokes() && !m_pad->animating())
        m_pad->animate(m_session.strokes()->strokes);
    m_followed.clear();
}

void WritingPage::hideEvent(QHideEvent* event)
{
    // The session stays at its step, so a watching cut off here is written out again from the
    // beginning when the page returns.
    m_pad->stopAnimation();
    QWidget::hideEvent(event);
}

void WritingPage::chooseLetter(const std::string& letter)
{
    // The session is asked first: if it refuses the letter, the page keeps showing the one it had.
    if (!m_session.chooseLetter(letter))
        return;
    // The choice may come from the constructor or from showEvent, so the button is checked here
    // and not left to the click. setChecked does not emit clicked, so this does not call
    // chooseLetter again.
    for (const LessonLetter& l : m_letters) {
        if (l.letter == letter) {
            if (QAbstractButton* b = m_letterButtons->button(l.number))
                b->setChecked(true);
        }
    }
    for (std::size_t i = 0; i < m_forms.size(); ++i) {
        const bool has = i < m_session.forms().size();
        m_forms[i]->setVisible(has);
        // The accessible name holds the caption alone, without the shape showShapes may put in the
        // button's text.
        if (has)
            m_forms[i]->setAccessibleName(formCaption(m_session.forms()[i]));
    }
    showForm();
}

// The session ignores an index past the last form, and showForm then shows the current form again.
void WritingPage::chooseForm(std::size_t index)
{
    m_session.chooseForm(index);
    showForm();
}

void WritingPage::showForm()
{
    // There are no strokes until the session has begun a form, and nothing to show before that.
    const FormStrokes* strokes = m_session.strokes();
    if (!strokes)
        return;
    if (m_session.formIndex() < m_forms.size())
        m_forms[m_session.formIndex()]->setChecked(true);
    m_pad->setForm(formOutline(strokes->letter, strokes->form), strokes->strokes);
    m_feedback->clear();
    showStep();
    // Written out only where the learner sees it: a page made ahead, or
    // left, runs no animation.
    if (m_session.step() == WritingStep::Watch && isVisible())
        m_pad->animate(strokes->strokes);
}

QString WritingPage::nameOf(const LessonLetter& letter) const
{
    return text(m_hungarian ? letter.hungarian : letter.latin);
}

// With `shown` false the strip disappears and the buttons keep their captions only, so neither
// gives away the shape to be written from memory.
void WritingPage::showShapes(bool shown)
{
    m_strip->setVisible(shown);
    for (std::size_t i = 0; i < m_session.forms().size() && i < m_forms.size(); ++i) {
        const LetterForm form = m_session.forms()[i];
        m_forms[i]->setText(shown ? formCaption(form) + QStringLiteral("  ") + formShown(m_session.letter(), form)
                                  : formCaption(form));
    }
}

// Brings everything that depends on the step into line with the session, so it is called after the
// session has moved. A letter must have been chosen: at() throws on an empty list of forms.
void WritingPage::showStep()
{
    const WritingStep step = m_session.step();
    const LetterForm form = m_session.forms().at(m_session.formIndex());
    const QString letter = formShown(m_session.letter(), form);
    QString what;
    switch (step) {
    case WritingStep::Watch:
        what = tr("Watch how %1 is written, stroke by stroke. Then trace it.").arg(letter);
        break;
    case WritingStep::Trace:
        what = tr("Trace %1 over the grey letter. Begin at the green dot.").arg(letter);
        break;
    case WritingStep::FromMemory: {
        // Named, not shown: the shape is what the learner is asked for.
        QString name;
        for (const LessonLetter& l : m_letters) {
            if (l.letter == m_session.letter())
                name = nameOf(l);
        }
        what = tr("Now write %1 (%2) from memory, in the box.").arg(name, formCaption(form).toLower());
        break;
    }
    case WritingStep::Done:
        // The session still holds the writing from memory at Done, so mistakes() speaks of that
        // attempt and not of the tracing before it.
        what = m_session.writing() && m_session.writing()->mistakes() == 0
                   ? tr("Written right from memory: %1").arg(letter)
                   : tr("Written with some help: %1. It comes back for practice.").arg(letter);
        break;
    }
    m_step->setText(what);
    const bool fromMemory = step == WritingStep::FromMemory;
    // The strokes in words are as much the answer as the shape is.
    m_pad->setAccessibleDescription(fromMemory ? what : what + QLatin1Char(' ') + strokesInWords(*m_session.strokes()));
    // At Done the grey form stays hidden although the strip and the button shapes return, leaving
    // the learner's own ink on the pad.
    m_pad->setFormShown(step == WritingStep::Watch || step == WritingStep::Trace);
    showShapes(!fromMemory);
    m_undo->setEnabled(step == WritingStep::Trace || step == WritingStep::FromMemory);
    m_clear->setEnabled(m_undo->isEnabled());
    // With four forms, index 2 gives 3 < 4 and the button works; index 3 gives 4 < 4 and it is
    // disabled.
    m_next->setEnabled(m_session.formIndex() + 1 < m_session.forms().size());
    showDueStart();
}

void WritingPage::showDueStart()
{
    const FormWriting* writing = m_session.writing();
    // The dot belongs to tracing alone; from memory it would give part of the answer. A negative
    // due() is no index, so it clears the hint. The due stroke needs at least one point for
    // front().
    const bool hinted = m_session.step() == WritingStep::Trace && writing && writing->due() >= 0;
    m_pad->setStartHint(hinted ? std::optional(writing->form().strokes[std::size_t(writing->due())].points.front())
                               : std::nullopt);
}

// A form written from memory is begun with Placement::OwnFrame, so the table's points are not
// where the learner is writing. toLearner moves them there, on a copy, which leaves the table's
// strokes unchanged.
std::vector<ReferenceStroke> WritingPage::inLearnersFrame(const std::vector<ReferenceStroke>& strokes) const
{
    std::vector<ReferenceStroke> shown = strokes;
    if (const FormWriting* writing = m_session.writing()) {
        for (ReferenceStroke& stroke : shown) {
            for (StrokePoint& p : stroke.points)
                p = writing->toLearner(p);
        }
    }
    return shown;
}

void WritingPage::strokeDrawn(const std::vector<StrokePoint>& points)
{
    const WritingStep before = m_session.step();
    // The pad has already drawn the ink, but the session takes no strokes at Done, so the stroke
    // just fades.
    if (before == WritingStep::Done) {
        m_pad->fadeLastStroke();
        return;
    }
    const StrokeOutcome outcome = m_session.add(points);
    // Read after add, which puts a new FormWriting in place when it begins another step.
    const FormWriting* writing = m_session.writing();
    const FormStrokes& form = writing->form();
    if (outcome.result.verdict != StrokeVerdict::Right) {
        m_pad->fadeLastStroke();
        say(verdictText(outcome.result, form));
        // The stroke that was due, written out again where the learner writes.
        m_pad->animate(inLearnersFrame({form.strokes.at(std::size_t(outcome.result.stroke))}));
        // A wrong first stroke during Watch has already moved the session to Trace, so the dot is
        // set now. The rest of the page follows when the replay ends and animationFinished calls
        // showStep.
        showDueStart();
        return;
    }
    m_pad->keepLastStroke();
    say(verdictText(outcome.result, form));
    // The last stroke has been kept just above, so clearInk removes it with the others. Traced ink
    // left on the pad would show the shape now wanted from memory.
    if (outcome.finished == WritingStep::Trace) {
        m_pad->clearInk();
        say(tr("Traced right. Now from memory."));
    }
    showStep();
}

void WritingPage::say(const QString& text)
{
    m_feedback->setText(text);
    m_feedback->setAccessibleName(text);
}

void WritingPage::watchAgain()
{
    // Watching again starts the form over: a form written from memory after
    // seeing it again was not written from memory.
    const FormStrokes* strokes = m_session.strokes();
    if (!strokes)
        return;
    // The session begins a new FormWriting, so the ink of the old one has to go as well.
    m_session.watchAgain();
    m_pad->clearInk();
    m_feedback->clear();
    showStep();
    m_pad->animate(strokes->strokes);
}

void WritingPage::undo()
{
    const FormWriting* writing = m_session.writing();
    // With nothing done there is no kept stroke to take back, and session and pad must lose their
    // strokes together.
    if (!writing || writing->done().empty())
        return;
    m_session.undo();
    m_pad->dropKeptStroke();
    m_feedback->clear();
    showDueStart();
}

// The step does not change; while tracing, the dot is set again for the stroke now due.
void WritingPage::clear()
{
    m_session.clear();
    m_pad->clearInk();
    m_feedback->clear();
    showDueStart();
}

void WritingPage::nextForm()
{
    if (m_session.nextForm())
        showForm();
}

}  // namespace lesson
