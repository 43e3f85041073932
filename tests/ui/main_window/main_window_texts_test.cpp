// Every text the main window shows lies whole inside its outline, in the fonts the program runs
// with: run once at 96 dots per inch and once at 192 (QT_FONT_DPI, set by the test's
// environment), with places and moments whose texts are the widest the window shows. And every
// text reads against what is painted behind it, under a light and a dark desktop palette.

#include "astro/hijri.h"
#include "core/datetime.h"
#include "support/cut_texts.h"
#include "support/text_contrast.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

using namespace nuvar;

namespace {

MainWindowServices quietServices() {
    MainWindowServices services;
    services.readIt = [](const SpokenText&) {};
    services.nuvaradan = [] {};
    services.nuvarwarning = [] {};
    services.loadSettings = [] {
        SettingsRecord settings;
        settings.twilightangle = settings.twilightanglefajr = settings.twilightangleisha = 18;
        return settings;
    };
    return services;
}

ProgramState stateAt(const QString& city, const QString& region, double latitude, double longitude,
                     const QString& zone) {
    ProgramState state;
    state.hijriMonthNames = defaultHijriMonthNames();
    state.currentCity.city = city.toStdString();
    state.currentCity.Region = region.toStdString();
    state.currentCity.country = "United Kingdom of Great Britain";
    state.currentCity.Latitude = latitude;
    state.currentCity.Longitude = longitude;
    state.currentCity.TimeZone = zone.toStdString();
    return state;
}

// The window loaded, shown and refreshed once for the moment.
struct ShownWindow {
    ManualClock clock;
    MainWindow window;
    ShownWindow(ProgramState& state, double moment) : clock(moment), window(state, clock, quietServices()) {
        window.load();
        window.show();
        if (QTest::qWaitForWindowExposed(&window))
            window.tick();
    }
};

} // namespace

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
        ProgramState state = stateAt(city, region, latitude, longitude, zone);
        ShownWindow shown(state, moment);
        QVERIFY(shown.window.isVisible());

        QWidget* client = shown.window.findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        const QStringList cut = test::cutTexts(client);
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QStringLiteral("cut by their controls: ") + cut.join(QStringLiteral("; "))));
        const QStringList outside = test::cutByOutline(&shown.window, client, {"Image1"});
        QVERIFY2(outside.isEmpty(),
                 qPrintable(QStringLiteral("cut by the outline: ") + outside.join(QStringLiteral("; "))));
    }

    // The measure itself: a text in a colour close to its ground is found, a plain one is not.
    void faintTextIsFound() {
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        window.setPalette(QPalette(Qt::white, Qt::white));
        window.setAutoFillBackground(true);
        window.resize(300, 80);
        const auto label = [&](const char* name, const QColor& colour, int top) {
            auto* text = new QLabel(QStringLiteral("Fajr 05:12"), &window);
            text->setObjectName(QString::fromLatin1(name));
            QPalette palette = text->palette();
            palette.setColor(QPalette::WindowText, colour);
            text->setPalette(palette);
            text->setGeometry(10, top, 280, 30);
        };
        label("plain", QColor(0, 128, 0), 5);
        label("faint", QColor(190, 230, 190), 40);
        const QStringList poor = test::poorlyContrasted(&window, test::kReadableContrast);
        QCOMPARE(poor.size(), 1);
        QVERIFY2(poor.first().startsWith(QStringLiteral("faint \"Fajr 05:12\"")), qPrintable(poor.first()));
    }

    // Under the desktop's light or dark palette: the window's own texts on its fixed ground, the
    // marked column of the next prayer, the menu bar, the status bar and, without a city, the
    // button that offers the choice; the menus drop in the desktop's palette and read in it too.
    void everyTextReads_data() {
        QTest::addColumn<QPalette>("desktop");
        QTest::addColumn<bool>("withCity");
        const QPalette light = QApplication::style()->standardPalette();
        QTest::newRow("light") << light << true;
        QTest::newRow("dark") << test::darkDesktopPalette() << true;
        QTest::newRow("light, no city") << light << false;
        QTest::newRow("dark, no city") << test::darkDesktopPalette() << false;
    }
    void everyTextReads() {
        QFETCH(QPalette, desktop);
        QFETCH(bool, withCity);
        const test::ApplicationPalette desktopPalette(desktop);
        ProgramState state = stateAt(QStringLiteral("Karachi"), QStringLiteral("Sindh"), 24.8608, 67.0104,
                                     QStringLiteral("5"));
        if (!withCity)
            state.currentCity = CityRecord{};
        ShownWindow shown(state, toDateValue(2024, 3, 12, 14, 30, 15));
        QVERIFY(shown.window.isVisible());
        const QStringList poor = test::poorlyContrasted(&shown.window, test::kReadableContrast);
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));

        // The menu titles stand on the band's own ground, as the bar's empty part does.
        auto* bar = shown.window.findChild<QMenuBar*>();
        QVERIFY(bar);
        const QColor band = shown.window.palette().color(QPalette::Window);
        for (const test::MeasuredText& title : test::measureTexts(bar))
            QVERIFY2(title.ground == band,
                     qPrintable(title.text + QStringLiteral(" on ") + title.ground.name()));
        // The menus, the tray's too, drop in the desktop's palette.
        QList<QMenu*> menus{shown.window.trayMenu()};
        for (QAction* item : bar->actions())
            if (item->menu())
                menus << item->menu();
        for (QMenu* menu : menus) {
            QCOMPARE(menu->palette().color(QPalette::Window), desktop.color(QPalette::Window));
            menu->popup(shown.window.mapToGlobal(QPoint(10, 40)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            const QStringList poorItems = test::poorlyContrasted(menu, test::kReadableContrast);
            menu->hide();
            QVERIFY2(poorItems.isEmpty(), qPrintable(poorItems.join(QStringLiteral("; "))));
        }
    }
};

QTEST_MAIN(MainWindowTextsTest)
#include "main_window_texts_test.moc"
