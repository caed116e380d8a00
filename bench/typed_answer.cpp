// SPDX-License-Identifier: GPL-3.0-or-later
// The typed dictation, measured in the lesson window on the offscreen
// platform, each side by side with a floor doing the bare work in the same
// run, alternating:
//  - an on-screen key pressed until its letter is drawn in the answer field,
//    against a bare QLineEdit given the letter and drawn;
//  - Check until the letter-by-letter result is drawn, against a bare widget
//    drawing the same letters in the same face;
//  - resident memory after a pass of typed words over the whole list,
//    against the start of the pass.
//   bench_typed_answer
#include "DictationWindow.h"
#include "BenchMain.h"
#include "Measure.h"
#include "Rss.h"

#include "typing/ArabicKeyboard.h"
#include "typing/LetterFeedbackView.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRepeats = 101;
constexpr double kFrameMs = 1000.0 / 60;

// Whether a widget has been painted since it was last asked.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    // Runs the events until the widget has been painted; the milliseconds
    // since `start`.
    double until(Clock::time_point start)
    {
        while (!painted)
            QCoreApplication::processEvents();
        painted = false;
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    bool painted = false;
};

// The floor of the result: the letters drawn one by one in the Naskh face.
class BareLetters : public QWidget {
public:
    std::vector<QString> letters;
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont naskh(QStringLiteral("Noto Naskh Arabic"));
        naskh.setPixelSize(40);
        painter.setFont(naskh);
        qreal right = width();
        for (const QString& letter : letters) {
            painter.drawText(QRectF(right - 44, 0, 44, height()), Qt::AlignCenter, letter);
            right -= 44;
        }
    }
};

int run()
{
    bench::DictationWindow window;
    lesson::DictationPage& page = window.page();
    page.setChecksEachWord(true);
    page.setWritesOnPaper(false);
    lesson::Dictation& dictation = page.dictation();
    auto* field = page.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* keyboard = page.findChild<lesson::ArabicKeyboard*>(QStringLiteral("Keyboard1"));
    auto* check = page.findChild<QPushButton*>(QStringLiteral("Button12"));
    auto* feedback = page.findChild<lesson::LetterFeedbackView*>(QStringLiteral("Feedback1"));
    if (!field || !keyboard || !check || !feedback)
        bench::fail("the page has no typed answer's controls");
    page.Button5Click();
    bench::untilTheEntryIsOut(dictation);

    QLineEdit bareField;
    bareField.setFont(field->font());
    bareField.resize(field->size());
    bareField.show();
    BareLetters bareLetters;
    bareLetters.resize(feedback->size());
    bareLetters.show();
    PaintWatch fieldPainted(field);
    PaintWatch barePainted(&bareField);
    PaintWatch feedbackPainted(feedback);
    PaintWatch lettersPainted(&bareLetters);
    QCoreApplication::processEvents();
    fieldPainted.painted = barePainted.painted = feedbackPainted.painted = lettersPainted.painted = false;

    // A key to its letter drawn.
    std::vector<double> keyMs;
    std::vector<double> bareKeyMs;
    for (int i = 0; i < kRepeats; ++i) {
        QPushButton* key = keyboard->key(std::size_t(i) % lesson::kArabicKeys.size());
        const QString letter = key->text();
        const auto lesson = [&] {
            const auto start = Clock::now();
            QTest::mouseClick(key, Qt::LeftButton);
            keyMs.push_back(fieldPainted.until(start));
        };
        const auto bare = [&] {
            const auto start = Clock::now();
            bareField.insert(letter);
            bareKeyMs.push_back(barePainted.until(start));
        };
        i % 2 ? (lesson(), bare()) : (bare(), lesson());
        if (field->text().size() > 12) {
            field->clear();
            bareField.clear();
            QCoreApplication::processEvents();
            fieldPainted.painted = barePainted.painted = false;
        }
    }

    // Check to the result drawn, word after word, with the resident memory
    // at the start and the end of the pass.
    std::vector<double> checkMs;
    std::vector<double> bareCheckMs;
    const std::size_t words = dictation.list().count();
    long startKiB = 0;
    long firstPassKiB = 0;
    // Two passes: the first also fills what is made once (font caches, the
    // store's pages); the second shows whether a pass keeps anything.
    for (std::size_t w = 0; w < 2 * words; ++w) {
        if (w == 1)
            startKiB = bench::residentKiB();
        if (w == words) {
            window.form.answers().waitUntilDone();
            QCoreApplication::processEvents();
            firstPassKiB = bench::residentKiB();
            dictation.startAgain();
            bench::untilTheEntryIsOut(dictation);
        }
        field->setText(QStringLiteral("بات"));
        const auto lesson = [&] {
            const auto start = Clock::now();
            QTest::mouseClick(check, Qt::LeftButton);
            checkMs.push_back(feedbackPainted.until(start));
        };
        const auto bare = [&] {
            const auto start = Clock::now();
            bareLetters.letters.clear();
            for (const lesson::LetterResult& letter : feedback->check().letters)
                bareLetters.letters.push_back(QString::fromStdString(letter.typed.empty() ? letter.expected : letter.typed));
            bareLetters.update();
            bareCheckMs.push_back(lettersPainted.until(start));
        };
        lesson();
        bare();
        if (dictation.stage() != lesson::CheckStage::Checked)
            bench::fail("Check did not check the word");
        dictation.next();
        bench::untilTheEntryIsOut(dictation);
        QCoreApplication::processEvents();
        feedbackPainted.painted = false;
    }
    window.form.answers().waitUntilDone();
    QCoreApplication::processEvents();
    const long endKiB = bench::residentKiB();

    const double key = bench::median(keyMs);
    const double bareKey = bench::median(bareKeyMs);
    const double checked = bench::median(checkMs);
    const double bareCheck = bench::median(bareCheckMs);
    std::printf("typed answer (%d keys, %zu words, each side alternating)\n", kRepeats, words);
    std::printf("  key -> letter drawn       : %7.3f ms median (%.3f frames; target within one frame: %s)\n", key,
                key / kFrameMs, key <= kFrameMs ? "met" : "MISSED");
    std::printf("  bare QLineEdit insert     : %7.3f ms median\n", bareKey);
    std::printf("  ratio key/bare            : %7.2f\n", key / bareKey);
    std::printf("  Check -> result drawn     : %7.3f ms median (%.3f frames; target within one frame: %s)\n",
                checked, checked / kFrameMs, checked <= kFrameMs ? "met" : "MISSED");
    std::printf("  bare letters drawn        : %7.3f ms median\n", bareCheck);
    std::printf("  ratio check/bare          : %7.2f\n", checked / bareCheck);
    std::printf("  resident memory, pass 1   : %7.1f MiB at word 2, %7.1f MiB after word %zu (%+.1f MiB)\n",
                bench::mib(startKiB), bench::mib(firstPassKiB), words, bench::mib(firstPassKiB - startKiB));
    std::printf("  resident memory, pass 2   : %7.1f MiB after word %zu (%+.1f MiB over pass 2)\n",
                bench::mib(endKiB), words, bench::mib(endKiB - firstPassKiB));
    return window.reported ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    return bench::windowBenchMain(argc, argv, run);
}
