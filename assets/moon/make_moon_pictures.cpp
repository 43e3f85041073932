// Makes the moon dialog's 28 phase pictures, moon00.gif to moon27.gif, into the folder given as
// the only argument: 200 x 200 pixels on the dialog's dark blue ground, drawn by the same
// routine as the tray icon's frames and written as GIF files with giflib.

#include "ui/moon/moon_picture.h"

#include <gif_lib.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kPictureSize = 200;
// The dialog's ground, so the picture's square does not show against it.
const QColor kGround(0, 0, 0x60);

struct IndexedPicture {
    std::vector<GifColorType> palette;
    std::vector<GifByteType> pixels; // row by row
};

// The picture with a palette of at most 256 colours: its own colours when they fit (the drawing
// has only a few, plus the edge blends), else giflib's median cut.
bool toIndexed(const QImage& source, IndexedPicture& out) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    out.pixels.resize(static_cast<std::size_t>(width) * height);

    std::unordered_map<QRgb, GifByteType> indexOf;
    bool fits = true;
    for (int y = 0; y < height && fits; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb rgb = line[x] & 0xffffffu;
            auto found = indexOf.find(rgb);
            if (found == indexOf.end()) {
                if (indexOf.size() == 256) {
                    fits = false;
                    break;
                }
                found = indexOf.emplace(rgb, static_cast<GifByteType>(out.palette.size())).first;
                out.palette.push_back({static_cast<GifByteType>(qRed(rgb)),
                                       static_cast<GifByteType>(qGreen(rgb)),
                                       static_cast<GifByteType>(qBlue(rgb))});
            }
            out.pixels[static_cast<std::size_t>(y) * width + x] = found->second;
        }
    }
    if (fits)
        return true;

    const std::size_t count = out.pixels.size();
    std::vector<GifByteType> red(count), green(count), blue(count);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            red[i] = static_cast<GifByteType>(qRed(line[x]));
            green[i] = static_cast<GifByteType>(qGreen(line[x]));
            blue[i] = static_cast<GifByteType>(qBlue(line[x]));
        }
    }
    int colours = 256;
    out.palette.assign(256, GifColorType{});
    return GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height), &colours,
                             red.data(), green.data(), blue.data(), out.pixels.data(),
                             out.palette.data()) == GIF_OK;
}

// Writes the picture to a temporary name and renames it into place, so an interrupted build
// never leaves half a picture under the real name.
bool writeGif(const QImage& image, const QString& path, std::string& error) {
    IndexedPicture indexed;
    if (!toIndexed(image, indexed)) {
        error = "the colours cannot be reduced to a palette";
        return false;
    }
    // A GIF colour table holds a power of two entries.
    int bits = 1;
    while ((1 << bits) < static_cast<int>(indexed.palette.size()))
        ++bits;
    indexed.palette.resize(static_cast<std::size_t>(1) << bits, GifColorType{0, 0, 0});

    const QString partial = path + QStringLiteral(".part");
    const QByteArray partialName = QFile::encodeName(partial);
    int code = 0;
    GifFileType* gif = EGifOpenFileName(partialName.constData(), false, &code);
    if (!gif) {
        error = GifErrorString(code);
        return false;
    }
    ColorMapObject* map = GifMakeMapObject(1 << bits, indexed.palette.data());
    bool ok = map != nullptr;
    ok = ok && EGifPutScreenDesc(gif, image.width(), image.height(), bits, 0, map) == GIF_OK;
    ok = ok && EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height(); ++y)
        ok = EGifPutLine(gif, indexed.pixels.data() + static_cast<std::size_t>(y) * image.width(),
                         image.width()) == GIF_OK;
    if (!ok)
        error = GifErrorString(gif->Error);
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        ok = false;
        error = GifErrorString(code);
    }
    if (!ok) {
        QFile::remove(partial);
        return false;
    }
    // giflib makes its file for its owner alone; a picture of the program is for every user
    // who runs it.
    if (!QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::ReadOther | QFile::ReadUser)) {
        error = "cannot make " + partial.toStdString() + " readable";
        QFile::remove(partial);
        return false;
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        error = "cannot rename " + partial.toStdString();
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QFile::decodeName(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    for (int step = 0; step < nuvar::kMoonPhaseCount; ++step) {
        const QString path = QStringLiteral("%1/moon%2.gif").arg(folder).arg(step, 2, 10, QLatin1Char('0'));
        std::string error;
        if (!writeGif(nuvar::drawMoonPhase(step, kPictureSize, kGround), path, error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), error.c_str());
            return 1;
        }
    }
    return 0;
}
