// Every text the main window shows lies whole inside its outline, in the fonts the program runs
// with: run once at 96 dots per inch and once at 192 (QT_FONT_DPI, set by the test's
// environment), with places and moments whose texts are the widest the window shows, in English,
// German and Arabic, left to right and right to left. And every text reads against what is
// painted behind it, under a light and a dark desktop palette.

#include "astro/hijri.h"
#include "core/datetime.h"
#include "support/cut_texts.h"
#include "support/test_translation.h"
#include "support/text_contrast.h"
#include "ui/common/program_language.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>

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

// The program's language for a while: its locale (the clock and the digits) and the direction
// it reads in.
// German and Arabic bring the longest of the window's texts in each language: the table's names,
// the location's captions, the countdown and the first menu title.
TestTranslation::Texts longTexts(const QString& language) {
    const QString window = QStringLiteral("nuvar::MainWindow");
    const QString words = QStringLiteral("PrayerWords");
    const QString location = QStringLiteral("Location: %1\n%2\nLatitude: %3\n Longitude: %4\nHijri Date: %5");
    if (language.startsWith(QLatin1String("de")))
        return {{{words, "Fajr"}, "Fadschr"},
                {{words, "Sun Rise"}, "Sonnenaufgang"},
                {{words, "Zuhr"}, "Dhuhr"},
                {{words, "Isha"}, "Ischa"},
                {{words, "1 Hour"}, "1 Stunde"},
                {{words, "%n Hours"}, "%n Stunden"},
                {{words, "%n Minutes"}, "%n Minuten"},
                {{words, "%1 and %2 for %3"}, "%1 und %2 bis %3"},
                {{window, "Location"}, "Standort"},
                {{window, location},
                 "Standort: %1\n%2\nBreitengrad: %3\n L\u00E4ngengrad: %4\nHidschri-Datum: %5"}};
    if (language.startsWith(QLatin1String("ar")))
        return {{{words, "Fajr"}, "\u0627\u0644\u0641\u062C\u0631"},
                {{words, "Sun Rise"}, "\u0627\u0644\u0634\u0631\u0648\u0642"},
                {{words, "Zuhr"}, "\u0627\u0644\u0638\u0647\u0631"},
                {{words, "Asr"}, "\u0627\u0644\u0639\u0635\u0631"},
                {{words, "Maghrib"}, "\u0627\u0644\u0645\u063A\u0631\u0628"},
                {{words, "Isha"}, "\u0627\u0644\u0639\u0634\u0627\u0621"},
                {{words, "1 Hour"}, "\u0633\u0627\u0639\u0629 \u0648\u0627\u062D\u062F\u0629"},
                {{words, "%n Hours"}, "%n \u0633\u0627\u0639\u0627\u062A"},
                {{words, "%n Minutes"}, "%n \u062F\u0642\u064A\u0642\u0629"},
                {{words, "%1 and %2 for %3"}, "%1 \u0648%2 \u062D\u062A\u0649 %3"},
                {{window, "Location"}, "\u0627\u0644\u0645\u0648\u0642\u0639"},
                {{window, location},
                 "\u0627\u0644\u0645\u0648\u0642\u0639: %1\n%2\n\u062E\u0637 \u0627\u0644\u0639\u0631\u0636: "
                 "%3\n \u062E\u0637 \u0627\u0644\u0637\u0648\u0644: "
                 "%4\n\u0627\u0644\u062A\u0627\u0631\u064A\u062E "
                 "\u0627\u0644\u0647\u062C\u0631\u064A: %5"}};
    return {};
}

// The program's language for a while, as the program sets it: its locale (the clock and the
// digits) and its translation, where the long texts above stand in for any the translation lacks;
// and the direction it reads in, asked for as Qt's -reverse does.
class Language {
public:
    Language(const QString& name, Qt::LayoutDirection direction)
        : m_locale(QLocale()), m_texts(longTexts(name)), m_reading(direction) {
        QCoreApplication::installTranslator(&m_texts);
        m_program.apply(name);
        QGuiApplication::setLayoutDirection(direction);
    }
    ~Language() {
        QCoreApplication::removeTranslator(&m_texts);
        QLocale::setDefault(m_locale);
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

private:
    QLocale m_locale;
    TestTranslation m_texts;
    test::ReadingDirection m_reading;
    ProgramLanguage m_program;
};

// The menu titles and toolbar buttons of which a part lies under the outline's bite (outside the
// outline in the window's right half), and the titles that leave the outline elsewhere (but the
// program's title, which reaches under its edge by design), each as "objectName (where)".
QStringList cutMenuBand(QMainWindow& window) {
    const QRegion outline = window.mask();
    const QRegion bite =
        QRegion(window.width() / 2, 0, window.width() - window.width() / 2, window.height() / 2)
            .subtracted(outline);
    QStringList cut;
    const auto check = [&](const QAction* item, const QWidget* on, const QRect& rect, bool wholeInside) {
        const QRegion inWindow(QRect(on->mapTo(&window, rect.topLeft()), rect.size()));
        if (!inWindow.intersected(bite).isEmpty())
            cut << item->objectName() + QStringLiteral(" (under the bite)");
        else if (wholeInside && !inWindow.subtracted(outline).isEmpty())
            cut << item->objectName() + QStringLiteral(" (outside the outline)");
    };
    auto* bar = window.findChild<QMenuBar*>();
    // A title's letters: its text's box in the middle of its item.
    const auto letters = [bar](QAction* title) {
        const QRect item = bar->actionGeometry(title);
        const QFontMetrics metrics(bar->font());
        QRect box(0, 0, metrics.horizontalAdvance(QString(title->text()).remove(QLatin1Char('&'))),
                  metrics.height());
        box.moveCenter(item.center());
        return box;
    };
    for (QAction* title : bar->actions())
        check(title, bar, letters(title), title->objectName() != QLatin1String("mnudummynuvar"));
    auto* tools = window.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    for (QAction* button : tools->actions())
        check(button, tools, tools->actionGeometry(button), false);
    return cut;
}

// The status bar's notice as it draws it, when it leaves the outline or is cut short without
// "…" and its whole text in the tooltip and accessible description: "objectName \"text\"";
// empty when it reads right. (The date and time panels stand where the outline hides them, as
// designed.)
QString cutNotice(QMainWindow& window) {
    const auto* panel = window.statusBar()->findChild<StatusPanel*>(QStringLiteral("sbStatusBarPanel1"));
    if (!panel || !panel->isVisible())
        return QStringLiteral("no notice shown");
    const QString text = panel->shownText();
    const Qt::Alignment where = QStyle::visualAlignment(panel->layoutDirection(), panel->alignment());
    const QRect box = panel->fontMetrics().boundingRect(panel->contentsRect(), int(where), text);
    const QRect inWindow(panel->mapTo(&window, box.topLeft()), box.size());
    const bool whole =
        text == panel->text() || (text.endsWith(QChar(0x2026)) && panel->toolTip() == panel->text() &&
                                  panel->accessibleDescription() == panel->text());
    if (!QRegion(inWindow).subtracted(window.mask()).isEmpty() || !whole)
        return QStringLiteral("%1 \"%2\"").arg(panel->objectName(), text);
    return {};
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
        QTest::addColumn<QString>("language");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        // Two-digit hours on both sides of noon, a long region and country, negative
        // coordinates with many digits.
        const struct {
            const char* row;
            const char* city;
            const char* region;
            double latitude;
            double longitude;
            const char* zone;
            double moment;
        } places[] = {
            {"Karachi", "Karachi", "Sindh", 24.8608, 67.0104, "5", toDateValue(2024, 3, 12, 14, 30, 15)},
            {"London in June", "London", "England", 51.50853, -0.12574, "1",
             toDateValue(2024, 6, 21, 23, 58, 0)},
            {"far south", "Puerto Williams", "Region of Magallanes and Chilean Antarctica", -54.93333,
             -67.61667, "-3", toDateValue(2024, 12, 21, 10, 7, 0)},
        };
        // English right to left is what Qt's -reverse shows; then every language nuvar speaks,
        // Arabic, Urdu and Persian right to left with their own digits.
        const struct {
            const char* language;
            Qt::LayoutDirection direction;
        } languages[] = {{"en_US", Qt::LeftToRight}, {"en_US", Qt::RightToLeft}, {"ar_SA", Qt::RightToLeft},
                         {"ur_PK", Qt::RightToLeft}, {"fa_IR", Qt::RightToLeft}, {"tr_TR", Qt::LeftToRight},
                         {"id_ID", Qt::LeftToRight}, {"ms_MY", Qt::LeftToRight}, {"bn_BD", Qt::LeftToRight},
                         {"fr_FR", Qt::LeftToRight}, {"de_DE", Qt::LeftToRight}, {"ru_RU", Qt::LeftToRight}};
        for (const auto& place : places)
            for (const auto& language : languages)
                QTest::addRow("%s, %s, %s", place.row, language.language,
                              language.direction == Qt::RightToLeft ? "right to left" : "left to right")
                    << place.city << place.region << place.latitude << place.longitude << place.zone
                    << place.moment << language.language << language.direction;
    }
    void everyTextIsWholeInsideTheOutline() {
        QFETCH(QString, city);
        QFETCH(QString, region);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, zone);
        QFETCH(double, moment);
        QFETCH(QString, language);
        QFETCH(Qt::LayoutDirection, direction);
        const Language shownIn(language, direction);
        ProgramState state = stateAt(city, region, latitude, longitude, zone);
        ShownWindow shown(state, moment);
        QVERIFY(shown.window.isVisible());
        QCOMPARE(shown.window.layoutDirection(), direction);

        QWidget* client = shown.window.findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        const QStringList cut = test::cutTexts(client);
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QStringLiteral("cut by their controls: ") + cut.join(QStringLiteral("; "))));
        const QStringList outside = test::cutByOutline(&shown.window, client, {"Image1"});
        QVERIFY2(outside.isEmpty(),
                 qPrintable(QStringLiteral("cut by the outline: ") + outside.join(QStringLiteral("; "))));
        const QStringList band = cutMenuBand(shown.window);
        QVERIFY2(band.isEmpty(), qPrintable(QStringLiteral("menu band: ") + band.join(QStringLiteral("; "))));
        const QString notice = cutNotice(shown.window);
        QVERIFY2(notice.isEmpty(), qPrintable(QStringLiteral("status bar: ") + notice));

        // The table reads as the language does: Fajr first, Isha last.
        const auto columnLeft = [&](int index) {
            return shown.window.findChild<QLabel*>(QStringLiteral("lblWaqt%1").arg(index))->x();
        };
        const int fajr = columnLeft(0);
        const int isha = columnLeft(5);
        QVERIFY2(direction == Qt::RightToLeft ? fajr > isha : fajr < isha,
                 qPrintable(QStringLiteral("Fajr at %1, Isha at %2").arg(fajr).arg(isha)));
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
