// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzChecks.h"

#include "base/LessonError.h"
#include "audio/RecordingPlayer.h"
#include "decoding/PictureLoader.h"
#include "base/Lines.h"
#include "dictation/WordList.h"

#include <cstdio>
#include <fstream>

namespace lesson::fuzz {
namespace {

// Feeds arbitrary bytes to the lesson's field extraction, word list, picture loader and recording
// player, and throws FuzzFinding when the outcome breaks a rule. For text, the expected result is
// worked out separately by a plain forward scan and compared. The loaders take a path, so their
// input goes through writeBytes first; pictures and recordings may be refused, but only in the
// proper form. This helper makes input bytes printable for the messages and cuts them after 200.
std::string shown(std::string_view text)
{
    std::string out;
    for (const char c : text.substr(0, 200)) {
        // Plain char may be signed; a byte such as 0xC5 would then be negative and print as
        // ffffffc5 instead of c5.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f) {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            out += hex;
        }
    }
    return text.size() > 200 ? out + "..." : out;
}

}  // namespace

void writeBytes(const std::string& path, std::string_view bytes)
{
    // A fresh file moved into place: a recording still playing keeps reading
    // the file it opened, not bytes that change under it.
    const std::string fresh = path + ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + fresh);
    }
    // The stream was closed at the end of the block above, so its buffered bytes are written out
    // before the file takes its final name.
    if (std::rename(fresh.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot move " + fresh + " to " + path);
}

void checkFieldExtraction(std::string_view input)
{
    if (input.empty())
        return;
    static constexpr char kPairs[3][2] = {{'[', ']'}, {'(', ')'}, {'{', '}'}};
    // Spreads all 256 byte values evenly over the four choices: 'A' is 65, and 65 % 4 is 1, which
    // picks the round brackets.
    const unsigned choice = static_cast<unsigned char>(input.front()) % 4;
    input.remove_prefix(1);
    char open = 0;
    char close = 0;
    if (choice < 3) {
        open = kPairs[choice][0];
        close = kPairs[choice][1];
    } else {
        if (input.size() < 2)
            return;
        // Both may be the same character. Then the last open and last close coincide, and the
        // field must be empty.
        open = input[0];
        close = input[1];
        input.remove_prefix(2);
    }
    const std::string field = ExtractBetween(input, open, close);

    // Read forwards rather than backwards: where each delimiter last occurs.
    std::size_t lastOpen = std::string_view::npos;
    std::size_t lastClose = std::string_view::npos;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (input[i] == open)
            lastOpen = i;
        if (input[i] == close)
            lastClose = i;
    }
    // At least one character must lie between: a[b] has positions 1 and 3 and gives b, while []
    // has 0 and 1 and counts as empty. The npos tests come first because npos + 1 wraps to 0.
    const bool enclosed = lastOpen != std::string_view::npos && lastClose != std::string_view::npos &&
                          lastClose > lastOpen + 1;
    if (!enclosed) {
        if (!field.empty())
            throw FuzzFinding("a field \"" + shown(field) + "\" without a pair of delimiters around it");
        return;
    }
    if (field != input.substr(lastOpen + 1, lastClose - lastOpen - 1))
        throw FuzzFinding("field \"" + shown(field) + "\" is not what lies between the last delimiters");
}

void checkWordList(std::string_view bytes, const std::string& folder)
{
    const std::vector<std::string> lines = splitLines(bytes);

    // The lines the text has: one per line break (CR LF, lone CR, lone LF),
    // and one for text after the last break.
    std::size_t breaks = 0;
    bool trailingText = false;
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            ++breaks;
            // Skips the LF of a CR LF pair so that it counts once: "a\r\nb" has one break and
            // trailing text, two lines in all.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            trailingText = false;
        } else {
            text += c;
            trailingText = true;
        }
    }
    const std::size_t expected = breaks + (trailingText ? 1 : 0);
    if (lines.size() != expected)
        throw FuzzFinding(std::to_string(lines.size()) + " lines where the text has " + std::to_string(expected));
    std::string joined;
    for (const std::string& line : lines) {
        if (line.find_first_of("\r\n") != std::string::npos)
            throw FuzzFinding("a line break inside line \"" + shown(line) + "\"");
        joined += line;
    }
    if (joined != text)
        throw FuzzFinding("the lines do not hold the text of the file");

    const std::string path = folder + "m.txt";
    writeBytes(path, bytes);
    WordList list;
    // Nothing is caught here: a word list has no permitted refusal, whatever its bytes.
    list.load(path);
    // The lines that are entries: all but those of nothing but blanks and
    // tabs, in file order, with their line numbers.
    std::vector<std::size_t> entryLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool blank = true;
        for (const char c : lines[i])
            blank = blank && (c == ' ' || c == '\t');
        if (!blank)
            entryLines.push_back(i);
    }
    if (list.count() != entryLines.size())
        throw FuzzFinding("the list counts " + std::to_string(list.count()) + " of " +
                          std::to_string(entryLines.size()) + " lines that hold something");
    for (std::size_t i = 0; i < entryLines.size(); ++i) {
        if (list.entry(i) != lines[entryLines[i]] || list.lineNumber(i) != entryLines[i] + 1)
            throw FuzzFinding("entry " + std::to_string(i) + " is not line " + std::to_string(entryLines[i] + 1));
        // The results are dropped; the calls only have to survive these entries.
        for (const auto& [open, close] : {std::pair{'[', ']'}, {'(', ')'}, {'{', '}'}})
            static_cast<void>(ExtractBetween(list.entry(i), open, close));
    }
    // The index just past the last entry must give an empty string, also for an empty list.
    if (!list.entry(list.count()).empty())
        throw FuzzFinding("an entry beyond the end");
}

void checkPicture(std::string_view bytes, const std::string& path)
{
    writeBytes(path, bytes);
    QImage image;
    try {
        image = loadPicture(path);
    } catch (const LessonError& error) {
        const std::string text = error.what();
        const std::string prefix = "Cannot decode " + path + ": ";
        // Searching backwards from position 0 can match only at the start. Equal sizes mean that
        // no reason follows the prefix.
        if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size())
            throw FuzzFinding("refused with \"" + shown(text) + "\"");
        return;
    }
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        throw FuzzFinding("an empty picture and no error");
}

void checkRecording(RecordingPlayer& player, std::string_view bytes, const std::string& path)
{
    writeBytes(path, bytes);
    try {
        player.play(path);
    } catch (const EMCIDeviceError& error) {
        if (*error.what() == '\0')
            throw FuzzFinding("refused without a reason");
        // The player belongs to the caller and may have had an earlier recording open; a refusal
        // must leave that closed too.
        if (player.isOpen())
            throw FuzzFinding("refused, and still open");
        return;
    }
    if (!player.isOpen() || player.fileName() != path)
        throw FuzzFinding("started, but nothing is open");
    // No value is expected, but asking for the position of whatever was opened must work.
    static_cast<void>(player.position());
}

}  // namespace lesson::fuzz
