// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictation/WordListCheck.h"

#include "base/ArabicLetters.h"
#include "base/LessonError.h"
#include "audio/RecordingPlayer.h"
#include "decoding/PictureLoader.h"
#include "dictation/WordList.h"

#include <array>

namespace lesson {
namespace {

struct Field {
    const char* name;
    char open;
    char close;
    bool picture;
};

// In the order a step loads them, so problems read in the order the
// dictation would meet them.
constexpr std::array<Field, 3> kFields{{
    {"caption", '[', ']', true},
    {"picture", '(', ')', true},
    {"recording", '{', '}', false},
}};

template <typename Try>
const std::string& remembered(std::unordered_map<std::string, std::string>& known, const std::string& path, Try attempt)
{
    if (const auto found = known.find(path); found != known.end())
        return found->second;
    std::string problem;
    try {
        attempt();
    } catch (const LessonError& error) {
        problem = error.what();
    }
    return known.emplace(path, std::move(problem)).first->second;
}

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.rfind(kSeparator);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

const std::string& WordListCheck::pictureProblem(const std::string& path)
{
    return remembered(m_pictures, path, [&path] { static_cast<void>(loadPicture(path)); });
}

const std::string& WordListCheck::recordingProblem(const std::string& path)
{
    return remembered(m_recordings, path, [this, &path] { m_player.play(path); });
}

WordListCheck::Summary WordListCheck::run(const std::string& listPath, std::ostream& out)
{
    WordList list;
    list.load(listPath);
    const std::string listName = fileNameOf(listPath);

    Summary summary;
    summary.entries = list.count();
    if (list.count() == 0)
        out << listName << ": no entries: the dictation would have no word to show\n";
    for (std::size_t i = 0; i < list.count(); ++i) {
        const std::string& entry = list.entry(i);
        const std::string where = listName + ":" + std::to_string(list.lineNumber(i)) + ": ";
        const EntryFields fields = fieldsOf(entry);
        const std::array<std::string, kFields.size()> names{fields.caption, fields.picture, fields.recording};
        // A stray line of text is one mistake, not three.
        if (names[0].empty() && names[1].empty() && names[2].empty()) {
            out << where << "no [caption] (picture) {recording} names on this line\n";
            ++summary.withProblems;
            continue;
        }
        bool problems = false;
        // The written answer is optional; one that is there must be usable.
        switch (fields.answerState) {
        case EntryFields::Answer::None:
            break;
        case EntryFields::Answer::Empty:
            out << where << "answer: no written word between < and >\n";
            problems = true;
            break;
        case EntryFields::Answer::Unclosed:
            out << where << "answer: the written word has no closing >\n";
            problems = true;
            break;
        case EntryFields::Answer::Written:
            if (!hasArabicLetter(fields.answer)) {
                out << where << "answer (<" << fields.answer << ">): no Arabic letter in the written word\n";
                problems = true;
            }
            break;
        }
        for (std::size_t f = 0; f < kFields.size(); ++f) {
            const Field& field = kFields[f];
            const std::string& name = names[f];
            if (name.empty()) {
                out << where << field.name << ": no file named between " << field.open << " and " << field.close
                    << "\n";
                problems = true;
                continue;
            }
            const std::string& folder = field.picture ? m_folders.ImagesDir : m_folders.VoiceDir;
            if (!staysInsideFolder(name)) {
                // Not even tried: whether such a file exists is no business
                // of a word list.
                out << where << field.name << " (" << shownPath(name) << "): the name leads outside the folder "
                    << shownPath(folder) << "\n";
                problems = true;
                continue;
            }
            const std::string& problem =
                field.picture ? pictureProblem(folder + name) : recordingProblem(folder + name);
            if (!problem.empty()) {
                out << where << field.name << " (" << shownPath(name) << "): " << problem << "\n";
                problems = true;
            }
        }
        if (problems)
            ++summary.withProblems;
    }
    out << summaryText(summary) << "\n";
    return summary;
}

std::string WordListCheck::summaryText(const Summary& summary)
{
    return std::to_string(summary.entries) + (summary.entries == 1 ? " entry, " : " entries, ") +
           std::to_string(summary.withProblems) + " with problems";
}

}  // namespace lesson
