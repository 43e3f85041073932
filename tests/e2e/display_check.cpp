// Builds the main window for the same location and moment as a running nuvar, checks that its
// time table holds the texts the command-line front gave, and compares the table's pixels with a
// screenshot of the running program. Used by main_window_e2e.sh; exits 0 when both agree.
//
//   nuvar_e2e_display_check PROGRAM SCREENSHOT WINDOW_X WINDOW_Y "YYYY-MM-DD HH:MM" TIME...
//   (six expected times: Fajr, sunrise, Zuhr, Asr, Maghrib, Isha)

#include "core/datetime.h"
#include "locations/store/location_store.h"
#include "settings/program_paths.h"
#include "settings/settings_store.h"
#include "settings/utility.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

using namespace nuvar;

namespace {

class PrintingMessages : public StoreMessages {
public:
    void showMessage(const QString& text) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
};

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 96;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 12) {
        std::fprintf(stderr, "usage: %s PROGRAM SCREENSHOT X Y MOMENT FAJR SUNRISE ZUHR ASR MAGHRIB ISHA\n",
                     argv[0]);
        return 2;
    }
    const ProgramPaths paths = ProgramPaths::forExecutable(args.at(1));
    const QImage screenshot(args.at(2));
    const QPoint origin(args.at(3).toInt(), args.at(4).toInt());
    const auto moment = parseIsoDateTime(args.at(5).toStdString());
    const QStringList expected = args.mid(6);
    if (screenshot.isNull() || !moment) {
        std::fprintf(stderr, "cannot read the screenshot or the moment\n");
        return 2;
    }

    RecordingFailureSink failures;
    PrintingMessages messages;
    Utility utility(paths.registryFile());
    ProgramState state;
    LocationStore store(failures, messages, QStringLiteral("display-check"));
    store.open(paths);
    if (store.loadCurrentCity(state.currentCity) != CurrentCityLoad::Loaded) {
        std::fprintf(stderr, "no current location in %s\n", qPrintable(paths.databaseFile()));
        return 1;
    }
    ManualClock clock(*moment);
    MainWindowServices services;
    services.readIt = [](const SpokenText&) {};
    services.nuvaradan = [] {};
    services.nuvarwarning = [] {};
    services.loadSettings = [&] { return loadSettings(utility, paths, failures); };
    MainWindow window(state, clock, services);
    window.load();
    state.defaultTwilightAngle = Fixed4::fromDouble(18);
    state.hijriMonthNames = defaultHijriMonthNames();
    window.refreshWaqt();

    int wrongTexts = 0;
    for (int i = 0; i < 6; ++i) {
        const QString shown = window.findChild<QLabel*>(QStringLiteral("lblWaqt%1").arg(6 + i))->text();
        std::printf("lblWaqt%d  %s  (nuvar-cli: %s)\n", 6 + i, qPrintable(shown), qPrintable(expected.at(i)));
        wrongTexts += shown != expected.at(i);
    }

    // The table's pixels, inside the window's outline, against the running program's. On a
    // screen of more pixels than points (QT_SCALE_FACTOR) both hold the screen's pixels.
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = drawn.devicePixelRatio();
    const QRegion outline = window.mask().isEmpty() ? QRegion(window.rect()) : window.mask();
    long compared = 0;
    long differing = 0;
    for (int i = 0; i < 12; ++i) {
        const QLabel* label = window.findChild<QLabel*>(QStringLiteral("lblWaqt%1").arg(i));
        const QRect points(label->mapTo(&window, QPoint(0, 0)), label->size());
        const QRect area(QPoint(qRound(points.left() * ratio), qRound(points.top() * ratio)),
                         QSize(qRound(points.width() * ratio), qRound(points.height() * ratio)));
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint onScreen = origin + QPoint(x, y);
                const QPoint point(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
                if (!outline.contains(point) || !screenshot.rect().contains(onScreen))
                    continue;
                ++compared;
                differing += !near(drawn.pixel(x, y), screenshot.pixel(onScreen));
            }
        }
    }
    const double share = compared ? static_cast<double>(differing) / compared : 1.0;
    std::printf("time table: %ld of %ld pixels differ (%.2f %%)\n", differing, compared, 100.0 * share);
    if (wrongTexts)
        std::printf("%d time texts differ from nuvar-cli\n", wrongTexts);
    return wrongTexts == 0 && compared > 1000 && share < 0.02 ? 0 : 1;
}
