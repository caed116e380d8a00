// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/LessonPictures.h"

#include "base/LessonError.h"
#include "base/FileBytes.h"
#include "base/Jpeg.h"
#include "decoding/KeptPixels.h"
#include "decoding/PictureLoader.h"
#include "lessons/ArabicScript.h"
#include "lessons/ContentNames.h"
#include "lessons/LessonPalette.h"
#include "tools/ContentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace lesson {
namespace {

const QColor kLetterBlue = QColor::fromRgba(palette::kLetterBlue);
const QColor kJoinBlue(0xa4, 0xb8, 0xe8);  // the tatweel a form joins its neighbours with
const QColor kInk = QColor::fromRgba(palette::kInk);
const QColor kSoftInk(0x5a, 0x64, 0x70);
const QColor kPaper = QColor::fromRgba(palette::kPaper);
const QColor kStripPaper(0xfb, 0xf1, 0xc8);
const QColor kFrame = QColor::fromRgba(palette::kFrame);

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

QFont sized(QFont font, qreal pixelSize)
{
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    return font;
}

// A picture `scale` times the control's size that is painted in the
// control's own coordinates, so every picture is drawn once for all scales.
QImage blank(const PictureRow& row, const QColor& paper, int scale)
{
    QImage image(row.width * scale, row.height * scale, QImage::Format_RGB888);
    image.setDevicePixelRatio(scale);
    image.fill(paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFrame, 2));
    painter.drawRect(QRectF(1, 1, row.width - 2, row.height - 2));
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

std::string jpegBytes(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    RgbImage pixels;
    pixels.width = rgb.width();
    pixels.height = rgb.height();
    for (int y = 0; y < rgb.height(); ++y)
        pixels.pixels.insert(pixels.pixels.end(), rgb.constScanLine(y), rgb.constScanLine(y) + rgb.width() * 3);
    return encodeJpeg(pixels, 90);
}

}  // namespace

// --- ShapedWord ---

ShapedWord::ShapedWord(const QString& text, const QFont& font) : m_layout(text, font)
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
    m_em = QFontInfo(font).pixelSize();

    for (int i = 0; i < text.size(); ++i) {
        if (isVowelSign(text[i].unicode()) && !m_letters.empty())
            ++m_letters.back().length;
        else
            m_letters.push_back({i, 1});
    }
    for (const QGlyphRun& run : m_layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            m_ink |= font.boundingRect(glyphs[i]).translated(positions[i] - QPointF(m_left, 0));
    }
}

void ShapedWord::draw(QPainter& painter, QPointF topRight, const QColor& ink, const std::vector<int>& highlighted,
                      const QColor& highlight) const
{
    const QPointF origin(topRight.x() - m_width - m_left, topRight.y());
    for (int i = 0; i < letterCount(); ++i) {
        const bool marked = std::find(highlighted.begin(), highlighted.end(), i + 1) != highlighted.end();
        painter.setPen(marked ? highlight : ink);
        for (const QGlyphRun& run : m_layout.glyphRuns(m_letters[i].from, m_letters[i].length))
            painter.drawGlyphRun(origin, run);
    }
}

QRectF ShapedWord::letterInkBox(int letter) const
{
    const Letter& range = m_letters.at(std::size_t(letter - 1));
    QRectF ink;
    for (const QGlyphRun& run : m_layout.glyphRuns(range.from, range.length)) {
        const QRawFont font = run.rawFont();
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        const auto advances = font.advancesForGlyphIndexes(glyphs);
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // Vowel signs are marks without an advance of their own; they sit
            // over their letter and say nothing about its neighbours.
            if (advances[i].x() <= 0)
                continue;
            ink |= font.boundingRect(glyphs[i]).translated(positions[i] - QPointF(m_left, 0));
        }
    }
    return ink;
}

std::pair<qreal, qreal> ShapedWord::letterInk(int letter) const
{
    const QRectF ink = letterInkBox(letter);
    if (ink.isNull())
        return {1e9, -1e9};  // no glyph of its own
    return {ink.left(), ink.right()};
}

double ShapedWord::overlap(int letter) const
{
    // A letter without a glyph of its own is drawn by its neighbour's.
    auto merged = [this](int l) {
        if (l < 1 || l > letterCount())
            return false;
        const auto [low, high] = letterInk(l);
        return high < low;
    };
    if (merged(letter) || merged(letter - 1) || merged(letter + 1))
        return 1;
    const auto [low, high] = letterInk(letter);
    qreal worst = 0;
    for (int other = 1; other <= letterCount(); ++other) {
        if (other == letter)
            continue;
        const auto [otherLow, otherHigh] = letterInk(other);
        worst = std::max(worst, std::min(high, otherHigh) - std::max(low, otherLow));
    }
    return double(worst / m_em);
}

// --- PicturePainter ---

PicturePainter::PicturePainter()
    : m_arabic(requireFont(QStringLiteral("Noto Naskh Arabic"), 44)),
      m_latin(requireFont(QStringLiteral("Noto Sans"), 22)),
      m_emoji(requireFont(QStringLiteral("Noto Color Emoji"), 96))
{
}

QImage PicturePainter::render(const PictureRow& row, int scale) const
{
    switch (row.role) {
    case PictureRole::Letter:
        return letterPicture(row, scale);
    case PictureRole::Word:
        return wordPicture(row, scale);
    case PictureRole::Sign:
        return signPicture(row, scale);
    case PictureRole::Strip:
        break;
    }
    return stripPicture(row, scale);
}

namespace {

// The length a syllable's vowel has, as a Hungarian learner names it:
// "rövid á" for بَ, "hosszú á" for بَا: the fatha is nearest the Hungarian
// á, not the rounded a.
QString vowelLengthLabel(const QString& syllable)
{
    struct Vowel {
        char16_t sign;
        char16_t lengthener;
        const char* shortName;
        const char* longName;
    };
    static constexpr Vowel kVowels[]{{0x064E, 0x0627, "rövid á", "hosszú á"},
                                     {0x0650, 0x064A, "rövid i", "hosszú í"},
                                     {0x064F, 0x0648, "rövid u", "hosszú ú"}};
    for (const Vowel& v : kVowels) {
        const qsizetype at = syllable.indexOf(QChar(v.sign));
        if (at < 0)
            continue;
        const bool lengthened = at + 1 < syllable.size() && syllable[at + 1] == QChar(v.lengthener);
        return QString::fromUtf8(lengthened ? v.longName : v.shortName);
    }
    return {};
}

}  // namespace

std::vector<FormCell> letterForms(const PictureRow& row)
{
    // Isolated, initial, medial, final, read from right to left; the
    // tatweel shows the neighbour a form joins. A letter that never joins the
    // next has one joined form, met inside words (نَار) and at their end.
    const std::string bare = bareLetter(row.letter());
    const QString letter = q(bare);
    const QString tatweel = QStringLiteral("ـ");
    // A letter that never joins the next starts a word alone too.
    const bool joins = joinsToNext(bare);
    std::vector<FormCell> forms{{letter, {1}, joins ? QStringLiteral("önálló") : QStringLiteral("önálló / elején"), false}};
    if (joins) {
        forms.push_back({letter + tatweel, {1}, QStringLiteral("szó elején"), false});
        forms.push_back({tatweel + letter + tatweel, {2}, QStringLiteral("közepén"), false});
        forms.push_back({tatweel + letter, {2}, QStringLiteral("végén"), false});
    } else {
        forms.push_back({tatweel + letter, {2}, QStringLiteral("közepén / végén"), false});
    }
    // Syllables that show the letter at work, with its vowel's length. The
    // alif that carries a hamza, where no syllables are given, shows the
    // hamza on its seats with the three vowels its page teaches: أَ إِ أُ.
    std::vector<std::string> atWork = row.syllablesAtWork();
    if (atWork.empty() && row.letter() != bare && bare == "ا")
        atWork = {"أَ", "إِ", "أُ"};
    for (const std::string& syllable : atWork) {
        const QString text = q(syllable);
        std::vector<int> taught;
        const auto letters = baseLetters(syllable);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (bareLetter(letters[i]) == bare)
                taught.push_back(int(i) + 1);
        }
        forms.push_back({text, taught, vowelLengthLabel(text), true});
    }
    return forms;
}

// The letter's name at the left, as a Hungarian spells it with the Latin
// name beside it and a hint of its sound under it; its forms from right to
// left, each with its name below.
QImage PicturePainter::letterPicture(const PictureRow& row, int scale) const
{
    QImage image = blank(row, kPaper, scale);
    QPainter painter(&image);
    prepare(painter);
    const qreal width = row.width;
    const qreal height = row.height;

    const QString name = q(row.hungarian.empty() ? row.english : row.hungarian);
    const QString latin = name == q(row.english) ? QString() : QStringLiteral("(%1)").arg(q(row.english));
    const QString hint = q(row.art);
    QFont nameFont = sized(m_latin, height * 0.33);
    nameFont.setBold(true);
    const QFont latinFont = sized(m_latin, height * 0.2);
    const qreal maxHintWidth = width * 0.4;
    QFont hintFont = sized(m_latin, height * 0.175);
    hintFont.setItalic(true);
    if (const qreal natural = QFontMetricsF(hintFont).horizontalAdvance(hint); natural > maxHintWidth)
        hintFont = sized(hintFont, hintFont.pixelSize() * maxHintWidth / natural);
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF latinMetrics(latinFont);
    const QFontMetricsF hintMetrics(hintFont);
    const qreal nameWidth = nameMetrics.horizontalAdvance(name);
    const qreal gap = latin.isEmpty() ? 0 : latinMetrics.horizontalAdvance(QStringLiteral(" "));
    const qreal nameLineWidth = nameWidth + gap + (latin.isEmpty() ? 0 : latinMetrics.horizontalAdvance(latin));
    const qreal blockWidth = std::max(nameLineWidth, hint.isEmpty() ? 0 : hintMetrics.horizontalAdvance(hint));
    const qreal blockHeight = nameMetrics.height() + (hint.isEmpty() ? 0 : hintMetrics.height());
    const qreal nameTop = (height - blockHeight) / 2;
    const qreal baseline = nameTop + nameMetrics.ascent();
    painter.setFont(nameFont);
    painter.setPen(kInk);
    painter.drawText(QPointF(14, baseline), name);
    if (!latin.isEmpty()) {
        painter.setFont(latinFont);
        painter.setPen(kSoftInk);
        painter.drawText(QPointF(14 + nameWidth + gap, baseline), latin);
    }
    if (!hint.isEmpty()) {
        painter.setFont(hintFont);
        painter.setPen(kSoftInk);
        painter.drawText(QPointF(14, nameTop + nameMetrics.height() + hintMetrics.ascent()), hint);
    }

    const std::vector<FormCell> forms = letterForms(row);
    const qreal left = 14 + blockWidth + 14;
    const qreal right = width - 8;
    // A cell for each form, wide enough for its label; the labels made
    // smaller where they would run into the name.
    QFont labelFont = sized(m_latin, std::max(10.0, height * 0.155));
    const auto labelsWidthIn = [&forms](const QFontMetricsF& metrics) {
        qreal sum = 0;
        for (const FormCell& form : forms)
            sum += metrics.horizontalAdvance(form.label) + 6;
        return sum;
    };
    if (const qreal natural = labelsWidthIn(QFontMetricsF(labelFont)); natural > right - left)
        labelFont = sized(labelFont, labelFont.pixelSize() * (right - left) / natural);
    const QFontMetricsF labelMetrics(labelFont);
    const qreal labelTop = height - 4 - labelMetrics.height();
    std::vector<qreal> cells;
    qreal labelsWidth = 0;
    for (const FormCell& form : forms) {
        cells.push_back(labelMetrics.horizontalAdvance(form.label) + 6);
        labelsWidth += cells.back();
    }
    const qreal spare = std::max(0.0, (right - left) - labelsWidth) / qreal(forms.size());
    for (qreal& cell : cells)
        cell += spare;
    const qreal formTop = 5;
    const qreal formRoom = labelTop - 1 - formTop;

    // One size for all forms: as large as the tallest and widest allow.
    auto shapeAll = [&](const QFont& font) {
        std::vector<std::unique_ptr<ShapedWord>> shaped;
        for (const FormCell& form : forms)
            shaped.push_back(std::make_unique<ShapedWord>(form.text, font));
        return shaped;
    };
    auto extent = [&](const std::vector<std::unique_ptr<ShapedWord>>& shaped) {
        QRectF all;
        qreal tightest = 1e9;  // the smallest room a cell leaves for its form, as a share of the form
        for (std::size_t i = 0; i < shaped.size(); ++i) {
            all |= shaped[i]->ink();
            tightest = std::min(tightest, (cells[i] - 8) / shaped[i]->ink().width());
        }
        return std::pair{all, tightest};
    };
    QFont arabic = sized(m_arabic, height * 0.62);
    auto shaped = shapeAll(arabic);
    const auto [natural, naturalRoom] = extent(shaped);
    const qreal shrink = std::min({1.0, formRoom / natural.height(), naturalRoom});
    if (shrink < 1) {
        arabic = sized(m_arabic, arabic.pixelSize() * shrink);
        shaped = shapeAll(arabic);
    }
    const auto [ink, room] = extent(shaped);
    const qreal lineTop = formTop + (formRoom - ink.height()) / 2 - ink.top();

    painter.setFont(labelFont);
    qreal cellRight = right;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const qreal centre = cellRight - cells[i] / 2;
        const ShapedWord& form = *shaped[i];
        const qreal lineLeft = centre - form.ink().center().x();
        form.draw(painter, QPointF(lineLeft + form.width(), lineTop), forms[i].atWork ? kInk : kJoinBlue, forms[i].taught,
                  kLetterBlue);
        painter.setPen(kSoftInk);
        painter.drawText(QRectF(cellRight - cells[i], labelTop, cells[i], labelMetrics.height()), Qt::AlignCenter,
                         forms[i].label);
        cellRight -= cells[i];
    }
    return image;
}

ShapedWord PicturePainter::shapedWord(const PictureRow& row) const
{
    const QString word = q(row.arabic);
    const qreal artSize = row.height - 20;
    const qreal room = row.width - artSize - 40;
    const QFont natural = sized(m_arabic, std::min(row.height * 0.4, 56.0));
    const ShapedWord shaped(word, natural);
    const qreal shrink = std::min({1.0, room / shaped.ink().width(), (row.height - 16) / shaped.ink().height()});
    if (shrink >= 1)
        return ShapedWord(word, natural);
    return ShapedWord(word, sized(m_arabic, natural.pixelSize() * shrink));
}

QImage PicturePainter::wordPicture(const PictureRow& row, int scale) const
{
    QImage image = wordlessPicture(row, scale);
    QPainter painter(&image);
    prepare(painter);
    const ShapedWord word = shapedWord(row);
    word.draw(painter, wordTopRight(row, word), kInk, row.taughtLetters(), kLetterBlue);
    return image;
}

// A sign's examples side by side, read from the right, each in a cell of its
// own, all in the blue a taught letter is drawn in and at one size: as large
// as the tallest and widest allow.
QImage PicturePainter::signPicture(const PictureRow& row, int scale) const
{
    QImage image = blank(row, kPaper, scale);
    QPainter painter(&image);
    prepare(painter);
    const std::vector<std::string> examples = row.examples();
    if (examples.empty())
        return image;
    const qreal cell = (row.width - 16) / qreal(examples.size());
    const auto shapeAll = [&](const QFont& font) {
        std::vector<std::unique_ptr<ShapedWord>> shaped;
        for (const std::string& example : examples)
            shaped.push_back(std::make_unique<ShapedWord>(q(example), font));
        return shaped;
    };
    QFont font = sized(m_arabic, row.height * 0.62);
    auto shaped = shapeAll(font);
    qreal shrink = 1;
    for (const auto& word : shaped)
        shrink = std::min({shrink, (cell - 12) / word->ink().width(), (row.height - 14) / word->ink().height()});
    if (shrink < 1) {
        font = sized(font, font.pixelSize() * shrink);
        shaped = shapeAll(font);
    }
    // One line for all: the examples sit on one baseline.
    QRectF ink;
    for (const auto& word : shaped)
        ink |= word->ink();
    const qreal top = (row.height - ink.height()) / 2 - ink.top();
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        const ShapedWord& word = *shaped[i];
        const qreal centre = row.width - 8 - cell * (qreal(i) + 0.5);
        const qreal left = centre - word.ink().center().x();
        word.draw(painter, QPointF(left + word.width(), top), kLetterBlue, {}, kLetterBlue);
    }
    return image;
}

// The art where the word picture has it, so that when the check turns to the
// word picture the illustration stays put and only the word appears beside it.
QImage PicturePainter::wordlessPicture(const PictureRow& row, int scale) const
{
    QImage image = blank(row, kPaper, scale);
    QPainter painter(&image);
    prepare(painter);
    const qreal artSize = row.height - 20;
    painter.setFont(sized(m_emoji, artSize * 0.8));
    painter.drawText(QRectF(10, 10, artSize, artSize), Qt::AlignCenter, q(row.art));
    return image;
}

// The word's ink right-aligned beside the art and centred from top to bottom.
QPointF PicturePainter::wordTopRight(const PictureRow& row, const ShapedWord& word) const
{
    const qreal inkRight = row.width - 18;
    return {inkRight + (word.width() - word.ink().right()), (row.height - word.ink().height()) / 2 - word.ink().top()};
}

QImage PicturePainter::stripPicture(const PictureRow& row, int scale) const
{
    QImage image = blank(row, kStripPaper, scale);
    QPainter painter(&image);
    prepare(painter);
    // A caption wider than its strip is made smaller, never cut.
    QFont font = sized(m_latin, row.height * 0.46);
    const QString caption = q(row.caption());
    if (const qreal natural = QFontMetricsF(font).horizontalAdvance(caption); natural > row.width - 12)
        font = sized(font, font.pixelSize() * (row.width - 12) / natural);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRectF(0, 0, row.width, row.height), Qt::AlignCenter, caption);
    return image;
}

// --- the files ---

void writeLessonPictures(const QString& tablePath, const QString& qrcPath, const QString& lessonDir,
                         ContentFiles& files)
{
    const LessonTable table = LessonTable::parse(readFileBytes(tablePath.toStdString()));
    const PicturePainter painter;
    const QString folder = q(std::string(kLetterPictureFolder));
    const QString resourceDir = QFileInfo(qrcPath).absolutePath() + "/" + folder;
    const QString imagesDir = lessonDir + "/" + q(std::string(kImagesFolder));
    const QString filesDir = lessonDir + "/" + q(std::string(kFilesFolder));
    for (const QString& dir : {resourceDir, imagesDir, filesDir})
        QDir().mkpath(dir);

    // One list for each scale, so that each scale's pictures lie together in
    // the program: a page read at one scale then brings in none of the
    // other scale's bytes around it.
    std::array<QString, kPictureScales.size()> qrc;
    qrc.fill(QStringLiteral("<RCC>\n  <qresource prefix=\"/%1\">\n").arg(folder));
    // The first page's pictures kept decoded, each scale in a list of its
    // own: compiled apart from the JPEGs, whose sizes are any number of
    // bytes, every one starts on a 4-byte boundary as its rows must.
    std::array<QString, kPictureScales.size()> keptQrc = qrc;
    std::string wordList;
    std::set<std::string> dictationNames;
    const PictureRow* word = nullptr;
    std::array<QImage, kPictureScales.size()> wordPictures;
    std::array<QImage, kPictureScales.size()> wordlessPictures;
    for (const PictureRow& row : table.rows()) {
        std::array<QImage, kPictureScales.size()> pictures;
        for (std::size_t s = 0; s < kPictureScales.size(); ++s) {
            const QString name = q(atScale(letterPictureFile(row.control), kPictureScales[s]));
            pictures[s] = painter.render(row, kPictureScales[s]);
            const std::string jpeg = jpegBytes(pictures[s]);
            files.write(resourceDir + "/" + name, jpeg);
            qrc[s] += QStringLiteral("    <file alias=\"%1\">%2/%1</file>\n").arg(name, folder);
            if (row.page == kFirstPage) {
                // The JPEG's own pixels, as the program would decode them.
                const QString kept = q(keptPixelsFile(name.toStdString()));
                files.write(resourceDir + "/" + kept, keptPixelsBytes(decodeJpegImage(jpeg, name.toStdString())));
                keptQrc[s] += QStringLiteral("    <file alias=\"%1\">%2/%1</file>\n").arg(kept, folder);
            }
        }
        if (row.role == PictureRole::Word) {
            word = &row;
            wordPictures = pictures;
            for (std::size_t s = 0; s < kPictureScales.size(); ++s)
                wordlessPictures[s] = painter.wordlessPicture(row, kPictureScales[s]);
        }
        if (row.role == PictureRole::Sign)
            word = nullptr;
        // A word and its strip make one dictation entry; a sign's strip none.
        if (row.role != PictureRole::Strip || !word)
            continue;
        const DictationPictureNames names = dictationPictureNames(*word);
        for (const std::string& n : {names.word, names.strip, names.wordless}) {
            if (!dictationNames.insert(n).second)
                throw LessonError("two dictation pictures would be called " + n);
        }
        for (std::size_t s = 0; s < kPictureScales.size(); ++s) {
            files.write(imagesDir + "/" + q(atScale(names.word, kPictureScales[s])), jpegBytes(wordPictures[s]));
            files.write(imagesDir + "/" + q(atScale(names.strip, kPictureScales[s])), jpegBytes(pictures[s]));
            files.write(imagesDir + "/" + q(atScale(names.wordless, kPictureScales[s])),
                        jpegBytes(wordlessPictures[s]));
        }
        // The written word last, so that a reader that knows only the three
        // names finds them where it always did; the picture without the word
        // between them and it, where such a reader passes over it.
        wordList += "[" + names.strip + "] (" + names.word + ") {" + word->sound + "} |" + names.wordless + "| <" +
                    word->arabic + ">\r\n";
    }
    for (std::size_t s = 0; s < kPictureScales.size(); ++s) {
        qrc[s] += QStringLiteral("  </qresource>\n</RCC>\n");
        files.write(q(atScale(qrcPath.toStdString(), kPictureScales[s])), qrc[s].toStdString());
        keptQrc[s] += QStringLiteral("  </qresource>\n</RCC>\n");
        files.write(q(atScale(keptPixelsList(qrcPath.toStdString()), kPictureScales[s])), keptQrc[s].toStdString());
    }
    files.write(filesDir + "/" + q(std::string(kWordListName)), wordList);

    for (const QString& dir : {resourceDir, imagesDir})
        files.removeOthers(dir, QStringLiteral("*.jpg"));
    files.removeOthers(resourceDir, QStringLiteral("*.pixels"));
}

}  // namespace lesson
