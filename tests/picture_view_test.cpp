// SPDX-License-Identifier: GPL-3.0-or-later
// Which file a picture view decodes, on the screen the test process runs on:
// built twice, for a 1x screen (gui_tests) and for a 2x one (scaled_gui_tests,
// QT_SCALE_FACTOR=2). SCREEN_RATIO says which.
#include "TempDir.h"

#include "base/Jpeg.h"
#include "base/LessonError.h"
#include "decoding/PictureLoader.h"
#include "decoding/PictureWorkers.h"
#include "lessons/ContentNames.h"
#include "lessons/LessonContent.h"
#include "lessons/LetterPage.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/PictureView.h"

#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

// The letter pages' pictures, registered as the window registers them.
static void initLetterPictures()
{
    Q_INIT_RESOURCE(letter_pages);
    Q_INIT_RESOURCE(letter_pages_2x);
    Q_INIT_RESOURCE(letter_pages_kept);
    Q_INIT_RESOURCE(letter_pages_kept_2x);
}

namespace lesson {
namespace {

#if SCREEN_RATIO == 1  // needs no screen: once is enough
TEST(PictureChoice, DoubleSizeFileWhenTheScreenIsFinerAndItExists)
{
    struct Case {
        std::string file;
        double ratio;
        bool twinExists;
        std::string chosen;
        double imageRatio;
    };
    const Case cases[] = {
        {"images/lion.jpg", 1.0, true, "images/lion.jpg", 1.0},
        {"images/lion.jpg", 2.0, true, "images/lion@2x.jpg", 2.0},
        {"images/lion.jpg", 1.25, true, "images/lion@2x.jpg", 2.0},
        {"images/lion.jpg", 3.0, true, "images/lion@2x.jpg", 2.0},
        {"images/lion.jpg", 2.0, false, "images/lion.jpg", 1.0},
        {":/letter-pages/Image3.jpg", 2.0, true, ":/letter-pages/Image3@2x.jpg", 2.0},
        {"a.b/c.d.JPG", 2.0, true, "a.b/c.d@2x.JPG", 2.0},
        {"v1.2/noext", 2.0, true, "v1.2/noext@2x", 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " at " + std::to_string(c.ratio));
        std::vector<std::string> asked;
        const PictureChoice choice = choosePictureFile(c.file, c.ratio, [&](const std::string& file) {
            asked.push_back(file);
            return c.twinExists;
        });
        EXPECT_EQ(choice.file, c.chosen);
        EXPECT_EQ(choice.ratio, c.imageRatio);
        if (c.ratio == 1.0) {
            EXPECT_TRUE(asked.empty()) << "a 1x screen never looks for the twin";
        }
    }
}
#endif

class PictureViewOnThisScreen : public ::testing::Test {
protected:
    // A plain picture of one colour, encoded as the generator does.
    std::string writeJpeg(const std::string& name, int width, int height, std::uint8_t red)
    {
        RgbImage image{width, height, {}};
        for (int i = 0; i < width * height; ++i)
            image.pixels.insert(image.pixels.end(), {red, 40, 40});
        return dir.write(name, encodeJpeg(image, 95));
    }
    // Shows `file` through a decoder that notes every file it is given.
    void show(const std::string& file)
    {
        view.showPictureFile(file, [this](const std::string& chosen) {
            decoded.push_back(chosen);
            return loadPicture(chosen);
        });
    }

    testing::TempDir dir;
    PictureView view{nullptr, true};
    std::vector<std::string> decoded;
};

TEST_F(PictureViewOnThisScreen, DecodesOnlyTheFileForItsScreenAtAnUnchangedSize)
{
    ASSERT_EQ(view.devicePixelRatioF(), SCREEN_RATIO) << "the test process runs on the screen it was built for";
    const std::string single = writeJpeg("lion.jpg", 40, 20, 200);
    const std::string twin = writeJpeg("lion@2x.jpg", 80, 40, 20);
    view.setGeometry(5, 6, 40, 20);

    show(single);
    EXPECT_EQ(decoded, std::vector<std::string>{SCREEN_RATIO > 1 ? twin : single});
    EXPECT_EQ(view.picture().devicePixelRatio(), SCREEN_RATIO);
    EXPECT_EQ(view.picture().deviceIndependentSize(), QSizeF(40, 20)) << "covers what the 1x one covers";
    EXPECT_EQ(view.geometry(), QRect(5, 6, 40, 20));
    EXPECT_EQ(qRed(view.picture().pixel(10, 10)) > 100, SCREEN_RATIO == 1) << "the pixels are the chosen file's";
}

TEST_F(PictureViewOnThisScreen, WithoutTheTwinTheOneTimesFileIsShown)
{
    const std::string single = writeJpeg("lion.jpg", 40, 20, 200);
    show(single);
    EXPECT_EQ(decoded, std::vector<std::string>{single});
    EXPECT_EQ(view.picture().devicePixelRatio(), 1.0);
    EXPECT_EQ(view.picture().size(), QSize(40, 20));
}

TEST_F(PictureViewOnThisScreen, NeitherFileNamesTheOneTimesFileAndKeepsWhatWasShown)
{
    const std::string single = writeJpeg("lion.jpg", 40, 20, 200);
    show(single);
    const QImage before = view.picture();
    const std::string missing = dir.dir() + "tiger.jpg";
    try {
        show(missing);
        ADD_FAILURE() << "showed a missing picture";
    } catch (const LessonError& error) {
        EXPECT_STREQ(error.what(), ("Cannot open file " + missing).c_str());
    }
    EXPECT_EQ(view.picture(), before);

    view.releasePicture();
    EXPECT_TRUE(view.picture().isNull());
}

// Whether the page of memory holding `byte` is mapped into this process
// (its present bit in /proc/self/pagemap).
bool mappedInThisProcess(const void* byte)
{
    const long pageSize = sysconf(_SC_PAGESIZE);
    const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0)
        throw std::runtime_error("cannot read /proc/self/pagemap");
    std::uint64_t entry = 0;
    const off_t at = off_t(reinterpret_cast<std::uintptr_t>(byte) / std::uintptr_t(pageSize) * sizeof entry);
    const bool read = ::pread(pagemap, &entry, sizeof entry, at) == sizeof entry;
    ::close(pagemap);
    if (!read)
        throw std::runtime_error("cannot read /proc/self/pagemap");
    return (entry >> 63) & 1;
}

// The page a new learner opens on shows its pictures the moment it asks for
// them, from the program's own bytes at this screen's scale, so the first
// paint has them without decoding. Those bytes are never handed to the
// decoders to write into, and once the page lets them go they leave this
// process's memory until it is shown again. The next page's pictures still
// come decoded, and are reused once let go: the contrast shows the check
// can tell.
TEST(FirstLetterPage, ShowsItsKeptPicturesAtOnceAndNeverGivesThemToBeWrittenInto)
{
    initLetterPictures();
    const LessonContent content = loadLessonContent();
    QStringList shown;
    ErrorDisplay errors([&shown](const QString& text) { shown << text; });
    PictureWorkers workers(64 << 20);
    for (const int number : {kFirstPage, kFirstPage + 1}) {
        SCOPED_TRACE("page " + std::to_string(number));
        LetterPage page(nullptr, content.table.page(number), errors, workers, [](const std::string&) {});
        page.loadPictures();
        const QList<PictureView*> views = page.findChildren<PictureView*>();
        ASSERT_EQ(views.size(), qsizetype(content.table.page(number).size()));
        for (PictureView* view : views) {
            const std::string name = view->objectName().toStdString();
            const QImage kept = keptLetterPicture(view->choosePicture(letterPictureResource(name)).file);
            if (number != kFirstPage) {
                EXPECT_TRUE(kept.isNull()) << name;
                EXPECT_TRUE(view->picture().isNull()) << name << " before the decoders delivered it";
                continue;
            }
            ASSERT_FALSE(kept.isNull()) << name;
            EXPECT_EQ(view->picture().constBits(), kept.constBits()) << name << " is painted where it lies";
            EXPECT_EQ(view->picture().devicePixelRatio(), SCREEN_RATIO) << name;
            EXPECT_EQ(view->picture().size() / SCREEN_RATIO, view->size()) << name;
        }
        ASSERT_TRUE(QTest::qWaitFor([&page] { return page.picturesArrived(); }, 10000));
        // Every kept picture's middle row is read, as painting reads it.
        std::vector<std::pair<QImage, const uchar*>> kept;
        for (PictureView* view : views) {
            if (number != kFirstPage)
                break;
            const QImage& picture = view->picture();
            const uchar* middle = picture.constScanLine(picture.height() / 2);
            volatile uchar read = middle[0];
            (void)read;
            ASSERT_TRUE(mappedInThisProcess(middle)) << view->objectName().toStdString();
            kept.emplace_back(picture.copy(), middle);
        }
        page.releasePictures();
        if (number == kFirstPage)
            EXPECT_EQ(workers.spare().spareBytes(), 0U) << "the program's own bytes are given to be written into";
        else
            EXPECT_GT(workers.spare().spareBytes(), 0U) << "decoded pictures let go are reused";
        // Let go, the kept pictures leave this process's memory, and come
        // back unchanged when the page is shown again.
        for (const auto& [copy, middle] : kept)
            EXPECT_FALSE(mappedInThisProcess(middle)) << "a kept picture let go is still counted in memory";
        page.loadPictures();
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(views[qsizetype(i)]->picture(), kept[i].first) << views[qsizetype(i)]->objectName().toStdString();
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
}

}  // namespace
}  // namespace lesson
