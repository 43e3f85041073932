// Every text the main window shows lies whole inside its outline, in the fonts the program runs
// with: run once at 96 dots per inch and once at 192 (QT_FONT_DPI, set by the test's
// environment), with places and moments whose texts are the widest the window shows.

#include "astro/hijri.h"
#include "core/datetime.h"
#include "support/cut_texts.h"
#include "ui/main_window/main_window.h"

#include <QLabel>
#include <QTest>

using namespace nuvar;

class MainWindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsWholeInsideTheOutline_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("region");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("moment");
        // Two-digit hours on both sides of noon, a long region and country, negative
        // coordinates with many digits.
        QTest::newRow("Karachi") << "Karachi"
                                 << "Sindh" << 24.8608 << 67.0104 << "5"
                                 << toDateValue(2024, 3, 12, 14, 30, 15);
        QTest::newRow("London in June")
            << "London"
            << "England" << 51.50853 << -0.12574 << "1" << toDateValue(2024, 6, 21, 23, 58, 0);
        QTest::newRow("far south") << "Puerto Williams"
                                   << "Region of Magallanes and Chilean Antarctica" << -54.93333 << -67.61667
                                   << "-3" << toDateValue(2024, 12, 21, 10, 7, 0);
    }
    void everyTextIsWholeInsideTheOutline() {
        QFETCH(QString, city);
        QFETCH(QString, region);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, zone);
        QFETCH(double, moment);
        ProgramState state;
        state.hijriMonthNames = defaultHijriMonthNames();
        state.currentCity.city = city.toStdString();
        state.currentCity.Region = region.toStdString();
        state.currentCity.country = "United Kingdom of Great Britain";
        state.currentCity.Latitude = latitude;
        state.currentCity.Longitude = longitude;
        state.currentCity.TimeZone = zone.toStdString();
        ManualClock clock(moment);
        MainWindowServices services;
        services.readIt = [](const std::string&) {};
        services.nuvaradan = [] {};
        services.nuvarwarning = [] {};
        services.loadSettings = [] {
            SettingsRecord settings;
            settings.twilightangle = settings.twilightanglefajr = settings.twilightangleisha = 18;
            return settings;
        };
        MainWindow window(state, clock, services);
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.tick();

        QWidget* client = window.findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        const QStringList cut = test::cutTexts(client);
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QStringLiteral("cut by their controls: ") + cut.join(QStringLiteral("; "))));
        const QStringList outside = test::cutByOutline(&window, client, {"Image1"});
        QVERIFY2(outside.isEmpty(),
                 qPrintable(QStringLiteral("cut by the outline: ") + outside.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(MainWindowTextsTest)
#include "main_window_texts_test.moc"
