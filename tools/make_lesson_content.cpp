// Makes the lesson's pictures and recordings from the content table:
//   make_lesson_content pictures <table> <resource dir> <lesson dir>
//     letter-page pictures and their .qrc into <resource dir>; dictation
//     pictures into <lesson dir>/images and the word list <lesson dir>/files/m.txt
//   make_lesson_content voice <table> <voice overrides> <voice dir> <espeak-ng> <lame>
//     every recording the table names, spoken, trimmed, levelled and encoded
//     as MP3, and the manifest of what the voice was given (voice.tsv)
#include "base/LessonError.h"
#include "base/FileBytes.h"
#include "lessons/LessonTable.h"
#include "base/Jpeg.h"
#include "tools/VoiceRecordings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <cstdio>
#include <map>
#include <set>

using namespace lesson;

namespace {

const QColor kLetterBlue(0x15, 0x4c, 0xc9);
const QColor kInk(0x22, 0x22, 0x22);
const QColor kPaper(0xff, 0xfd, 0xf6);
const QColor kStripPaper(0xfb, 0xf1, 0xc8);
const QColor kFrame(0xb8, 0xc8, 0xc8);

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

QFont requireFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() != family)
        throw LessonError("font \"" + family.toStdString() + "\" is not installed");
    return font;
}

struct Fonts {
    QFont arabic = requireFont(QStringLiteral("Amiri"), 44);
    QFont latin = requireFont(QStringLiteral("Noto Sans"), 22);
    QFont emoji = requireFont(QStringLiteral("Noto Color Emoji"), 96);
};

// Letters that never join the letter after them have no initial or medial form.
bool joinsToNext(const QString& letter)
{
    static const QString nonJoining = QStringLiteral("اأإآدذرزو");
    return !nonJoining.contains(letter);
}

// The bare letter a page teaches: a hamza on the alif is a sign, not the letter.
QString bareLetter(const std::string& letter)
{
    const QString l = q(letter);
    if (l == QStringLiteral("أ") || l == QStringLiteral("إ") || l == QStringLiteral("آ"))
        return QStringLiteral("ا");
    return l;
}

QImage blank(const PictureRow& row, const QColor& paper)
{
    QImage image(row.width, row.height, QImage::Format_RGB888);
    image.fill(paper);
    QPainter painter(&image);
    painter.setPen(QPen(kFrame, 2));
    painter.drawRect(QRectF(1, 1, row.width - 2, row.height - 2));
    return image;
}

// A shaped line of text, laid out once so that colouring a part of it never
// breaks the joining of the letters around it.
class ShapedLine {
public:
    ShapedLine(const QString& text, const QFont& font) : m_layout(text, font)
    {
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        QTextLine line = m_layout.createLine();
        line.setLineWidth(10000);
        m_layout.endLayout();
        m_width = line.naturalTextWidth();
        m_height = line.height();
        m_left = line.naturalTextRect().left();
    }
    qreal width() const { return m_width; }
    qreal height() const { return m_height; }

    // Draws the line with its right edge at `right`, the characters
    // [from, from + length) in `highlight` and the rest in `ink`.
    void draw(QPainter& painter, qreal right, qreal top, const QColor& ink, int from, int length,
              const QColor& highlight) const
    {
        const QPointF origin(right - m_width - m_left, top);
        for (const QGlyphRun& run : m_layout.glyphRuns()) {
            painter.setPen(ink);
            painter.drawGlyphRun(origin, run);
        }
        if (length > 0) {
            for (const QGlyphRun& run : m_layout.glyphRuns(from, length)) {
                painter.setPen(highlight);
                painter.drawGlyphRun(origin, run);
            }
        }
    }

private:
    QTextLayout m_layout;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_left = 0;  // where the right-aligned line starts inside the layout
};

// UTF-16 range of the `mark`-th letter of a vowelled word, with its vowel signs.
std::pair<int, int> markRange(const QString& word, int mark)
{
    auto isSign = [](QChar c) { return (c.unicode() >= 0x064B && c.unicode() <= 0x0652) || c.unicode() == 0x0670; };
    int letter = 0;
    for (int i = 0; i < word.size(); ++i) {
        if (isSign(word[i]))
            continue;
        if (++letter == mark) {
            int end = i + 1;
            while (end < word.size() && isSign(word[end]))
                ++end;
            return {i, end - i};
        }
    }
    return {0, 0};
}

QImage letterPicture(const PictureRow& row, const Fonts& fonts)
{
    QImage image = blank(row, kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString letter = bareLetter(row.letter());
    const QString tatweel = QStringLiteral("ـ");
    // Isolated, initial, medial, final, read from right to left.
    QStringList forms{letter};
    if (joinsToNext(letter))
        forms << letter + tatweel << tatweel + letter + tatweel;
    forms << tatweel + letter;

    QFont arabic = fonts.arabic;
    arabic.setPixelSize(row.height * 58 / 100);
    const ShapedLine line(forms.join(QStringLiteral("  ")), arabic);
    const qreal right = row.width - 16;
    line.draw(painter, right, (row.height - line.height()) / 2, kLetterBlue, 0, 0, kLetterBlue);

    QFont latin = fonts.latin;
    latin.setPixelSize(row.height * 40 / 100);
    painter.setFont(latin);
    painter.setPen(kInk);
    const QRectF nameBox(12, 0, right - line.width() - 24, row.height);
    painter.drawText(nameBox, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("(%1)").arg(q(row.english)));
    return image;
}

QImage wordPicture(const PictureRow& row, const Fonts& fonts)
{
    QImage image = blank(row, kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const int artSize = row.height - 20;
    QFont emoji = fonts.emoji;
    emoji.setPixelSize(artSize * 80 / 100);
    painter.setFont(emoji);
    painter.drawText(QRectF(10, 10, artSize, artSize), Qt::AlignCenter, q(row.art));

    const QString word = q(row.arabic);
    QFont arabic = fonts.arabic;
    arabic.setPixelSize(std::min(row.height * 38 / 100, 54));
    const auto [from, length] = markRange(word, row.mark);
    const qreal room = row.width - artSize - 36;
    if (const qreal natural = ShapedLine(word, arabic).width(); natural > room)
        arabic.setPixelSize(int(arabic.pixelSize() * room / natural));
    const ShapedLine line(word, arabic);
    const qreal right = row.width - 14;
    line.draw(painter, right, (row.height - line.height()) / 2, kInk, from, length, kLetterBlue);
    return image;
}

QImage stripPicture(const PictureRow& row, const Fonts& fonts)
{
    QImage image = blank(row, kStripPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont latin = fonts.latin;
    latin.setPixelSize(row.height * 46 / 100);
    painter.setFont(latin);
    painter.setPen(kInk);
    painter.drawText(QRectF(0, 0, row.width, row.height), Qt::AlignCenter, q(row.caption()));
    return image;
}

QImage render(const PictureRow& row, const Fonts& fonts)
{
    switch (row.role) {
    case PictureRole::Letter:
        return letterPicture(row, fonts);
    case PictureRole::Word:
        return wordPicture(row, fonts);
    case PictureRole::Strip:
        break;
    }
    return stripPicture(row, fonts);
}

void writeFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw LessonError("cannot write " + path.toStdString());
}

void writeJpeg(const QString& path, const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    RgbImage pixels;
    pixels.width = rgb.width();
    pixels.height = rgb.height();
    for (int y = 0; y < rgb.height(); ++y)
        pixels.pixels.insert(pixels.pixels.end(), rgb.constScanLine(y), rgb.constScanLine(y) + rgb.width() * 3);
    writeFile(path, encodeJpeg(pixels, 90));
}

// "oroszlán" -> "oroszlan": dictation file names stay ASCII so that any
// system can carry the list around.
std::string asciiName(const std::string& word)
{
    static const std::map<QChar, char> folds{
        {u'á', 'a'}, {u'é', 'e'}, {u'í', 'i'}, {u'ó', 'o'}, {u'ö', 'o'},
        {u'ő', 'o'}, {u'ú', 'u'}, {u'ü', 'u'}, {u'ű', 'u'},
    };
    std::string name;
    for (const QChar c : q(word).toLower()) {
        if (const auto fold = folds.find(c); fold != folds.end())
            name += fold->second;
        else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            name += char(c.unicode());
        else
            name += '-';
    }
    return name;
}

void makePictures(const QString& tablePath, const QString& resourceDir, const QString& lessonDir)
{
    const LessonTable table = LessonTable::parse(readFileBytes(tablePath.toStdString()));
    const Fonts fonts;
    QDir().mkpath(resourceDir + "/letter-pages");
    QDir().mkpath(lessonDir + "/images");
    QDir().mkpath(lessonDir + "/files");

    // The table travels with its pictures: the program lays its pages out from it.
    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/letter-pages\">\n"
                                 "    <file alias=\"table.tsv\">%1</file>\n")
                      .arg(QFileInfo(tablePath).absoluteFilePath().toHtmlEscaped());
    std::string wordList;
    std::set<std::string> dictationNames;
    const PictureRow* word = nullptr;
    for (const PictureRow& row : table.rows()) {
        const QImage picture = render(row, fonts);
        const QString name = q(row.control) + ".jpg";
        writeJpeg(resourceDir + "/letter-pages/" + name, picture);
        qrc += QStringLiteral("    <file alias=\"%1\">letter-pages/%1</file>\n").arg(name);

        if (row.role == PictureRole::Word)
            word = &row;
        if (row.role != PictureRole::Strip)
            continue;
        // A word and its strip make one dictation entry.
        const std::string wordName = asciiName(word->english) + ".jpg";
        const std::string stripName = asciiName(word->hungarian) + ".jpg";
        for (const std::string& n : {wordName, stripName}) {
            if (!dictationNames.insert(n).second)
                throw LessonError("two dictation pictures would be called " + n);
        }
        writeJpeg(lessonDir + "/images/" + q(wordName), wordPicture(*word, fonts));
        writeJpeg(lessonDir + "/images/" + q(stripName), picture);
        wordList += "[" + stripName + "] (" + wordName + ") {" + word->sound + "}\r\n";
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    writeFile(resourceDir + "/letter-pages.qrc", qrc.toStdString());
    writeFile(lessonDir + "/files/m.txt", wordList);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 5 && args[1] == "pictures") {
            makePictures(args[2], args[3], args[4]);
            return 0;
        }
        if (args.size() == 7 && args[1] == "voice") {
            makeVoice(args[2], args[3], args[4], args[5], args[6]);
            return 0;
        }
        std::fputs("usage: make_lesson_content pictures <table> <resource dir> <lesson dir>\n"
                   "       make_lesson_content voice <table> <voice overrides> <voice dir> <espeak-ng> <lame>\n",
                   stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_lesson_content: %s\n", error.what());
    }
    return 1;
}
