// The 28 phase pictures as the build stages them beside the program.

#include "ui/moon/moon_picture.h"

#include <gif_lib.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

const QString kFolder = QStringLiteral(NUVAR_BINARY_DIR "/bin/moon");

QString pictureFile(int step) {
    return QStringLiteral("%1/moon%2.gif").arg(kFolder).arg(step, 2, 10, QLatin1Char('0'));
}

// Pixels of the lit side: bright and pale, unlike the dark side, its rim and the ground.
int litPixels(const QImage& image) {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lit += qGray(image.pixel(x, y)) > 180;
    return lit;
}

} // namespace

class MoonPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Another user running the same tree (or the installed copy) reads the same pictures, faces
    // and sounds.
    void stagedFilesAreReadableByEveryUser() {
        for (const char* folder : {"moon", "clocks", "adan"}) {
            const QDir staged(QStringLiteral(NUVAR_BINARY_DIR "/bin/") + QString::fromLatin1(folder));
            const QStringList files = staged.entryList(QDir::Files);
            QVERIFY2(!files.isEmpty(), folder);
            for (const QString& name : files)
                QVERIFY2(QFile::permissions(staged.filePath(name)) & QFile::ReadOther,
                         qPrintable(staged.filePath(name)));
        }
    }

    void everyStepIsARealGif() {
        for (int step = 0; step < nuvar::kMoonPhaseCount; ++step) {
            const QString file = pictureFile(step);
            // giflib reads it back as one 200 x 200 picture with a colour table.
            int error = 0;
            GifFileType* gif = DGifOpenFileName(QFile::encodeName(file).constData(), &error);
            QVERIFY2(gif,
                     qPrintable(file + QStringLiteral(": ") + QString::fromLatin1(GifErrorString(error))));
            const int slurped = DGifSlurp(gif);
            const int width = gif->SWidth, height = gif->SHeight, images = gif->ImageCount;
            const bool hasColours = gif->SColorMap != nullptr;
            DGifCloseFile(gif, &error);
            QCOMPARE(slurped, GIF_OK);
            QCOMPARE(width, 200);
            QCOMPARE(height, 200);
            QCOMPARE(images, 1);
            QVERIFY(hasColours);
            // And it is what the dialog's picture loader takes it for.
            QImageReader reader(file);
            QCOMPARE(reader.format(), QByteArray("gif"));
            QVERIFY2(!reader.read().isNull(), qPrintable(file));
        }
        QVERIFY(!QFile::exists(pictureFile(28)));
    }

    void theLitShareWaxesToFullAndWanes() {
        QList<int> lit;
        for (int step = 0; step < nuvar::kMoonPhaseCount; ++step)
            lit << litPixels(QImage(pictureFile(step)));
        QCOMPARE(lit.at(0), 0); // new moon: only the dark disc and its rim
        for (int step = 1; step <= 14; ++step)
            QVERIFY2(lit.at(step) > lit.at(step - 1), qPrintable(QString::number(step)));
        for (int step = 15; step < nuvar::kMoonPhaseCount; ++step)
            QVERIFY2(lit.at(step) < lit.at(step - 1), qPrintable(QString::number(step)));
        // Full: nearly the whole disc of radius 100 - 200/24.
        QVERIFY(lit.at(14) > 0.95 * 3.14159 * 91.6 * 91.6);

        // The new moon is not a black hole: its disc stands apart from the ground.
        const QImage newMoon(pictureFile(0));
        QVERIFY(newMoon.pixel(100, 100) != newMoon.pixel(2, 2));
        QVERIFY(qGray(newMoon.pixel(100, 100)) > 0);

        // Waxing is lit on the right, waning on the left.
        const QImage waxing(pictureFile(5));
        const QImage waning(pictureFile(23));
        QVERIFY(qGray(waxing.pixel(170, 100)) > qGray(waxing.pixel(30, 100)));
        QVERIFY(qGray(waning.pixel(30, 100)) > qGray(waning.pixel(170, 100)));
    }
};

QTEST_MAIN(MoonPicturesTest)
#include "moon_pictures_test.moc"
