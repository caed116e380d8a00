// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures decoded off the window's thread: the window answers while a large
// one decodes, and the memory pages give back is reused only when nobody
// still shows it.
#include "GuiFixture.h"

#include "decoding/ImageRecycler.h"
#include "decoding/PictureLoader.h"
#include "dictation/DictationPage.h"
#include "widgets/PictureView.h"

#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace lesson {
namespace {

using testing::LessonWindow;

TEST(PictureWorkers, ALargePictureInTheWordListDecodesWhileTheWindowAnswers)
{
    testing::TempDir dir;
    for (const char* file : {"images/oroszlan.jpg", "voice/a1.mp3"})
        testing::copyFromLesson(dir, file);
    // As large as a picture may be; one grey with a stripe, so that the file
    // stays small while the decoder still makes every row.
    constexpr int kSide = 8000;
    {
        QImage big(kSide, kSide, QImage::Format_Grayscale8);
        big.fill(200);
        QPainter(&big).fillRect(0, kSide / 2, kSide, 8, Qt::black);
        ASSERT_TRUE(big.save(QString::fromStdString(dir.dir() + "images/big.png"), "PNG"));
    }
    dir.write("files/m.txt", "[oroszlan.jpg] (big.png) {a1.mp3}\n");
    LessonWindow lesson(dir.dir() + "Project1");
    ASSERT_TRUE(lesson.openSound());
    lesson.form->show();
    lesson.form->PageControl1()->setCurrentIndex(29);
    auto* page = lesson.form->dictationPage();
    auto* wordPicture = lesson.form->findChild<PictureView*>("Image286");

    int ticks = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&ticks] { ++ticks; });
    heartbeat.start(1);
    QTest::mouseClick(lesson.form->findChild<QPushButton*>("Button5"), Qt::LeftButton);
    // The click is over and the picture is still on its way: the step did
    // not decode on the window's thread.
    EXPECT_TRUE(page->dictation().stepUnderWay());
    EXPECT_TRUE(wordPicture->picture().isNull());
    const int ticksAtClick = ticks;
    ASSERT_TRUE(lesson.picturesArrive());
    EXPECT_GT(ticks, ticksAtClick + 1) << "the window's timers went on while the picture decoded";

    EXPECT_EQ(wordPicture->picture().size(), QSize(kSide, kSide));
    EXPECT_EQ(lesson.form->MediaPlayer1().fileName(), dir.dir() + "voice/a1.mp3");
    EXPECT_EQ(page->dictation().wordIndex(), 1u);
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();
}

TEST(PictureWorkers, AStepAskedForWhileOneIsUnderWayAddsNoOther)
{
    LessonWindow lesson;
    ASSERT_TRUE(lesson.openSound());
    lesson.form->show();
    lesson.form->PageControl1()->setCurrentIndex(29);
    auto* page = lesson.form->dictationPage();
    page->setPace(0);
    QTest::mouseClick(lesson.form->findChild<QPushButton*>("Button5"), Qt::LeftButton);
    ASSERT_TRUE(page->dictation().stepUnderWay());
    // "Next word" pressed again and again before the first word is out.
    for (int i = 0; i < 3; ++i)
        lesson.errors.run([page] { page->Button5Click(); });
    ASSERT_TRUE(lesson.picturesArrive());
    EXPECT_EQ(page->dictation().wordIndex(), 1u);
    lesson.errors.run([page] { page->Button5Click(); });
    ASSERT_TRUE(lesson.picturesArrive());
    EXPECT_EQ(page->dictation().wordIndex(), 2u);
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();
}

TEST(ImageRecycler, ReusesOnlyWhatNobodyElseHoldsAndNoMoreThanItsBound)
{
    const QImage::Format format = QImage::Format_RGB32;
    const std::size_t oneImage = 64 * 32 * 4;
    ImageRecycler spare(2 * oneImage);

    QImage alone(64, 32, format);
    const uchar* aloneBits = alone.constBits();
    spare.give(std::move(alone));
    EXPECT_EQ(spare.spareBytes(), oneImage);
    EXPECT_EQ(spare.take(32, 64, format).constBits() == aloneBits, false) << "another size gets fresh memory";
    QImage reused = spare.take(64, 32, format);
    EXPECT_EQ(reused.constBits(), aloneBits);
    EXPECT_EQ(spare.spareBytes(), 0u);

    // Still shown somewhere: writing into it would change that picture.
    QImage shown(64, 32, format);
    shown.fill(Qt::red);
    const QImage stillShown = shown;
    spare.give(std::move(shown));
    EXPECT_EQ(spare.spareBytes(), 0u);
    EXPECT_EQ(stillShown.pixelColor(0, 0), QColor(Qt::red));

    for (int i = 0; i < 3; ++i)
        spare.give(QImage(64, 32, format));
    EXPECT_EQ(spare.spareBytes(), 2 * oneImage) << "the third is let go";
}

TEST(ImageRecycler, AJpegDecodedIntoReusedMemoryIsTheSamePicture)
{
    const std::string file = std::string(LESSON_DIR) + "/images/oroszlan.jpg";
    const QImage fresh = loadPicture(file);
    ImageRecycler spare(64 * 1024 * 1024);
    QImage old(fresh.size(), fresh.format());
    old.fill(Qt::green);
    old.setDevicePixelRatio(2);
    spare.give(std::move(old));
    const QImage decoded = loadPicture(file, &spare);
    EXPECT_EQ(spare.spareBytes(), 0u) << "the spare image was used";
    EXPECT_EQ(decoded, fresh);
    EXPECT_EQ(decoded.devicePixelRatio(), 1.0);
}

}  // namespace
}  // namespace lesson
