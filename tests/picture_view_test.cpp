// SPDX-License-Identifier: GPL-3.0-or-later
// Which file a picture view decodes, on the screen the test process runs on:
// built twice, for a 1x screen (gui_tests) and for a 2x one (scaled_gui_tests,
// QT_SCALE_FACTOR=2). SCREEN_RATIO says which.
#include "TempDir.h"

#include "base/Jpeg.h"
#include "base/LessonError.h"
#include "decoding/PictureLoader.h"
#include "widgets/PictureView.h"

#include <gtest/gtest.h>

#include <set>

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

}  // namespace
}  // namespace lesson
