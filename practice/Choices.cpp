// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Choices.h"

#include <algorithm>
#include <set>

namespace lesson {
namespace {

// How close a wrong choice is to the right one: lower ranks are offered first.
int similarityRank(const PracticeContent& content, Drill drill, const PracticeItem& right, const PracticeItem& other)
{
    const ConfusableLetters& confusables = content.confusables();
    // Single letters have just two ranks, alike or not.
    if (drill == Drill::Letters)
        return confusables.alike(right.written, other.written) ? 0 : 1;
    if (differByOneAlikeLetter(right, other, confusables))
        return 0;
    return sharedLetters(right, other) > 0 ? 1 : 2;
}

}  // namespace

// Compares place by place, so a letter added or dropped does not count as a difference but rules
// the pair out. Equal words give false too, having no difference.
bool differByOneAlikeLetter(const PracticeItem& a, const PracticeItem& b, const ConfusableLetters& confusables)
{
    if (a.letters.size() != b.letters.size())
        return false;
    std::size_t differences = 0;
    bool alike = false;
    for (std::size_t i = 0; i < a.letters.size(); ++i) {
        if (a.letters[i] != b.letters[i]) {
            ++differences;
            alike = confusables.alike(a.letters[i], b.letters[i]);
        }
    }
    // `alike` holds the verdict on the last difference seen, which is enough because it counts
    // only when there was exactly one.
    return differences == 1 && alike;
}

// Works on sets, so a letter standing twice in both words counts once, and its place does not
// matter.
std::size_t sharedLetters(const PracticeItem& a, const PracticeItem& b)
{
    const std::set<std::string> mine(a.letters.begin(), a.letters.end());
    const std::set<std::string> theirs(b.letters.begin(), b.letters.end());
    return std::count_if(mine.begin(), mine.end(), [&](const std::string& letter) { return theirs.count(letter) > 0; });
}

// Takes the first base letter of the written syllable, and the letter itself when the syllable
// yields none.
std::string heardSeat(std::string_view letter, ShortVowel vowel)
{
    const std::vector<std::string> written = baseLetters(syllable(letter, vowel));
    return written.empty() ? std::string(letter) : written.front();
}

std::string writtenChoice(const PracticeContent& content, const Question& question, std::size_t place)
{
    // `place` is a position among the question's choices; the value stored there is the index into
    // the drill's items.
    const PracticeItem& item = content.items(question.drill).at(question.choices.at(place));
    if (question.drill != Drill::Letters)
        return item.written;
    const std::string seat = heardSeat(item.written, question.vowel);
    // A seat that differs from the letter is shown as it is, without the form the question asks
    // for.
    return seat != item.written ? seat : formShown(item.written, question.form);
}

Question makeQuestion(const PracticeContent& content, Drill drill, std::size_t item, ShortVowel vowel,
                      const std::vector<std::size_t>& pool, RandomSource& random)
{
    const std::vector<PracticeItem>& items = content.items(drill);
    const PracticeItem& right = items.at(item);
    const std::set<std::size_t> inPool(pool.begin(), pool.end());

    struct Candidate {
        std::size_t item;
        int rank;
        std::size_t shared;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == item)
            continue;
        const int similarity = similarityRank(content, drill, right, items[i]);
        // The 10 outweighs the similarity ranks 0 to 2: the least similar item of the pool (2)
        // still comes before the closest one outside it (10), so outsiders serve only to fill up.
        candidates.push_back({i, (inPool.count(i) ? 0 : 10) + similarity, sharedLetters(right, items[i])});
    }
    // Random within a rank; among words sharing letters, the most shared first.
    shuffle(candidates, random);
    // The sort must be stable, or candidates equal in rank and shared letters might lose the
    // shuffled order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.shared > b.shared;
    });

    Question question{drill, item, vowel, LetterForm::Isolated, {item}, 0};
    // Both sets start with the right answer, so no wrong choice is written or said as it is, nor
    // as another wrong one. When too few candidates pass, the question has fewer choices than
    // kChoiceCount.
    std::set<std::string> written{right.written};
    std::set<std::string> said{content.saying(drill, item, vowel)};
    for (const Candidate& candidate : candidates) {
        if (question.choices.size() == kChoiceCount)
            break;
        const PracticeItem& other = items[candidate.item];
        std::string saying = content.saying(drill, candidate.item, vowel);
        if (written.count(other.written) || said.count(saying))
            continue;
        written.insert(other.written);
        said.insert(std::move(saying));
        question.choices.push_back(candidate.item);
    }
    // The right answer goes to a random place; the wrong ones keep their order.
    question.rightPlace = random.below(question.choices.size());
    // Moves the right answer from the front to its place: R A B C with place 2 rotates the first
    // three into A B R C. With place 0 the range is one element and nothing moves.
    std::rotate(question.choices.begin(), question.choices.begin() + 1,
                question.choices.begin() + std::ptrdiff_t(question.rightPlace) + 1);
    return question;
}

}  // namespace lesson
