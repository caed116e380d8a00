// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's results as a teacher reads them: the report's sums, the
// dictation's and the practice's, and `Project1 --progress` run as a teacher
// runs it, with no window system.
#include "TempDir.h"
#include "app/ProgramName.h"
#include "base/ArabicLetters.h"
#include "progress/AnswerLog.h"
#include "progress/AnswerStore.h"
#include "progress/ProgressReport.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lesson {
namespace {

using testing::TempDir;

// Times are milliseconds since the Unix epoch. The tests add 60'000 for a minute and 86'400'000
// for a day, so the expected clock times can be read off the offsets.
constexpr std::int64_t kNoon = 1'800'000'000'000;  // 2027-01-15 08:00 UTC
// Sixteen hours after kNoon, 57'600'000 ms, so a box due at this moment already shows the next
// day's date in UTC.
constexpr std::int64_t kNextMidnight = 1'800'057'600'000;  // 2027-01-16 00:00 UTC

// The expected letters stand in the order the word first uses them, not in alphabetical order: the
// first case gives alif, seen, dal, though dal comes before seen in the alphabet.
TEST(ProgressReport, LettersOfAWordAsTheAlphabetListsThem)
{
    const struct {
        const char* written;
        std::u32string letters;
    } cases[] = {
        {"أَسَدْ", U"\u0627\u0633\u062F"},          // hamza carrier as alif, vowel signs left out
        {"بَابٌ", U"\u0628\u0627"},                 // each letter once
        {"مَدْرَسَةٌ", U"\u0645\u062F\u0631\u0633\u0647"},  // ta marbuta as ha
        {"إِلَى", U"\u0627\u0644\u064A"},           // alif below, alif maqsura as ya
        {"a1.mp3 ـ", U""},                            // no Arabic letter, tatweel is none
        {"", U""},
        // Broken UTF-8 (a list saved in a Latin-1 editor): the stray bytes
        // are no letter, and the letters around them still count.
        {"\xff\xe9" "بَاب" "\xc3", U"\u0628\u0627"},
        {"\xd8" "سَد", U"\u0633\u062F"},              // a letter cut in half is none
    };
    for (const auto& c : cases) {
        // The result is copied into a u32string through its iterators, so the check covers both
        // which letters come back and their order.
        const auto letters = lettersOf(c.written);
        EXPECT_EQ(std::u32string(letters.begin(), letters.end()), c.letters) << c.written;
    }
}

// One report is fed dictation answers, drill answers and boxes together, and then each of its
// three tables is checked for taking only its own share.
TEST(ProgressReport, SumsTheDictationPerWordAndLetterAndThePracticePerItem)
{
    ProgressReport report;
    // The same word is answered right and then wrong, so attempts and right must come apart: 2 and
    // 1.
    report.add(Answer{kNoon, activity::dictation, "a1.mp3", "أَسَدْ", true, 1000});
    report.add(Answer{kNoon + 60'000, activity::dictation, "a1.mp3", "أَسَدْ", false, 1000});
    // Added last of the dictation answers but given between the two above, so a last-seen time
    // copied from the latest addition would differ from the latest time.
    report.add(Answer{kNoon + 30'000, activity::dictation, "b1.mp3", "بَاب", true, 1000});
    // The word drill on a recording the dictation also asks, answered before
    // the letter drill.
    report.add(Answer{kNoon + 90'000, activity::wordPractice, "b1.mp3", "بَاب", false, 500});
    report.add(Answer{kNoon + 100'000, activity::letterPractice, "ب", "ب", true, 500});
    report.add(Answer{kNoon + 110'000, activity::letterPractice, "ب", "ب", false, 500});
    // The box is looked up by drill and item together. This one matches the letter drill's row and
    // is due one day after kNoon.
    report.addBox(activity::letterPractice, "ب", LeitnerBox{1, kNoon + 86'400'000});
    // The same key in another drill's boxes is not this row's box.
    report.addBox(activity::letterPractice, "b1.mp3", LeitnerBox{5, kNoon});

    const auto words = report.words();
    ASSERT_EQ(words.size(), 2u) << "a practice answer is no dictation word";
    EXPECT_EQ(words[0].item, "a1.mp3");
    EXPECT_EQ(words[0].attempts, 2);
    EXPECT_EQ(words[0].right, 1);
    // The wrong answer counts as seen too: it is the later of the two, one minute after kNoon.
    EXPECT_EQ(words[0].lastSeen, kNoon + 60'000);
    EXPECT_EQ(words[1].item, "b1.mp3");
    EXPECT_EQ(words[1].attempts, 1);

    const auto letters = report.letters();
    // ا ب د س, in the alphabet's order, from the dictation's words.
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[0].written, "ا");
    // Alif is in both words: two answers for a1.mp3 and one for b1.mp3 make 3 attempts, of which 1
    // + 1 were right.
    EXPECT_EQ(letters[0].attempts, 3);
    EXPECT_EQ(letters[0].right, 2);
    // The b1.mp3 answer was added later but given at 30 seconds, so the time stays at the a1.mp3
    // answer's 60 seconds.
    EXPECT_EQ(letters[0].lastSeen, kNoon + 60'000);
    EXPECT_EQ(letters[1].written, "ب");
    // The word has ب at both ends, yet one answer adds one attempt for the letter. The drill
    // answers on ب are left out as well.
    EXPECT_EQ(letters[1].attempts, 1);
    EXPECT_EQ(letters[1].right, 1);
    EXPECT_EQ(letters[1].lastSeen, kNoon + 30'000);

    const auto practice = report.practice();
    ASSERT_EQ(practice.size(), 2u);
    // The letter drill comes first although the word drill was answered ten seconds before it, so
    // the rows do not follow the time of the answers.
    EXPECT_EQ(practice[0].activity, activity::letterPractice);
    EXPECT_EQ(practice[0].item, "ب");
    EXPECT_EQ(practice[0].attempts, 2);
    EXPECT_EQ(practice[0].right, 1);
    EXPECT_EQ(practice[0].lastSeen, kNoon + 110'000);
    // A fatal check, because the next lines look inside the optional box.
    ASSERT_TRUE(practice[0].box);
    EXPECT_EQ(practice[0].box->box, 1);
    EXPECT_EQ(practice[0].box->due, kNoon + 86'400'000);
    EXPECT_EQ(practice[1].activity, activity::wordPractice);
    EXPECT_EQ(practice[1].item, "b1.mp3");
    EXPECT_EQ(practice[1].written, "بَاب");
    EXPECT_EQ(practice[1].attempts, 1);
    EXPECT_EQ(practice[1].right, 0);
    // The only box stored under b1.mp3 belongs to the letter drill, so the word drill's row must
    // stay without one.
    EXPECT_FALSE(practice[1].box);

    // Practice alone is a report, not "no answers".
    ProgressReport practiceOnly;
    practiceOnly.add(Answer{kNoon, activity::letterPractice, "ب", "ب", true, 500});
    std::ostringstream text;
    practiceOnly.writeText(text);
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the Practice heading and has no empty Words or Letters section before it.
    EXPECT_EQ(text.str().rfind("Practice\n", 0), 0u) << text.str();
}

// Each line as its words.
std::vector<std::vector<std::string>> linesOf(const std::string& text)
{
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Splitting at white space drops the padding between columns, so the tests compare content
        // and not widths. A heading of two words, such as "Last seen", becomes two entries.
        std::istringstream words(line);
        // The entry is added before any word is read, so a blank line stays in the result as an
        // empty vector. The tests rely on that to see the gaps between sections.
        lines.emplace_back();
        for (std::string word; words >> word;)
            lines.back().push_back(word);
    }
    return lines;
}

// Builds a dictation answer that was typed. It counts as right exactly when no confusions are
// passed, so a test cannot give a wrong answer without naming at least one.
Answer typedAnswer(const char* item, const char* written, std::int64_t at, const char* typed,
                   std::vector<LetterConfusion> confusions)
{
    // confusions.empty() has to be read here, before the list is moved into the answer below.
    Answer answer{at, activity::dictation, item, written, confusions.empty(), 1500};
    answer.typed = typed;
    answer.confusions = std::move(confusions);
    return answer;
}

// Mixes typed answers with ones marked on paper, and adds some out of time order, to show which
// numbers each kind of answer feeds.
TEST(ProgressReport, CountsTheTypedAnswersPerWordAndRanksTheLettersTypedWrong)
{
    ProgressReport report;
    report.add(typedAnswer("a1.mp3", "أَسَدْ", kNoon + 60'000, "اثد", {{"س", "ث"}}));
    // Given before the one above, stored after it: the latest typed counts.
    report.add(typedAnswer("a1.mp3", "أَسَدْ", kNoon, "اث", {{"س", "ث"}, {"د", ""}}));
    // An answer with no typed text raises the word's attempts to 3 but leaves its typed count at
    // 2, and it does not replace the last typed text even though it is later.
    report.add(Answer{kNoon + 120'000, activity::dictation, "a1.mp3", "أَسَدْ", true, 900});  // on paper
    report.add(typedAnswer("b1.mp3", "بَاب", kNoon + 180'000, "باب", {}));
    // An empty heard side means a letter was typed that the word does not have; an empty typed
    // side, as with د above, means a letter was left out.
    report.add(typedAnswer("b1.mp3", "بَاب", kNoon + 240'000, "بابه", {{"", "ه"}}));
    report.add(typedAnswer("c1.mp3", "سِين", kNoon + 300'000, "ثين", {{"س", "ث"}}));
    report.add(Answer{kNoon + 360'000, activity::dictation, "d1.mp3", "دُب", false, 900});

    const auto words = report.words();
    // Fatal, because the loop below uses the row number as an index into the four expected
    // entries.
    ASSERT_EQ(words.size(), 4u);
    const struct {
        std::int64_t attempts, typed, typedRight;
        const char* lastTyped;
    } expected[] = {{3, 2, 0, "اثد"}, {2, 2, 1, "بابه"}, {1, 1, 0, "ثين"}, {1, 0, 0, ""}};
    // For a1.mp3 the last typed text is the one given at one minute, although the answer given at
    // kNoon was added after it.
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].attempts, expected[i].attempts) << words[i].item;
        EXPECT_EQ(words[i].typed, expected[i].typed) << words[i].item;
        EXPECT_EQ(words[i].typedRight, expected[i].typedRight) << words[i].item;
        EXPECT_EQ(words[i].lastTyped, expected[i].lastTyped) << words[i].item;
    }

    // Most frequent first; as frequent, in the order first made.
    const auto confusions = report.confusions(ProgressReport::kShownConfusions);
    ASSERT_EQ(confusions.size(), 3u);
    EXPECT_EQ(confusions[0].heard, "س");
    EXPECT_EQ(confusions[0].typed, "ث");
    // Twice on a1.mp3 and once on c1.mp3: the same confusion is summed across words.
    EXPECT_EQ(confusions[0].times, 3);
    // This pair and the next were each made once, so the tie is settled by which came first: kNoon
    // against four minutes later.
    EXPECT_EQ(confusions[1].heard, "د");
    EXPECT_EQ(confusions[1].typed, "");
    EXPECT_EQ(confusions[2].heard, "");
    EXPECT_EQ(confusions[2].typed, "ه");
    // The argument is an upper limit on the rows returned, with the most frequent kept.
    EXPECT_EQ(report.confusions(1).size(), 1u);

    std::ostringstream text;
    report.writeText(text);
    const std::string out = text.str();
    // The line breaks on both sides make this match a whole line, so "Letters" alone is not
    // mistaken for "Letters typed wrong".
    const auto typedAt = out.find("\nTyped answers\n");
    const auto wrongAt = out.find("\nLetters typed wrong\n");
    ASSERT_NE(typedAt, std::string::npos) << out;
    ASSERT_NE(wrongAt, std::string::npos) << out;
    // If the Letters heading were absent, find would return npos, the largest value, and this
    // check would fail as it should.
    EXPECT_LT(out.find("\nLetters\n"), typedAt);
    EXPECT_LT(typedAt, wrongAt);
    // The search starts at the typed section because d1.mp3 does appear further up, among the
    // dictated words.
    EXPECT_EQ(out.find("d1.mp3", typedAt), std::string::npos) << "a word never typed has no typed row";
}

TEST(ProgressReport, ListsOnlyTheMostFrequentConfusions)
{
    // Twelve different confusions, the last one made most often.
    const std::u32string heard = U"\u0628\u062A\u062B\u062C\u062D\u062E\u062F\u0630\u0631\u0632\u0633\u0634";
    ProgressReport report;
    for (std::size_t i = 0; i < heard.size(); ++i)
        report.add(typedAnswer("a1.mp3", "x", kNoon + std::int64_t(i), "", {{utf8Of(heard[i]), ""}}));
    // The last letter is left out a second time, which must lift it from twelfth place to first.
    report.add(typedAnswer("a1.mp3", "x", kNoon + 100, "", {{utf8Of(heard.back()), ""}}));
    std::ostringstream text;
    report.writeText(text);
    const auto lines = linesOf(text.str());
    // Compares whole lines split into words, so the heading is found only where it stands alone on
    // its line.
    const auto heading = std::find(lines.begin(), lines.end(), std::vector<std::string>{"Letters", "typed", "wrong"});
    ASSERT_NE(heading, lines.end()) << text.str();
    // The heading, the columns' heading, then the rows.
    ASSERT_EQ(lines.end() - heading, 2 + std::ptrdiff_t(ProgressReport::kShownConfusions)) << text.str();
    // An empty side is printed as a dash; without it the row would split into two words and the
    // columns could not be told apart.
    EXPECT_EQ(heading[2], (std::vector<std::string>{utf8Of(heard.back()), "-", "2"}));
    // The other eleven confusions were each made once, so the earliest of them follows.
    EXPECT_EQ(heading[3], (std::vector<std::string>{utf8Of(heard[0]), "-", "1"}));
}

struct CommandRun {
    // The code the program returned, not QProcess's own exit status, which run() checks
    // separately. It stays -1 until a run fills it in.
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// Each test writes answers to the store in this process, then starts the real program as a child
// and reads what it prints. Both sides must therefore arrive at the same file.
class ProgressCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the path is asked for, so that the tests work below the temporary directory
        // and not in the user's own data. run() hands the child the same value.
        qputenv("XDG_DATA_HOME", (dir.path() / "data").string().c_str());
        nameTheProgram();
        path = AnswerLog::standardPath();
    }

    CommandRun run(const QStringList& arguments, const QString& locale = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these the child finds no display and inherits no choice of Qt platform, so a
        // report that needed a window would fail here even on a desktop.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((dir.path() / "data").string()));
        // The expected times are written in UTC; in another zone the clock times, and near
        // midnight the dates, would differ.
        environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        // With no locale given the child keeps the one the tests run under. LC_ALL is set along
        // with LANG because it overrides LANG when both are present.
        if (!locale.isEmpty()) {
            environment.insert(QStringLiteral("LANG"), locale);
            environment.insert(QStringLiteral("LC_ALL"), locale);
        }
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PROJECT1), arguments);
        // The checks here are non-fatal because gtest's fatal ones can only be used in functions
        // that return void.
        EXPECT_TRUE(process.waitForFinished(60000));
        // An exit code means something only after a normal exit, so a crash is reported on its
        // own.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // Reads the store unchanged, for comparing it before and after a run. A file that cannot be
    // opened gives an empty string.
    std::string fileBytes() const
    {
        std::ifstream in(path.toStdString(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    TempDir dir;
    QString path;
};

TEST_F(ProgressCommand, PrintsTheResultsAsTextAndAsCsv)
{
    // Run before anything has been stored: an empty report is a success with exit code 0, not an
    // error.
    const CommandRun empty = run({QStringLiteral("--progress")});
    EXPECT_EQ(empty.exitStatus, 0);
    EXPECT_EQ(empty.out, "No answers stored yet.\n");
    EXPECT_FALSE(QFile::exists(path)) << "a report must not make a store";

    {
        // The inner scope closes the store before the child process opens the same file.
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        store.record(Answer{kNoon, "dictation", "a1.mp3", "أَسَد", true, 1000});
        store.record(Answer{kNoon + 60'000, "dictation", "a1.mp3", "أَسَد", false, 1000});
        store.record(Answer{kNoon + 120'000, "dictation", "x,y.mp3", "سِين", true, 1000});
        // The box passed along is the item's box after this answer. The next answer on ب passes
        // box 2, and the report must show that one, not box 1.
        store.record(Answer{kNoon + 180'000, activity::letterPractice, "ب", "ب", false, 700},
                     LeitnerBox{1, kNoon});
        store.record(Answer{kNoon + 240'000, activity::letterPractice, "ب", "ب", true, 700},
                     LeitnerBox{2, kNextMidnight});
        store.record(Answer{kNoon + 300'000, activity::wordPractice, "b2.mp3", "بَاب", true, 700},
                     LeitnerBox{2, kNextMidnight + 86'400'000});
    }
    const CommandRun csv = run({QStringLiteral("--progress"), QStringLiteral("--csv")});
    EXPECT_EQ(csv.exitStatus, 0) << csv.err;
    // The name with a comma is quoted so that it stays one field. Dictation rows leave box and due
    // empty, and letter rows leave the item empty. Letter س is in both words, so it has 2 + 1
    // attempts, 1 + 1 right, and the later word's time.
    EXPECT_EQ(csv.out,
              "kind,item,written,attempts,right,last_seen,box,due\n"
              "word,a1.mp3,أَسَد,2,1,2027-01-15 08:01,,\n"
              "word,\"x,y.mp3\",سِين,1,1,2027-01-15 08:02,,\n"
              "letter,,ا,2,1,2027-01-15 08:01,,\n"
              "letter,,د,2,1,2027-01-15 08:01,,\n"
              "letter,,س,3,2,2027-01-15 08:02,,\n"
              "letter,,ن,1,1,2027-01-15 08:02,,\n"
              "letter,,ي,1,1,2027-01-15 08:02,,\n"
              "practice-letters,ب,ب,2,1,2027-01-15 08:04,2,2027-01-16\n"
              "practice-words,b2.mp3,بَاب,1,1,2027-01-15 08:05,2,2027-01-17\n");

    const CommandRun text = run({QStringLiteral("--progress")});
    EXPECT_EQ(text.exitStatus, 0) << text.err;
    EXPECT_EQ(text.out.rfind("Words\n", 0), 0u) << text.out;
    const auto lines = linesOf(text.out);
    const std::vector<std::vector<std::string>> expected{
        {"Words"},
        {"Word", "Written", "Attempts", "Right", "Last", "seen"},
        {"a1.mp3", "أَسَد", "2", "1", "2027-01-15", "08:01"},
        {"x,y.mp3", "سِين", "1", "1", "2027-01-15", "08:02"},
        {},
        {"Letters"},
        {"Letter", "Attempts", "Right", "Last", "seen"},
        {"ا", "2", "1", "2027-01-15", "08:01"},
        {"د", "2", "1", "2027-01-15", "08:01"},
        {"س", "3", "2", "2027-01-15", "08:02"},
        {"ن", "1", "1", "2027-01-15", "08:02"},
        {"ي", "1", "1", "2027-01-15", "08:02"},
        {},
        {"Practice"},
        {"Drill", "Item", "Written", "Attempts", "Right", "Box", "Due", "Last", "seen"},
        {"letters", "ب", "ب", "2", "1", "2", "2027-01-16", "2027-01-15", "08:04"},
        {"words", "b2.mp3", "بَاب", "1", "1", "2", "2027-01-17", "2027-01-15", "08:05"},
    };
    EXPECT_EQ(lines, expected) << text.out;
    // The columns line up on a terminal, where vowel signs take no room: the
    // counts start under their heading.
    const auto rawLines = QString::fromStdString(text.out).split(QLatin1Char('\n'));
    // Gives the column at which the token starts, counting characters before it but not combining
    // marks. A token that is not in the line gives -1 from indexOf, so the loop does not run and
    // the result is 0.
    const auto column = [](const QString& line, const QString& token) {
        int shown = 0;
        for (int i = 0; i < line.indexOf(token); ++i)
            shown += line[i].isMark() ? 0 : 1;
        return shown;
    };
    EXPECT_EQ(column(rawLines[2], QStringLiteral(" 2 ")) + 1, column(rawLines[1], QStringLiteral("Attempts")));
    EXPECT_EQ(column(rawLines[3], QStringLiteral(" 1 ")) + 1, column(rawLines[1], QStringLiteral("Attempts")));
}

TEST_F(ProgressCommand, ShowsTheTypedAnswersInTheInterfacesLanguage)
{
    {
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        store.record(typedAnswer("a1.mp3", "أَسَد", kNoon, "اثد", {{"س", "ث"}}));
        store.record(typedAnswer("a1.mp3", "أَسَد", kNoon + 60'000, "اسد", {}));
        store.record(typedAnswer("b1.mp3", "بَاب", kNoon + 120'000, "بات", {{"ب", "ت"}}));
        store.record(typedAnswer("c1.mp3", "سِين", kNoon + 180'000, "ثين", {{"س", "ث"}}));
    }
    // Typed and right counts with the latest typed text: a1.mp3 was first wrong, then right a
    // minute later, so it shows 2, 1 and the right spelling. The empty row is the blank line that
    // ends the section.
    const std::vector<std::vector<std::string>> rows{
        {"a1.mp3", "أَسَد", "2", "1", "اسد"},
        {"b1.mp3", "بَاب", "1", "0", "بات"},
        {"c1.mp3", "سِين", "1", "0", "ثين"},
        {},
    };
    // The confusion of س with ث was made on two different words and is summed to 2, which puts it
    // ahead of the single one.
    const std::vector<std::vector<std::string>> confusions{{"س", "ث", "2"}, {"ب", "ت", "1"}};
    const struct {
        const char* locale;
        std::vector<std::string> typedHeading, typedColumns, wrongHeading, wrongColumns;
    } languages[] = {
        {"en_US.UTF-8", {"Typed", "answers"}, {"Word", "Written", "Typed", "Right", "Last", "typed"},
         {"Letters", "typed", "wrong"}, {"Heard", "Typed", "Times"}},
        {"hu_HU.UTF-8", {"Begépelt", "válaszok"}, {"Szó", "Írásmód", "Begépelve", "Helyes", "Utoljára", "begépelve"},
         {"Rosszul", "begépelt", "betűk"}, {"Hallott", "Begépelve", "Hányszor"}},
    };
    for (const auto& language : languages) {
        const CommandRun text = run({QStringLiteral("--progress")}, QString::fromLatin1(language.locale));
        EXPECT_EQ(text.exitStatus, 0) << text.err;
        const auto lines = linesOf(text.out);
        const auto typed = std::find(lines.begin(), lines.end(), language.typedHeading);
        ASSERT_NE(typed, lines.end()) << language.locale << "\n" << text.out;
        EXPECT_EQ(typed[1], language.typedColumns) << text.out;
        // Makes sure the fixed offsets below stay inside the text: two heading lines, four rows
        // with the blank one, two more heading lines and two confusions, ten lines in all.
        ASSERT_GE(lines.end() - typed, std::ptrdiff_t(2 + rows.size() + 1 + 1 + confusions.size()));
        // The parentheses matter: they copy the range between the two iterators, while braces
        // would make a vector holding the iterators themselves.
        EXPECT_EQ(std::vector(typed + 2, typed + 2 + std::ptrdiff_t(rows.size())), rows) << text.out;
        const auto wrong = typed + 2 + std::ptrdiff_t(rows.size());
        EXPECT_EQ(wrong[0], language.wrongHeading) << text.out;
        EXPECT_EQ(wrong[1], language.wrongColumns) << text.out;
        // Reading up to the end also shows that nothing is printed after this section.
        EXPECT_EQ(std::vector(wrong + 2, lines.end()), confusions) << text.out;
    }
    // The spreadsheet keeps its columns: one line per word, not per answer.
    const CommandRun csv = run({QStringLiteral("--progress"), QStringLiteral("--csv")});
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')), "kind,item,written,attempts,right,last_seen,box,due");
}

// A row per form written, each letter's forms in the order a learner meets
// them, with the writing's own box: the letter drill's box on the same key
// is not shown there, nor the writing's in the practice.
TEST_F(ProgressCommand, ListsEachFormWrittenWithItsBox)
{
    {
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        // The item is the letter, a space and the form's name, and the written text is left empty.
        // The report has to take the item apart to fill its Letter and Form columns.
        const auto write = [&store](std::int64_t at, const char* item, bool right, int box, std::int64_t due) {
            store.record(Answer{at, activity::writing, item, "", right, 4000}, LeitnerBox{box, due});
        };
        // Stored first but expected last, since the rows follow the alphabet and then the form,
        // not the time of the answers.
        write(kNoon, "ت final", false, 1, kNoon);
        write(kNoon + 60'000, "ب initial", true, 2, kNextMidnight);
        write(kNoon + 120'000, "ب isolated", false, 1, kNoon);
        write(kNoon + 180'000, "ب isolated", true, 2, kNextMidnight + 86'400'000);
        store.record(Answer{kNoon + 240'000, activity::letterPractice, "ب", "ب", true, 700},
                     LeitnerBox{3, kNextMidnight});
        // A letter drill box under a writing item's key. Were boxes looked up by key alone, the
        // initial form would show box 5 instead of its own box 2. With no answer of its own, it
        // adds no practice row either.
        store.placeBox(activity::letterPractice, "ب initial", LeitnerBox{5, kNoon});
    }
    const struct {
        const char* locale;
        std::vector<std::string> heading, columns;
        const char *isolated, *initial, *final;
    } languages[] = {
        {"en_US.UTF-8", {"Writing"}, {"Letter", "Form", "Attempts", "Right", "Box", "Due", "Last", "written"},
         "isolated", "initial", "final"},
        {"hu_HU.UTF-8", {"Írás"}, {"Betű", "Alak", "Próbálkozás", "Helyes", "Doboz", "Esedékes", "Utoljára", "írva"},
         "önálló", "kezdő", "záró"},
    };
    for (const auto& language : languages) {
        const CommandRun text = run({QStringLiteral("--progress")}, QString::fromLatin1(language.locale));
        EXPECT_EQ(text.exitStatus, 0) << text.err;
        const auto lines = linesOf(text.out);
        const auto practice = std::find(lines.begin(), lines.end(), std::vector<std::string>{"Practice"});
        ASSERT_NE(practice, lines.end()) << text.out;
        // Skips the heading and the columns' line, then takes one row and the blank line after it,
        // so a writing row printed among the practice would push the blank line out of place.
        EXPECT_EQ(std::vector(practice + 2, practice + 4),
                  (std::vector<std::vector<std::string>>{
                      {"letters", "ب", "ب", "1", "1", "3", "2027-01-16", "2027-01-15", "08:04"}, {}}))
            << "the practice's rows leave the writing out\n" << text.out;
        // The four lines passed over are the practice's heading, its columns, its single row and
        // the blank line.
        const auto writing = practice + 4;
        EXPECT_EQ(std::vector(writing, lines.end()),
                  (std::vector<std::vector<std::string>>{
                      language.heading,
                      language.columns,
                      {"ب", language.isolated, "2", "1", "2", "2027-01-17", "2027-01-15", "08:03"},
                      {"ب", language.initial, "1", "1", "2", "2027-01-16", "2027-01-15", "08:01"},
                      {"ت", language.final, "1", "0", "1", "2027-01-15", "2027-01-15", "08:00"},
                  }))
            << language.locale << "\n" << text.out;
    }
    const CommandRun csv = run({QStringLiteral("--progress"), QStringLiteral("--csv")});
    // The spreadsheet keeps the item as stored, so the form is not split off or translated as it
    // is in the text report.
    EXPECT_EQ(csv.out,
              "kind,item,written,attempts,right,last_seen,box,due\n"
              "practice-letters,ب,ب,1,1,2027-01-15 08:04,3,2027-01-16\n"
              "writing,ب isolated,,2,1,2027-01-15 08:03,2,2027-01-17\n"
              "writing,ب initial,,1,1,2027-01-15 08:01,2,2027-01-16\n"
              "writing,ت final,,1,0,2027-01-15 08:00,1,2027-01-15\n");
}

TEST_F(ProgressCommand, ExitsWithTwoAndChangesNothingWhenTheStoreCannotBeRead)
{
    // No store has been made yet in this test, so its directory has to be created first.
    std::filesystem::create_directories(std::filesystem::path(path.toStdString()).parent_path());
    // These bytes are not a SQLite database. The stream is a temporary, so the file is written and
    // closed by the end of the statement, before it is read back.
    std::ofstream(path.toStdString(), std::ios::binary) << std::string(4096, 'x');
    const std::string before = fileBytes();
    const CommandRun corrupt = run({QStringLiteral("--progress")});
    EXPECT_EQ(corrupt.exitStatus, 2);
    // Only the start of the message is fixed; the reason after the path is left open.
    EXPECT_EQ(corrupt.err.rfind("Progress cannot be read: " + path.toStdString() + ": ", 0), 0u) << corrupt.err;
    EXPECT_EQ(fileBytes(), before);
    // Counts the directory's entries: just the store itself, so the failed run left no journal,
    // copy or new file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(
                                std::filesystem::path(path.toStdString()).parent_path()),
                            {}),
              1);

    std::filesystem::remove(path.toStdString());
    {
        // Opening for writing makes a proper, empty store, so the version number changed below is
        // the only thing wrong with it.
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
    }
    {
        // The connection has its own name and lives in an inner scope, because Qt wants every
        // QSqlDatabase object gone before removeDatabase is called for that name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version=7"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    const CommandRun newer = run({QStringLiteral("--progress"), QStringLiteral("--csv")});
    EXPECT_EQ(newer.exitStatus, 2);
    EXPECT_EQ(newer.err, "Progress cannot be read: " + path.toStdString() +
                             " was written by a newer version of the lesson (version 7)\n");
    // Not even the heading line is printed, so a failed export cannot pass for an empty report.
    EXPECT_EQ(newer.out, "");
}

TEST_F(ProgressCommand, RefusesOptionsThatDoNotGoTogether)
{
    // In turn: the format option without the report it belongs to, a stray argument, and two tasks
    // asked for at once.
    for (const QStringList& arguments : {QStringList{QStringLiteral("--csv")},
                                         QStringList{QStringLiteral("--progress"), QStringLiteral("x")},
                                         QStringList{QStringLiteral("--progress"), QStringLiteral("--check-list")}}) {
        const CommandRun refused = run(arguments);
        EXPECT_EQ(refused.exitStatus, 2) << arguments.join(' ').toStdString();
        // A refused command line names the program first, unlike the message for a store that
        // cannot be read, though both exit with 2.
        EXPECT_EQ(refused.err.rfind("Project1: ", 0), 0u) << refused.err;
    }
}

}  // namespace
}  // namespace lesson
