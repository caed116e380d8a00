// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/LessonError.h"
#include "base/FileBytes.h"
#include "lessons/ArabicScript.h"
#include "lessons/LessonTable.h"
#include "lessons/PageList.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace lesson {
namespace {

TEST(LessonTable, ParsesRowsAndGivesStripsTheirWordsText)
{
    const LessonTable table = LessonTable::parse(
        "# a comment\n"
        "1 | Image1 | letter | 152 | 87 | 481 | 78 | 1.mp3 | أَلِفْ | 1 | | Alif |\n"
        "\n"
        "1 | Image3 | word | 449 | 184 | 342 | 140 | a1.mp3 | أَسَدْ | 1 | oroszlán | lion | 🦁\n"
        "1 | Image69 | strip | 448 | 328 | 342 | 47 | | | | | |\n");
    ASSERT_EQ(table.rows().size(), 3u);
    const PictureRow& word = table.rows()[1];
    EXPECT_EQ(word.control, "Image3");
    EXPECT_EQ(word.caption(), "oroszlán (lion)");
    EXPECT_EQ(word.letter(), "أ");
    EXPECT_EQ(table.rows()[2].caption(), "oroszlán (lion)");
    EXPECT_FALSE(table.rows()[2].clickable());
    EXPECT_EQ(table.rows()[0].caption(), "Alif");
    EXPECT_EQ(table.pageCount(), 1);
}

TEST(LessonTable, MalformedRowsNameTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1 | Image1 | letter | 1 | 2 | 3 | 4 | 1.mp3 | ا | 1 | |", "line 1: expected 13 columns"},
        {"x | Image1 | letter | 1 | 2 | 3 | 4 | 1.mp3 | ا | 1 | | Alif |", "line 1: \"x\" is not a number"},
        {"\n1 | Image1 | button | 1 | 2 | 3 | 4 | 1.mp3 | ا | 1 | | Alif |", "line 2: unknown role \"button\""},
        {"1 | Image1 | letter | 1 | 2 | 3 | 4 | | ا | 1 | | Alif |", "Image1 is clickable but has no recording"},
        {"1 | Image1 | letter | 1 | 2 | 0 | 4 | 1.mp3 | ا | 1 | | Alif |", "a picture needs a control name and a size"},
        {"1 | Image69 | strip | 1 | 2 | 3 | 4 | | | | | |", "strip Image69 does not follow a word or sign picture"},
    };
    for (const auto& [text, message] : cases) {
        try {
            LessonTable::parse(text);
            ADD_FAILURE() << text;
        } catch (const LessonError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(LessonTable, BaseLettersSkipVowelSigns)
{
    const std::vector<std::string> letters{"ت", "ف", "ا", "ح", "ة"};
    EXPECT_EQ(baseLetters("تُفَّاحَةْ"), letters);
}

TEST(LessonTable, TaughtLettersAreEveryLetterLikeTheMarkedOne)
{
    const struct {
        const char* arabic;
        int mark;
        std::vector<int> taught;
    } cases[] = {
        {"بَابْ", 1, {1, 3}},
        {"بَابْ", 3, {1, 3}},
        {"طَمَاطِمْ", 2, {2, 5}},
        {"أَنَانَاسْ", 1, {1, 3, 5}},  // the alif with a hamza is an alif
        {"نَارْ", 2, {2}},
        {"تُفَّاحَةْ", 1, {1}},  // the closing ة is not a ت
        {"بَابْ", 4, {}},  // a mark past the word's end
        {"بَابْ", 0, {}},
    };
    for (const auto& c : cases) {
        PictureRow row;
        row.arabic = c.arabic;
        row.mark = c.mark;
        EXPECT_EQ(row.taughtLetters(), c.taught) << c.arabic << " marking " << c.mark;
    }
}

TEST(LessonTable, LetterCaptionsGiveBothSpellingsOfTheName)
{
    PictureRow letter;
    letter.role = PictureRole::Letter;
    letter.english = "Siin";
    letter.hungarian = "Szín";
    EXPECT_EQ(letter.caption(), "Szín (Siin)");
    letter.english = letter.hungarian = "Alif";
    EXPECT_EQ(letter.caption(), "Alif");
}

// The lesson's own table, as the build ships it.
class ShippedTable : public ::testing::Test {
protected:
    const LessonTable table = LessonTable::parse(readFileBytes(CONTENT_TABLE));
};

// Each page's letter recording, then its word pictures and recordings, right
// column then left, top to bottom. "*" is a word with a recording of its own
// whose name the table chooses.
const char* const kBindings[] = {
    "1.mp3 Image3=a1.mp3 Image4=* Image5=a3.mp3 Image68=*",
    "1.mp3 Image75=a5.mp3 Image76=* Image77=a7.mp3 Image78=*",
    "2.mp3 Image7=a9.mp3 Image8=* Image9=a11.mp3 Image10=*",
    "3.mp3 Image16=a13.mp3 Image17=a14.mp3 Image18=* Image19=a16.mp3 Image20=*",
    "4.mp3 Image24=a18.mp3 Image25=* Image26=a20.mp3 Image60=*",
    "5.mp3 Image32=a22.mp3 Image33=* Image34=a24.mp3 Image35=*",
    "6.mp3 Image42=a26.mp3 Image43=* Image44=a28.mp3 Image45=*",
    "7.mp3 Image52=a30.mp3 Image53=* Image54=a32.mp3 Image55=*",
    "8.mp3 Image279=aa70.mp3 Image280=* Image281=aa72.mp3",
    "9.mp3 Image85=a34.mp3 Image86=* Image87=a36.mp3",
    "10.mp3 Image95=a37.mp3 Image96=* Image93=a39.mp3 Image94=*",
    "11.mp3 Image103=a41.mp3 Image104=* Image105=a43.mp3",
    "12.mp3 Image111=a44.mp3 Image112=* Image113=a46.mp3 Image114=*",
    "13.mp3 Image121=a48.mp3 Image122=* Image123=a50.mp3 Image124=*",
    "14.mp3 Image131=a52.mp3 Image132=* Image133=a54.mp3 Image134=*",
    "15.mp3 Image141=a56.mp3 Image142=* Image143=a58.mp3 Image144=*",
    "16.mp3 Image151=a60.mp3 Image152=* Image153=a62.mp3 Image154=*",
    "17.mp3 Image161=a64.mp3 Image162=* Image163=a66.mp3 Image164=*",
    "18.mp3 Image171=a68.mp3 Image172=* Image173=a70.mp3 Image174=*",
    "19.mp3 Image181=a72.mp3 Image182=* Image183=a74.mp3 Image184=*",
    "20.mp3 Image191=a76.mp3 Image192=* Image193=a78.mp3 Image194=*",
    "21.mp3 Image201=a80.mp3 Image202=* Image203=a82.mp3 Image204=*",
    "22.mp3 Image211=a84.mp3 Image212=* Image213=a86.mp3 Image214=*",
    "23.mp3 Image221=a88.mp3 Image222=* Image223=a90.mp3 Image224=*",
    "24.mp3 Image231=a92.mp3 Image232=* Image233=a94.mp3 Image234=*",
    "25.mp3 Image241=a96.mp3 Image242=* Image243=a98.mp3 Image244=*",
    "26.mp3 Image251=a100.mp3 Image252=* Image253=a102.mp3 Image254=*",
    "27.mp3 Image261=a104.mp3 Image263=* Image262=a106.mp3",
    "28.mp3 Image269=a107.mp3 Image270=* Image271=a109.mp3 Image272=*",
};

// The letter each page teaches, in tab order.
const char* const kLetters[] = {"ا", "ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س", "ش", "ص",
                                "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"};

TEST_F(ShippedTable, EveryPageHasItsLetterWordsAndRecordings)
{
    // The letter pages, then the Signs page.
    const int letterPages = int(std::size(kBindings));
    ASSERT_EQ(table.pageCount(), letterPages + 1);
    std::set<std::string> sounds;
    std::set<std::string> controls;
    std::size_t wordCount = 0;
    std::size_t signRows = 0;
    for (const PictureRow* row : table.page(letterPages + 1)) {
        EXPECT_TRUE(row->role == PictureRole::Sign || row->role == PictureRole::Strip) << row->control;
        EXPECT_TRUE(controls.insert(row->control).second) << row->control << " twice";
        if (row->role == PictureRole::Sign) {
            EXPECT_TRUE(sounds.insert(row->sound).second) << row->sound << " twice";
            EXPECT_FALSE(row->examples().empty()) << row->control;
        }
        ++signRows;
    }
    EXPECT_EQ(signRows, 2 * sounds.size()) << "a strip under every sign";
    const std::size_t signSounds = sounds.size();
    for (int page = 1; page <= letterPages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        std::istringstream expected(kBindings[page - 1]);
        std::string letterSound;
        expected >> letterSound;
        const auto rows = table.page(page);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front()->role, PictureRole::Letter);
        EXPECT_EQ(rows.front()->sound, letterSound);

        std::vector<const PictureRow*> words;
        for (const PictureRow* row : rows) {
            EXPECT_TRUE(controls.insert(row->control).second) << row->control << " twice";
            if (row->role == PictureRole::Word)
                words.push_back(row);
        }
        wordCount += words.size();
        std::string binding;
        std::size_t i = 0;
        for (; expected >> binding; ++i) {
            ASSERT_LT(i, words.size());
            const std::string control = binding.substr(0, binding.find('='));
            const std::string sound = binding.substr(binding.find('=') + 1);
            EXPECT_EQ(words[i]->control, control);
            if (sound != "*") {
                EXPECT_EQ(words[i]->sound, sound);
            } else {
                // Its own recording: the next number after the word above it.
                const std::smatch above = [&] {
                    std::smatch m;
                    std::regex_match(words[i - 1]->sound, m, std::regex("([a-z]+)([0-9]+)\\.mp3"));
                    return m;
                }();
                ASSERT_FALSE(above.empty());
                EXPECT_EQ(words[i]->sound, above[1].str() + std::to_string(std::stoi(above[2]) + 1) + ".mp3");
            }
            EXPECT_TRUE(sounds.insert(words[i]->sound).second) << words[i]->sound << " twice";
            EXPECT_EQ(bareLetter(words[i]->letter()), kLetters[page - 1]) << words[i]->arabic << " marks " << words[i]->mark;
            EXPECT_FALSE(words[i]->hungarian.empty());
            EXPECT_FALSE(words[i]->english.empty());
            EXPECT_FALSE(words[i]->art.empty());
        }
        EXPECT_EQ(i, words.size());
    }
    // Every word has a recording of its own, and a strip under it.
    EXPECT_EQ(sounds.size(), signSounds + wordCount);
    EXPECT_EQ(table.rows().size(), std::size_t(letterPages) + 2 * wordCount + signRows);
}

// A learner sees each letter at work where it changes its shape: inside and
// at the end of words, not only at their start.
TEST_F(ShippedTable, WordsShowTheirLetterInsideAndAtTheEnd)
{
    enum class Place { Start, Middle, End };
    int words = 0;
    int inside = 0;  // words with the letter in the middle or at the end
    for (int page = 1; page <= table.pageCount(); ++page) {
        std::set<Place> places;
        int pageWords = 0;
        for (const PictureRow* row : table.page(page)) {
            if (row->role != PictureRole::Word)
                continue;
            ++words;
            ++pageWords;
            const int length = int(baseLetters(row->arabic).size());
            const std::vector<int> taught = row->taughtLetters();
            ASSERT_FALSE(taught.empty()) << row->arabic;
            for (const int place : taught)
                places.insert(place == 1 ? Place::Start : place == length ? Place::End : Place::Middle);
            inside += taught.back() > 1;
        }
        if (pageWords >= 4) {
            EXPECT_GE(places.size(), 2u) << "page " << page << " shows its letter in one place only";
        }
    }
    EXPECT_GE(inside * 3, words) << inside << " of " << words << " words";
}

// Where a word shows its letter, by the script's joining rules: a letter that
// joins both sides has an initial, a medial and a final shape (and stands
// alone after a letter that does not join it); one that never joins the next
// starts a word, or is joined inside it or at its end.
std::string placeOf(const std::vector<std::string>& letters, std::size_t i)
{
    const LetterShape shape = shapeAt(letters, i);
    const bool last = i + 1 == letters.size();
    if (joinsToNext(letters[i])) {
        switch (shape) {
        case LetterShape::Initial:
            return "initial";
        case LetterShape::Medial:
            return "medial";
        case LetterShape::Final:
            return "final";
        case LetterShape::Isolated:
            break;
        }
        return last ? "alone at the end" : "alone";
    }
    if (i == 0)
        return "start";
    if (shape == LetterShape::Final)
        return last ? "joined at the end" : "joined in the middle";
    return last ? "alone at the end" : "alone in the middle";
}

TEST(LetterPlaces, FollowTheJoiningRules)
{
    struct Case {
        std::string word;
        std::string letter;
        std::vector<std::string> places;
    };
    const std::vector<Case> cases{
        {"بَابْ", "ب", {"initial", "alone at the end"}},  // after the alif, which joins nothing after it
        {"قَلْبْ", "ب", {"final"}},
        {"عَنْكَبُوتْ", "ب", {"medial"}},
        {"نَارْ", "ا", {"joined in the middle"}},
        {"أَسَدْ", "أ", {"start"}},
        {"بَانْدَا", "ا", {"joined in the middle", "alone at the end"}},  // the second after د
        {"زَرَافَةْ", "ز", {"start"}},
        {"خُبْزْ", "ز", {"joined at the end"}},
        {"وَطْوَاطْ", "و", {"start", "joined in the middle"}},
        {"بَبَّغَاءْ", "غ", {"medial"}},
        {"حِذَاءْ", "ء", {"alone at the end"}},  // the hamza joins neither side
    };
    for (const Case& c : cases) {
        const auto letters = baseLetters(c.word);
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (letters[i] == c.letter)
                seen.push_back(placeOf(letters, i));
        }
        EXPECT_EQ(seen, c.places) << c.word;
    }
}

// Every page shows its letter at work in every place its joining allows:
// initial, medial and final for a letter joining both sides; at the start,
// joined in the middle and joined at the end for one that never joins the
// next. The alif is split over its two pages: with hamza at the start of a
// word ("Alif 2"), as ā joined in the middle and at the end ("Alif 1").
TEST_F(ShippedTable, EveryPageShowsItsLetterInEveryPlaceItsJoiningAllows)
{
    // No common word a picture can show ends in a joined ظ (حَظّ, luck, is
    // not a thing), so its page leaves that place out.
    const std::set<std::pair<std::string, std::string>> without{{"ظ", "final"}};
    std::ostringstream report;
    for (int page = 1; page <= table.pageCount(); ++page) {
        std::map<std::string, int> places;
        std::string letter;
        for (const PictureRow* row : table.page(page)) {
            if (row->role != PictureRole::Word)
                continue;
            letter = row->letter();
            const auto letters = baseLetters(row->arabic);
            for (const int place : row->taughtLetters())
                ++places[placeOf(letters, std::size_t(place - 1))];
        }
        if (letter.empty())
            continue;  // the Signs page teaches no letter
        std::vector<std::string> required;
        if (letter == "أ" || letter == "إ" || letter == "آ")
            required = {"start"};
        else if (letter == "ا")
            required = {"joined in the middle", "joined at the end"};
        else if (joinsToNext(letter))
            required = {"initial", "medial", "final"};
        else
            required = {"start", "joined in the middle", "joined at the end"};
        report << "page " << page << " " << letter << ":";
        for (const auto& [place, count] : places)
            report << " " << place << " " << count << ";";
        report << "\n";
        for (const std::string& place : required) {
            if (!without.count({letter, place})) {
                EXPECT_TRUE(places.count(place)) << "page " << page << " (" << letter << ") shows no word with it "
                                                 << place;
            }
        }
    }
    std::cout << report.str();
}

// A Hungarian tells the 28 letters apart by their names: no two letters
// share one, and each has a hint of its sound.
TEST_F(ShippedTable, EveryLetterHasAHungarianNameOfItsOwnAndAHint)
{
    std::map<std::string, std::string> letterOfName;
    for (const PictureRow& row : table.rows()) {
        if (row.role != PictureRole::Letter)
            continue;
        const std::string letter = bareLetter(row.letter());
        EXPECT_FALSE(row.art.empty()) << row.control << " has no hint";
        const auto [it, added] = letterOfName.emplace(row.hungarian, letter);
        EXPECT_EQ(it->second, letter) << row.hungarian << " names both " << it->second << " and " << letter;
    }
    EXPECT_EQ(letterOfName.size(), 28u);
}

// Under a Hungarian locale a letter tab reads the letter its words teach and
// its Hungarian name, as the letter picture spells it.
TEST_F(ShippedTable, HungarianTabCaptionsAreTheLettersAndTheirNames)
{
    const PageList pages = PageList::parse(readFileBytes(PAGE_LIST));
    std::set<std::string> captions;
    for (const PageEntry& entry : pages.pages()) {
        if (entry.kind != PageKind::Letter)
            continue;
        std::string letter;
        std::string name;
        for (const PictureRow* row : table.page(entry.letterPage)) {
            if (row->role == PictureRole::Letter)
                name = row->hungarian;
            else if (row->role == PictureRole::Word)
                letter = row->letter();
        }
        const std::string expected = letter + " " + name;
        EXPECT_EQ(entry.hungarianCaption.substr(0, expected.size()), expected) << entry.sheet;
        EXPECT_TRUE(captions.insert(entry.hungarianCaption).second) << entry.hungarianCaption << " twice";
    }
    EXPECT_EQ(captions.size(), 29u);
}

TEST_F(ShippedTable, GeometryStaysWithinThePageLayout)
{
    const std::map<std::string, std::array<int, 4>> firstPage{
        {"Image1", {152, 87, 481, 78}},   {"Image3", {449, 184, 342, 140}}, {"Image69", {448, 328, 342, 47}},
        {"Image4", {448, 424, 342, 140}}, {"Image70", {448, 569, 342, 47}}, {"Image5", {40, 186, 342, 140}},
        {"Image71", {39, 328, 342, 47}},  {"Image68", {36, 424, 342, 140}}, {"Image72", {35, 570, 342, 47}},
    };
    for (const PictureRow* row : table.page(1))
        EXPECT_EQ(firstPage.at(row->control), (std::array{row->left, row->top, row->width, row->height}));

    const PictureRow* word = nullptr;
    for (const PictureRow& row : table.rows()) {
        SCOPED_TRACE(row.control);
        switch (row.role) {
        case PictureRole::Letter:
            EXPECT_GE(row.left * 2 + row.width, 2 * 386);
            EXPECT_LE(row.left * 2 + row.width, 2 * 444);
            EXPECT_TRUE(row.top >= 8 && row.top <= 88);
            EXPECT_TRUE(row.width >= 185 && row.width <= 481 && row.height >= 49 && row.height <= 81);
            break;
        case PictureRole::Word: {
            const bool right = row.left >= 408 && row.left <= 488;
            const bool left = row.left >= 8 && row.left <= 64;
            EXPECT_TRUE(right || left);
            const bool upper = row.top >= 84 && row.top <= 192;
            const bool lower = row.top >= 368 && row.top <= 447;
            const bool middle = row.page == 4 && row.top == 265;
            EXPECT_TRUE(upper || lower || middle) << row.top;
            EXPECT_TRUE(row.width >= 313 && row.width <= 380 && row.height >= 113 && row.height <= 157);
            word = &row;
            break;
        }
        case PictureRole::Sign:
            // The Signs page: a grid of three columns within a letter page's extent.
            EXPECT_TRUE(row.left >= 8 && row.left + row.width <= 790) << row.left;
            EXPECT_TRUE(row.top >= 40 && row.top + row.height <= 520) << row.top;
            word = &row;
            break;
        case PictureRole::Strip:
            ASSERT_NE(word, nullptr);
            EXPECT_LE(std::abs(row.top - (word->top + word->height)), 6);
            if (word->role == PictureRole::Sign) {
                EXPECT_EQ(row.left, word->left);
                EXPECT_EQ(row.width, word->width);
                break;
            }
            EXPECT_LE(std::abs(row.left - word->left), 24);
            EXPECT_TRUE(row.width >= 313 && row.width <= 369 && row.height >= 41 && row.height <= 50);
            break;
        }
    }
}

}  // namespace
}  // namespace lesson
