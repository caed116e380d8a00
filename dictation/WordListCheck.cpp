// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictation/WordListCheck.h"

#include "base/ArabicLetters.h"
#include "base/LessonError.h"
#include "audio/RecordingPlayer.h"
#include "decoding/PictureLoader.h"
#include "dictation/DictationLayout.h"
#include "dictation/NearName.h"
#include "dictation/WordList.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/Translated.h"

#include <array>
#include <filesystem>

namespace lesson {
namespace {

using Texts = WordListCheckTexts;

// One kind of file name on a line and how run() handles it. The delimiters here only fill the
// error text, as fieldsOf() does the parsing.
struct Field {
    const char* name;
    char open;
    char close;
    // Chooses between the picture and the recording version of the path, the folders searched and
    // the trial.
    bool picture;
    // Where the page shows it, for a picture.
    const PicturePlace* place;
    // A line may go without it and still work.
    bool optional;
};

// In the order a step loads them, so problems read in the order the
// dictation would meet them. The picture without the word takes the word
// picture's place while the check is on.
constexpr std::array<Field, 4> kFields{{
    {Texts::caption, '[', ']', true, &kCaptionPicturePlace, false},
    {Texts::picture, '(', ')', true, &kWordPicturePlace, false},
    {Texts::recording, '{', '}', false, nullptr, false},
    {Texts::wordless, '|', '|', true, &kWordPicturePlace, true},
}};

// Gives the stored result for `path`, or runs `attempt` and stores what it returns. The map keeps
// references to its values valid as it grows, so a caller may hold one while other paths are
// added. If `attempt` throws, nothing is stored.
template <typename Value, typename Try>
const Value& remembered(std::unordered_map<std::string, Value>& known, const std::string& path, Try attempt)
{
    if (const auto found = known.find(path); found != known.end())
        return found->second;
    return known.emplace(path, attempt()).first->second;
}

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.rfind(kSeparator);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isThere(const std::string& path)
{
    // Does not follow a link: one whose target is gone still counts as there, so the loader gives
    // its own error instead of "no such file". The error code keeps a failed lookup from throwing.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::string say(const char* pattern, std::vector<std::string> arguments = {})
{
    // Translates at once, so the result can be written out or serve as an argument of another
    // message, as the field names do.
    return inLearnersLanguage(Texts::make(pattern, std::move(arguments)));
}

// A note when a picture that works is larger than its place: the page
// shows it from the top-left corner at its natural size, cut at the edges.
// A smaller one is shown whole, with a margin, as the lesson's own are.
std::string sizeNote(int width, int height, const PicturePlace& place)
{
    // For a place of 400×300, a picture of 500×200 gives "500×200; the page shows the top-left
    // 400×200". One side too large is enough for a note.
    if (width <= place.width && height <= place.height)
        return {};
    return say(Texts::cutToPlace, {std::to_string(width), std::to_string(height),
                                   std::to_string(std::min(width, place.width)),
                                   std::to_string(std::min(height, place.height))});
}

// "1–3, 7, 9–10": the line numbers, in order, with each run of neighbours
// as one range.
std::string lineRanges(const std::vector<std::size_t>& lines)
{
    // The numbers must ascend without repeats, as run() collects them. For 1, 2, 3, 7, 9, 10 the
    // inner loop moves `last` from 1 to 3, then finds no neighbour for 7, then joins 9 and 10. A
    // blank line in the file breaks a run, because it is no entry and has no number here.
    std::string text;
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t last = i;
        while (last + 1 < lines.size() && lines[last + 1] == lines[last] + 1)
            ++last;
        if (!text.empty())
            text += ", ";
        text += std::to_string(lines[i]);
        if (last > i)
            text += "–" + std::to_string(lines[last]);
        i = last + 1;
    }
    return text;
}

}  // namespace

const WordListCheck::Tried& WordListCheck::tryPicture(const std::string& path)
{
    // Only a LessonError becomes a stored problem; another exception ends the whole check. The
    // result is kept as long as this object lives, so a later run() on it does not try the same
    // path again.
    return remembered(m_pictures, path, [&path] {
        Tried tried;
        try {
            const QImage picture = loadPicture(path);
            tried.width = picture.width();
            tried.height = picture.height();
        } catch (const LessonError& error) {
            tried.problem = inLearnersLanguage(error);
        }
        return tried;
    });
}

const WordListCheck::Tried& WordListCheck::tryRecording(const std::string& path)
{
    return remembered(m_recordings, path, [this, &path] {
        Tried tried;
        try {
            // Playing is the trial: only whether it throws matters here.
            m_player.play(path);
        } catch (const LessonError& error) {
            tried.problem = inLearnersLanguage(error);
        }
        return tried;
    });
}

std::string WordListCheck::missingText(const std::string& name, const std::vector<std::string>& folders)
{
    // The folders in search order, each ended by a line break, form the key. Picture and recording
    // folders thus get separate listings, and each listing is read from disk once, however many
    // names are missing.
    std::string key;
    for (const std::string& folder : folders)
        key += folder + '\n';
    auto listed = m_folderNames.find(key);
    if (listed == m_folderNames.end())
        listed = m_folderNames.emplace(key, fileNamesIn(folders)).first;
    if (const auto near = nearName(name, listed->second))
        return say(Texts::noSuchFileNear, {*near});
    return say(Texts::noSuchFile);
}

WordListCheck::Summary WordListCheck::run(const std::string& listPath, std::ostream& out)
{
    // Written before the list is read, so it is already out when load() throws.
    out << say(Texts::checking, {shownPath(listPath)}) << "\n";
    WordList list;
    list.load(listPath);
    const std::string listName = fileNameOf(listPath);

    Summary summary;
    summary.entries = list.count();
    // Line numbers for the single note after the loop; these lines do not count as problems.
    std::vector<std::size_t> withoutWordless;
    if (list.count() == 0)
        out << say(Texts::noEntries, {listName}) << "\n";
    for (std::size_t i = 0; i < list.count(); ++i) {
        const std::string& entry = list.entry(i);
        const std::string where = listName + ":" + std::to_string(list.lineNumber(i)) + ": ";
        const EntryFields fields = fieldsOf(entry);
        // Must stay in the order of kFields, since the loop below pairs the two arrays by index.
        const std::array<std::string, kFields.size()> names{fields.caption, fields.picture, fields.recording,
                                                             fields.wordless};
        // A stray line of text is one mistake, not three.
        if (names[0].empty() && names[1].empty() && names[2].empty()) {
            // Reached also when the line has only an answer or a picture without its word. Such a
            // line is left out of the closing note, as the loop goes on before that field is
            // looked at.
            out << where << say(Texts::noNames) << "\n";
            ++summary.withProblems;
            continue;
        }
        // Gathers the faults of one entry, so an entry with three of them still adds one to
        // `withProblems`.
        bool problems = false;
        // The written answer is optional; one that is there must be usable.
        switch (fields.answerState) {
        case EntryFields::Answer::None:
            break;
        case EntryFields::Answer::Empty:
            out << where << say(Texts::answerEmpty) << "\n";
            problems = true;
            break;
        case EntryFields::Answer::Unclosed:
            out << where << say(Texts::answerUnclosed) << "\n";
            problems = true;
            break;
        case EntryFields::Answer::Written:
            // One Arabic letter is enough to pass; the spelling is not compared with anything.
            if (!hasArabicLetter(fields.answer)) {
                out << where << say(Texts::answerNoLetter, {fields.answer}) << "\n";
                problems = true;
            }
            break;
        }
        for (std::size_t f = 0; f < kFields.size(); ++f) {
            const Field& field = kFields[f];
            const std::string fieldName = say(field.name);
            const std::string& name = names[f];
            // Must come before the next test, which would report the empty optional field as a
            // problem.
            if (name.empty() && field.optional) {
                withoutWordless.push_back(list.lineNumber(i));
                continue;
            }
            if (name.empty()) {
                out << where
                    << say(Texts::noFileNamed, {fieldName, std::string(1, field.open), std::string(1, field.close)})
                    << "\n";
                problems = true;
                continue;
            }
            std::string path;
            try {
                path = field.picture ? picturePath(m_folders, name) : recordingPath(m_folders, name);
            } catch (const LessonError& error) {
                // A name that leads outside the lesson's folders is not even
                // tried: whether such a file exists is no business of a list.
                out << where << say(Texts::problem, {fieldName, shownPath(name), inLearnersLanguage(error)}) << "\n";
                problems = true;
                continue;
            }
            std::string text;
            // Stays true unless a picture loads. A missing or broken file then has text and
            // counts, a working recording has no text, and a picture cut to its place has text but
            // is only a note.
            bool problem = true;
            if (!isThere(path)) {
                // Suggestions come from the folders of the same kind, so a missing picture is
                // never answered with a recording's name from the recording folders.
                text = missingText(name, field.picture ? pictureFolders(m_folders) : recordingFolders(m_folders));
            } else {
                const Tried& tried = field.picture ? tryPicture(path) : tryRecording(path);
                text = tried.problem;
                // Only pictures have a place, so a recording never reaches the size note.
                if (text.empty() && field.place) {
                    text = sizeNote(tried.width, tried.height, *field.place);
                    problem = false;
                }
            }
            if (!text.empty())
                out << where << say(Texts::problem, {fieldName, shownPath(name), text}) << "\n";
            // Keeps a fault found earlier in the entry, in its answer or another field.
            problems = problems || (problem && !text.empty());
        }
        if (problems)
            ++summary.withProblems;
    }
    // One line gets the form "m.txt:7:", like the problem lines; several are joined as ranges.
    if (withoutWordless.size() == 1)
        out << say(Texts::noWordlessLine, {listName, std::to_string(withoutWordless.front())}) << "\n";
    else if (!withoutWordless.empty())
        out << say(Texts::noWordlessLines, {listName, lineRanges(withoutWordless)}) << "\n";
    out << inLearnersLanguage(summaryText(summary)) << "\n";
    return summary;
}

Message WordListCheck::summaryText(const Summary& summary)
{
    // The number of entries alone chooses the wording, so an empty list reads "0 entries, 0 with
    // problems".
    return Texts::make(summary.entries == 1 ? Texts::summaryOne : Texts::summaryMany,
                       {std::to_string(summary.entries), std::to_string(summary.withProblems)});
}

}  // namespace lesson
