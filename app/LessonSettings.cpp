// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LessonSettings.h"

#include <QSettings>

#include <algorithm>

namespace lesson {
namespace {

template <typename T>
std::optional<T> valueOf(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    // An invalid value means the key is missing. canConvert() judges the stored type only, not
    // whether the content converts.
    if (!value.isValid() || !value.canConvert<T>())
        return std::nullopt;
    return value.value<T>();
}

// Asks the conversion itself, as valueOf() cannot: a stored "abc" has a convertible type but would
// come back as 0, a believable page number.
std::optional<int> intOf(const QSettings& settings, const QString& key)
{
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

LessonSettings LessonSettings::read()
{
    const QSettings settings;
    LessonSettings read;
    read.windowPosition = valueOf<QPoint>(settings, QStringLiteral("window/position"));
    read.windowSize = valueOf<QSize>(settings, QStringLiteral("window/size"));
    // A negative width or height counts as no size at all, so the default size stays.
    if (read.windowSize && !read.windowSize->isValid())
        read.windowSize.reset();
    read.page = intOf(settings, QStringLiteral("window/page"));
    read.pace = intOf(settings, QStringLiteral("dictation/pace"));
    // Only what write() leaves: any other text is no answer to the question.
    const auto flag = [&settings](const char* key, bool otherwise) {
        const QString text = settings.value(QLatin1String(key)).toString();
        if (text == QLatin1String("true"))
            return true;
        // A missing key reads as empty text and so gives `otherwise`: the keyboard shows until
        // "false" is stored.
        return text == QLatin1String("false") ? false : otherwise;
    };
    read.checksEachWord = flag("dictation/checkEachWord", false);
    read.writesOnPaper = flag("dictation/writeOnPaper", false);
    read.showsKeyboard = flag("dictation/keyboard", true);
    read.checksVowelSigns = flag("dictation/vowelSigns", false);
    read.listPart = intOf(settings, QStringLiteral("dictation/words"));
    read.furthestLetterPage = intOf(settings, QStringLiteral("lesson/furthestLetterPage"));
    return read;
}

// An empty optional leaves the key as it was stored, so a value not known in this run is kept, not
// erased.
void LessonSettings::write() const
{
    QSettings settings;
    if (windowPosition)
        settings.setValue(QStringLiteral("window/position"), *windowPosition);
    if (windowSize)
        settings.setValue(QStringLiteral("window/size"), *windowSize);
    if (page)
        settings.setValue(QStringLiteral("window/page"), *page);
    if (pace)
        settings.setValue(QStringLiteral("dictation/pace"), *pace);
    settings.setValue(QStringLiteral("dictation/checkEachWord"), checksEachWord);
    settings.setValue(QStringLiteral("dictation/writeOnPaper"), writesOnPaper);
    settings.setValue(QStringLiteral("dictation/keyboard"), showsKeyboard);
    settings.setValue(QStringLiteral("dictation/vowelSigns"), checksVowelSigns);
    if (listPart)
        settings.setValue(QStringLiteral("dictation/words"), *listPart);
    if (furthestLetterPage)
        settings.setValue(QStringLiteral("lesson/furthestLetterPage"), *furthestLetterPage);
}

std::optional<QRect> restoredFrame(const QRect& frame, const QList<QRect>& available)
{
    if (!frame.isValid())
        return std::nullopt;
    // The screen that shows the most of it, if any shows at least half:
    // a window left mostly off every screen would be out of reach.
    const QRect* best = nullptr;
    qint64 bestArea = 0;
    for (const QRect& screen : available) {
        // A screen that misses the frame gives an empty rectangle of area 0, which never beats
        // bestArea.
        const QRect shown = screen & frame;
        const qint64 area = qint64(shown.width()) * shown.height();
        if (area > bestArea) {
            bestArea = area;
            best = &screen;
        }
    }
    // Each screen is judged alone. An 800x600 frame covers 480000 pixels, so one screen must show
    // at least 240000 of them; split evenly over two screens it still passes, and the first listed
    // wins.
    if (!best || bestArea * 2 < qint64(frame.width()) * frame.height())
        return std::nullopt;
    // Shrinking comes before moving: std::clamp needs its lower bound not above the upper one,
    // which holds only once the frame fits the screen.
    QRect placed(frame.topLeft(), frame.size().boundedTo(best->size()));
    // QRect's right() is left + width - 1, hence the + 1. On a screen from 0 to 1919, a frame 800
    // wide can start at 1120 at most.
    placed.moveLeft(std::clamp(placed.left(), best->left(), best->right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), best->top(), best->bottom() + 1 - placed.height()));
    return placed;
}

}  // namespace lesson
