/*
 * Tests report rendering and writing in HTML, CSV and iCalendar for a fixed place. The helpers
 * build a ProgramState with an 18° default twilight angle, a Karachi ReportPlace and a
 * ReportRequest with a fixed stamp; render calls renderReport and fails if the sink recorded any
 * text. crlfLines splits the output on CR LF and flags any bare LF, and dateCells collects the
 * date cell that follows each "<tr>" line. The tests cover the page's layout, escaping, language
 * and method heading, period arithmetic, file naming and writing only over regular files, calendar
 * folding and stable UIDs, and the lookup of a city's zone in a database.
 */
#include "core/datetime.h"
#include "platform/core_application.h"
#include "reports/report_period.h"
#include "reports/report_place.h"
#include "reports/report_writer.h"
#include "settings/program_paths.h"
#include "support/test_translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace nuvar;

namespace {

// A file that cannot be opened reads as empty, so a missing report fails the comparison with the
// expected content.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from the helper, so the test goes on even if this
// write failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The lines of a file that ends every line with CR LF; fails the test on a bare LF.
std::vector<std::string> crlfLines(const QByteArray& bytes) {
    // For example "a\r\nb\r\n" gives {"a", "b"}; "a\r\nb" reports "b" as text after the last CR
    // LF.
    std::vector<std::string> lines;
    const std::string text = bytes.toStdString();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // No CR LF after start means the output ends without a line ending; it is reported once
        // and splitting stops.
        if (end == std::string::npos) {
            ADD_FAILURE() << "text after the last CR LF: " << text.substr(start);
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // A LF still inside a line can only be a bare LF, since each CR LF was used as a
        // separator.
        EXPECT_EQ(lines.back().find('\n'), std::string::npos) << "a bare LF in: " << lines.back();
        // Skips the two bytes of the CR LF.
        start = end + 2;
    }
    return lines;
}

std::string shortDate(int year, int month, int day) {
    // The system locale's short date, so the expected cells follow the machine's locale, as the
    // page does.
    return QLocale::system().toString(QDate(year, month, day), QLocale::ShortFormat).toStdString();
}

ProgramState programState() {
    ProgramState state;
    // Raw counts ten-thousandths, so 18 * 10000 is 18.0, the "Fajr 18°, Isha 18°" in the default
    // heading.
    state.defaultTwilightAngle = Fixed4::fromRaw(18 * 10000);
    return state;
}

ReportPlace karachi() {
    ReportPlace place;
    place.city.city = "Karachi";
    place.city.Region = "Sindh";
    place.city.country = "Pakistan";
    place.city.CityID = 1174872;
    place.city.Latitude = 24.8608;
    place.city.Longitude = 67.0104;
    // The zone is the text "5" (UTC+5); zoneName is the name used for TZID in the calendar.
    place.city.TimeZone = "5";
    place.zoneName = "Asia/Karachi";
    return place;
}

ReportRequest request(ReportFormat format, ReportPeriod period, ReportPlace place = karachi()) {
    ReportRequest r;
    r.place = std::move(place);
    r.period = period;
    r.format = format;
    // A fixed stamp keeps every output repeatable; it appears as DTSTAMP:20250601T120000Z.
    r.stamp = QDateTime(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC);
    return r;
}

RenderedReport render(const ReportRequest& r) {
    RecordingFailureSink sink;
    RenderedReport report = renderReport(programState(), r, sink);
    // The streamed message runs only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
    return report;
}

// The date cells of a page, in order.
std::vector<std::string> dateCells(const QByteArray& page) {
    std::vector<std::string> dates;
    const std::vector<std::string> lines = crlfLines(page);
    // Stops one line early so that lines[i + 1], the date cell, always exists.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // The date cell is "<td>…</td>": substr drops the 4 bytes of "<td>" and, through size - 9,
        // the 5 bytes of "</td>".
        if (lines[i] == "<tr>")
            dates.push_back(lines[i + 1].substr(4, lines[i + 1].size() - 9));
    }
    return dates;
}

} // namespace

// ---- The page ----

TEST(ReportPage, YearHas366RowsFromFirstJanuary) {
    struct Case {
        int year;
        std::string last;
    };
    // A year always gives 366 rows: 2025 ends on 1 January 2026, leap 2024 ends on 31 December,
    // and 1900, not a leap year, ends on 1 January 1901.
    for (const Case& c : {Case{2025, shortDate(2026, 1, 1)}, Case{2024, shortDate(2024, 12, 31)},
                          Case{1900, shortDate(1901, 1, 1)}}) {
        SCOPED_TRACE(c.year);
        const std::vector<std::string> dates =
            dateCells(render(request(ReportFormat::Html, ReportPeriod::oneYear(c.year))).whole());
        ASSERT_EQ(dates.size(), 366u);
        EXPECT_EQ(dates.front(), shortDate(c.year, 1, 1));
        EXPECT_EQ(dates.back(), c.last);
    }
}

TEST(ReportPage, LinesInOrderWithCrLfAndByteOrderMark) {
    const QByteArray page =
        render(request(ReportFormat::Html, ReportPeriod::oneWeek(toDateValue(2025, 3, 1)))).whole();
    // The page starts with the UTF-8 byte order mark; the lines are split after its 3 bytes.
    ASSERT_TRUE(page.startsWith("\xEF\xBB\xBF"));
    const std::vector<std::string> lines = crlfLines(page.mid(3));
    // 16 head lines, 10 lines for each of 7 days and 6 tail lines, 92 in all.
    ASSERT_EQ(lines.size(), 16u + 7 * 10 + 6);
    // rfind(prefix, 0) == 0 is a starts-with check; the first line is a comment naming the program
    // and its data source.
    EXPECT_EQ(lines[0].rfind("<!--Created by nuvar ", 0), 0u);
    EXPECT_NE(lines[0].find("GeoNames"), std::string::npos);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "-->");
    const std::vector<std::string> expectedHead = {
        "<html>",
        "<head><Title>Nuvar Times for City Karachi </Title></head>",
        "<body onload=print() >",
        "<center>",
        "<table border=\"1\" >",
        "<tr><center>Nuvar Times for City Karachi&nbsp;Latitude: 24.8608&nbsp;Longitude: "
        "67.0104&nbsp;Method: Classic, Fajr 18°, Isha 18°</center></tr>",
        "<tr><td>Date</td>",
        " <td>Fajr</td>",
        " <td>Sunrise</td>",
        " <td>Zuhr</td>",
        " <td><b>Asr (Shafi)</b></td>",
        " <td>Asr (Hanafi)</td>",
        " <td>Magrib</td>",
        " <td>Isha</td></tr>",
        "<font face=\" Arial \"size=\"6\"style=\"font-family: Arial\">",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 16), expectedHead);

    // The first day, as the core computes it (nuvar-cli times --lat 24.8608 --lon 67.0104 --tz 5 --date
    // 2025-03-01).
    const std::vector<std::string> firstDay = {"<tr>",
                                               "<td>" + shortDate(2025, 3, 1) + "</td>",
                                               "<td>05:39 AM</td>",
                                               "<td>06:55 AM</td>",
                                               "<td>12:44 PM</td>",
                                               "<td>04:04 PM</td>",
                                               "<td>04:55 PM</td>",
                                               "<td>06:33 PM</td>",
                                               "<td>07:49 PM</td>",
                                               "</tr>"};
    // Indexes 16 to 25 are the ten lines of the first day: "<tr>", the date, seven times, "</tr>".
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 16, lines.begin() + 26), firstDay);

    // The last six lines form the tail.
    const std::vector<std::string> tail(lines.end() - 6, lines.end());
    EXPECT_EQ(tail[0], "</font>");
    EXPECT_EQ(tail[1], "<hr>");
    EXPECT_EQ(tail[2].rfind("</table><br><br><font size=1>", 0), 0u);
    EXPECT_NE(tail[2].find("nuvar"), std::string::npos);
    EXPECT_NE(tail[2].find("GeoNames"), std::string::npos);
    // 21 is the length of "</font></body></html>", so the footer line must end with it.
    EXPECT_EQ(tail[2].substr(tail[2].size() - 21), "</font></body></html>");
    EXPECT_EQ(std::vector<std::string>(tail.begin() + 3, tail.end()),
              (std::vector<std::string>{"</center>", "</body>", "</html>"}));
}

TEST(ReportPage, HanafiChoiceMarksItsHeadingAndKeepsTheRows) {
    ReportRequest shafi = request(ReportFormat::Html, ReportPeriod::oneYear(2025));
    ReportRequest hanafi = shafi;
    hanafi.hanafi = true;
    const RenderedReport a = render(shafi);
    const RenderedReport b = render(hanafi);
    // Choosing Hanafi moves only the bold mark in the head; rows and footer are byte for byte the
    // same.
    EXPECT_EQ(a.days, b.days);
    EXPECT_EQ(a.foot, b.foot);
    EXPECT_TRUE(a.head.contains(" <td><b>Asr (Shafi)</b></td>\r\n <td>Asr (Hanafi)</td>\r\n"));
    EXPECT_TRUE(b.head.contains(" <td>Asr (Shafi)</td>\r\n <td><b>Asr (Hanafi)</b></td>\r\n"));
}

// The page's times and dates follow the reader's clock and digits; the CSV for scripts keeps
// the core's texts.
TEST(ReportPage, TimesAndDatesInTheReadersClockAndDigits) {
    ReportRequest arabic = request(ReportFormat::Html, ReportPeriod::oneWeek(toDateValue(2025, 3, 1)));
    // An Arabic-locale clock in 24-hour form: the cells must use Arabic-Indic digits and 19:49
    // instead of 07:49 PM.
    arabic.clock = TimeFormatter(QLocale(QStringLiteral("ar_SA")), 24, false);
    const std::vector<std::string> lines = crlfLines(render(arabic).days);
    ASSERT_GE(lines.size(), 10u);
    // The date uses Arabic-Indic digits with a right-to-left mark after each separator.
    EXPECT_EQ(lines[1], "<td>\u0661\u200F/\u0663\u200F/\u0662\u0660\u0662\u0665</td>");
    EXPECT_EQ(lines[2], "<td>\u0660\u0665:\u0663\u0669</td>"); // 05:39
    EXPECT_EQ(lines[8], "<td>\u0661\u0669:\u0664\u0669</td>"); // 19:49

    ReportRequest csv = arabic;
    csv.format = ReportFormat::Csv;
    // The CSV of the same request keeps ISO dates and English 12-hour times.
    EXPECT_TRUE(render(csv).days.startsWith("2025-03-01,05:39 AM,06:55 AM,"));
}

TEST(ReportPage, CityNameIsEscapedAndKeptAsTyped) {
    struct Case {
        std::string city;
        std::string shown;
    };
    // Names that may carry another direction are isolated, so they cannot turn the text after them;
    // a NUL or another control character is no HTML text.
    for (const Case& c : {Case{"../x/<b>A&B</b>", "../x/&lt;b&gt;A&amp;B&lt;/b&gt;"},
                          Case{"Say \"hi\"", "Say &quot;hi&quot;"}, Case{"کراچی", "\u2068کراچی\u2069"},
                          Case{"Zürich 北京", "\u2068Zürich 北京\u2069"},
                          Case{"evil\u202Eoverride", "\u2068evil\u202Eoverride\u2069"},
                          Case{std::string("a\0b\x1b", 4), "a\uFFFDb\uFFFD"}}) {
        // Only the city name changes between cases.
        ReportPlace place = karachi();
        place.city.city = c.city;
        // Only the head is checked, so any week works.
        const QByteArray head = render(request(ReportFormat::Html, ReportPeriod::oneWeek(45000), place)).head;
        EXPECT_TRUE(
            head.contains(QByteArray::fromStdString("<Title>Nuvar Times for City " + c.shown + " </Title>")))
            << c.city;
        EXPECT_TRUE(
            head.contains(QByteArray::fromStdString("<center>Nuvar Times for City " + c.shown + "&nbsp;")))
            << c.city;
    }
}

// The page names the language of its texts, and its direction for one written right to left; a
// language that is no plain tag is left out rather than written into the element.
TEST(ReportPage, RootNamesTheLanguageAndItsDirection) {
    // An empty language writes a bare <html>; a value with a quote or a space is not a plain tag
    // and also gives a bare <html>.
    const std::pair<QString, std::string> cases[] = {
        {QString(), "<html>"},
        {QStringLiteral("en"), "<html lang=\"en\">"},
        {QStringLiteral("de"), "<html lang=\"de\">"},
        {QStringLiteral("ar"), "<html lang=\"ar\" dir=\"rtl\">"},
        {QStringLiteral("ur"), "<html lang=\"ur\" dir=\"rtl\">"},
        {QStringLiteral("fa"), "<html lang=\"fa\" dir=\"rtl\">"},
        {QStringLiteral("pt-BR"), "<html lang=\"pt-BR\">"},
        {QStringLiteral("de\" onload=\"x"), "<html>"},
        {QStringLiteral("a b"), "<html>"},
    };
    for (const auto& [language, root] : cases) {
        ReportRequest r = request(ReportFormat::Html, ReportPeriod::oneWeek(45000));
        r.language = language;
        const std::vector<std::string> lines = crlfLines(render(r).head.mid(3));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], root) << language.toStdString();
    }
}

// Under a translation the page and the calendar's events read in its language; its texts are
// escaped like any other, so a translation cannot break the page or the calendar's lines.
TEST(ReportPage, TextsFollowTheInstalledTranslation) {
    ensureApplication();
    // Keys a translation by context and source text; "ReportWriter" holds the page texts and
    // "MethodTitles" the method and rule names.
    const auto text = [](const char* source, const char* translation) {
        return std::pair{QPair<QString, QString>(QStringLiteral("ReportWriter"), QString::fromUtf8(source)),
                         QString::fromUtf8(translation)};
    };
    const auto title = [](const char* source, const char* translation) {
        return std::pair{QPair<QString, QString>(QStringLiteral("MethodTitles"), QString::fromUtf8(source)),
                         QString::fromUtf8(translation)};
    };
    // The translated texts carry <, & and a comma on purpose, to check escaping in both the HTML
    // and the calendar.
    TestTranslation arabic({text("en", "ar"), text("Nuvar Times for City %1", "مواقيت <%1>"),
                            text("Fajr", "الفجر, & الصبح"), text("Method", "الطريقة"),
                            title("Muslim World League", "رابطة العالم الإسلامي"),
                            title("middle of the night", "منتصف الليل")});
    // Everything is rendered, and reportLanguage is read, while the translator is installed; it is
    // removed before the checks.
    QCoreApplication::installTranslator(&arabic);
    const QByteArray page = render(request(ReportFormat::Html, ReportPeriod::oneWeek(45000))).head;
    const QByteArray calendar =
        render(request(ReportFormat::ICalendar, ReportPeriod::oneWeek(45000))).whole();
    ProgramState named = programState();
    named.settings.calculation.method = "mwl";
    RecordingFailureSink sink;
    const QByteArray namedPage =
        renderReport(named, request(ReportFormat::Html, ReportPeriod::oneWeek(45000)), sink).head;
    // The language comes from the translation of "en", here "ar".
    const QString language = reportLanguage();
    QCoreApplication::removeTranslator(&arabic);

    EXPECT_EQ(language.toStdString(), "ar");
    EXPECT_TRUE(page.contains("<Title>مواقيت &lt;Karachi&gt; </Title>"));
    // In the page the & of the translated Fajr becomes &amp; and the comma stays.
    EXPECT_TRUE(page.contains(" <td>الفجر, &amp; الصبح</td>\r\n"));
    EXPECT_TRUE(page.contains("&nbsp;الطريقة: Classic"));
    // The method and its rule as the settings window names them in the language.
    EXPECT_TRUE(namedPage.contains("&nbsp;الطريقة: رابطة العالم الإسلامي&nbsp;High latitudes: منتصف الليل"));
    // In the calendar's name < and > stay, since it is not HTML.
    EXPECT_TRUE(calendar.contains("X-WR-CALNAME:مواقيت <Karachi>\r\n"));
    // In an iCalendar text value the comma is escaped with a backslash; "Sunrise" has no
    // translation and stays English.
    EXPECT_TRUE(calendar.contains("SUMMARY:الفجر\\, & الصبح\r\n"));
    EXPECT_TRUE(calendar.contains("SUMMARY:Sunrise\r\n"));
    // Without it, English again.
    EXPECT_EQ(reportLanguage().toStdString(), "en");
    // With the translator removed, the language is "en" again and the title is English.
    EXPECT_TRUE(render(request(ReportFormat::Html, ReportPeriod::oneWeek(45000)))
                    .head.contains("<Title>Nuvar Times for City Karachi </Title>"));
}

// The heading says which timetable the times follow: the method (and the rule it bounds Fajr and
// Isha by), escaped like the city; the calendar carries the same note.
TEST(ReportPage, HeadingNamesTheMethod) {
    struct Case {
        const char* what;
        // Changes the state for one case; the expected heading is the text after the longitude.
        std::function<void(ProgramState&)> set;
        std::string heading; // what follows the longitude
    };
    const std::vector<Case> cases{
        {"classic, angles from the settings",
         [](ProgramState& s) {
             // The Fajr angle 15 overrides the default, while Isha 0 falls back to the 18° of
             // programState.
             s.settings.twilightanglefajr = 15;
             s.settings.twilightangleisha = 0; // the default angle
         },
         "&nbsp;Method: Classic, Fajr 15°, Isha 18°"},
        {"named, its own rule", [](ProgramState& s) { s.settings.calculation.method = "mwl"; },
         "&nbsp;Method: Muslim World League&nbsp;High latitudes: middle of the night"},
        {"named, a chosen rule, offsets",
         [](ProgramState& s) {
             s.settings.calculation.method = "ISNA";
             s.settings.calculation.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
             s.settings.calculation.offsets.fajr = 2;
             s.settings.calculation.offsets.isha = -3;
         },
         "&nbsp;Method: Islamic Society of North America&nbsp;High latitudes: one seventh of the "
         "night&nbsp;Adjusted: Fajr +2 min, Isha -3 min"},
        {"no rule",
         [](ProgramState& s) {
             s.settings.calculation.method = "umm-al-qura";
             s.settings.calculation.highLatitudeRule = HighLatitudeRule::None;
         },
         "&nbsp;Method: Umm al-Qura University, Makkah"},
        {"custom, Isha by minutes",
         [](ProgramState& s) {
             s.settings.calculation.method = "custom";
             s.settings.calculation.customFajrAngle = 17.5;
             s.settings.calculation.customIshaMinutes = 90;
             s.settings.calculation.highLatitudeRule = HighLatitudeRule::TwilightAngle;
         },
         "&nbsp;Method: Custom angles, Fajr 17.5°, Isha 90 min after Maghrib&nbsp;High latitudes: "
         "twilight angle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState state = programState();
        c.set(state);
        RecordingFailureSink sink;
        const ReportRequest html = request(ReportFormat::Html, ReportPeriod::oneWeek(45000));
        const std::vector<std::string> lines = crlfLines(renderReport(state, html, sink).head.mid(3));
        ASSERT_GE(lines.size(), 16u);
        // Index 6 is the heading row: comment, html, head, body, center, table, then the heading.
        EXPECT_EQ(lines[6], "<tr><center>Nuvar Times for City Karachi&nbsp;Latitude: 24.8608&nbsp;Longitude: "
                            "67.0104" +
                                c.heading + "</center></tr>");
        // No case may report a failure, including the custom method and the rule set to None.
        EXPECT_TRUE(sink.texts.empty());
    }

    // A method's title is text like the city's: escaped in the page, a text value in the calendar.
    ProgramState state = programState();
    state.settings.calculation.method = "custom";
    state.settings.calculation.customFajrAngle = 19.5;
    state.settings.calculation.customIshaAngle = 17.5;
    state.settings.calculation.highLatitudeRule = HighLatitudeRule::None;
    RecordingFailureSink sink;
    const QByteArray ics =
        renderReport(state, request(ReportFormat::ICalendar, ReportPeriod::oneWeek(45000)), sink).head;
    // In the calendar description the commas of the method title are escaped with backslashes.
    EXPECT_TRUE(ics.contains("X-WR-CALDESC:Method: Custom angles\\, Fajr 19.5°\\, Isha 17.5°\r\n"))
        << ics.toStdString();
}

// ---- Periods ----

TEST(ReportPeriods, MonthWeekAndAnyPeriod) {
    // A month has its real length: February 2024 has 29 days and February 2025 has 28.
    EXPECT_EQ(ReportPeriod::oneMonth(2024, 2), (ReportPeriod{toDateValue(2024, 2, 1), 29}));
    EXPECT_EQ(ReportPeriod::oneMonth(2025, 2), (ReportPeriod{toDateValue(2025, 2, 1), 28}));
    EXPECT_EQ(ReportPeriod::oneMonth(2025, 12).lastDay(), toDateValue(2025, 12, 31));
    // The time of day is dropped, so a week starting at 15:30 starts at midnight of the same day.
    EXPECT_EQ(ReportPeriod::oneWeek(toDateValue(2025, 12, 29, 15, 30)),
              (ReportPeriod{toDateValue(2025, 12, 29), 7}));

    const double from = toDateValue(2024, 2, 29);
    // The same first and last day gives a period of one day.
    EXPECT_EQ(ReportPeriod::between(from, from), (ReportPeriod{from, 1}));
    // From 29 February 2024, 27 February 2034 is still accepted and 28 February 2034 is refused,
    // which places the ten-year limit between them.
    EXPECT_EQ(ReportPeriod::between(from, toDateValue(2034, 2, 27))->lastDay(), toDateValue(2034, 2, 27));
    EXPECT_FALSE(ReportPeriod::between(from, toDateValue(2034, 2, 28))); // ten years on
    // A last day before the first is refused, and describeRefusedPeriod explains each refusal:
    // "before", or "10 years" for 5000 days.
    EXPECT_FALSE(ReportPeriod::between(from, from - 1));
    EXPECT_NE(describeRefusedPeriod(from, from - 1).find("before"), std::string::npos);
    EXPECT_NE(describeRefusedPeriod(from, from + 5000).find("10 years"), std::string::npos);
}

TEST(ReportPeriods, RowsFollowThePeriod) {
    const std::vector<std::string> week = dateCells(
        render(request(ReportFormat::Html, ReportPeriod::oneWeek(toDateValue(2025, 12, 29)))).whole());
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week.front(), shortDate(2025, 12, 29));
    // The week crosses the year end, from 29 December 2025 to 4 January 2026.
    EXPECT_EQ(week.back(), shortDate(2026, 1, 4));
    EXPECT_EQ(dateCells(render(request(ReportFormat::Html, ReportPeriod::oneMonth(2024, 2))).whole()).size(),
              29u);
    const auto span = ReportPeriod::between(toDateValue(2025, 1, 10), toDateValue(2025, 1, 20));
    const QByteArray csv = render(request(ReportFormat::Csv, *span)).whole();
    // One header line plus the 11 days from the 10th to the 20th inclusive, 12 newlines in all.
    EXPECT_EQ(csv.count('\n'), 1 + 11);
    EXPECT_TRUE(csv.contains("\n2025-01-10,"));
    EXPECT_TRUE(csv.endsWith("\n") && csv.contains("\n2025-01-20,"));
}

// ---- Files ----

TEST(ReportFile, NameCannotLeaveTheFolder) {
    struct Case {
        std::string city;
        QString name;
    };
    // The name expected for every case with a forbidden character: backslash, NUL, newline, DEL
    // and direction marks each become "_", giving "a_b".
    const QString nul = QStringLiteral("Nuvar_Times_for_City_a_b.html");
    // Slashes become "_" and a leading dot becomes "_", so "../x/..." gives "_._x_..." and ".."
    // gives "_." plus ".html"; <, > and & are kept.
    for (const Case& c :
         {Case{"Karachi", QStringLiteral("Nuvar_Times_for_City_Karachi.html")},
          Case{"../x/<b>A&B</b>", QStringLiteral("Nuvar_Times_for_City__._x_<b>A&B<_b>.html")},
          Case{"..", QStringLiteral("Nuvar_Times_for_City__..html")}, Case{"a\\b", nul},
          Case{std::string("a\0b", 3), nul}, Case{"a\nb", nul},
          Case{"a\x7f"
               "b",
               nul},
          Case{"a\u202Eb", nul}, Case{"a\u2067b", nul}, Case{"a\u200Fb", nul},
          Case{"کراچی", QStringLiteral("Nuvar_Times_for_City_کراچی.html")}}) {
        EXPECT_EQ(reportFileName(c.city, ReportFormat::Html), c.name);
    }
    EXPECT_EQ(reportFileName("Karachi", ReportFormat::Csv),
              QStringLiteral("Nuvar_Times_for_City_Karachi.csv"));
    EXPECT_EQ(reportFileName("Karachi", ReportFormat::ICalendar),
              QStringLiteral("Nuvar_Times_for_City_Karachi.ics"));

    // A long name is cut between characters, well inside what a file name may hold.
    std::string longName;
    for (int i = 0; i < 200; ++i)
        longName += "北";
    // 200 three-byte characters are 600 bytes; the name is cut to at most 160 UTF-8 bytes, on a
    // character boundary, and still ends with the extension.
    const QString cut = reportFileName(longName, ReportFormat::Html);
    EXPECT_LE(cut.toUtf8().size(), 160);
    EXPECT_FALSE(cut.contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(cut.endsWith(QStringLiteral("北.html")));
}

TEST(ReportFile, OneFileInsideTheReportFolderShowingTheNameAsTyped) {
    QTemporaryDir home;
    const QString program = home.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(program));
    // The documents folder is read while the variable points at the temporary home, and cleared
    // before the checks so later tests do not see it.
    qputenv("XDG_DOCUMENTS_DIR", home.path().toUtf8());
    const ProgramPaths paths = ProgramPaths::forExecutable(home.filePath(QStringLiteral("bin/nuvar")));
    ReportPlace place = karachi();
    place.city.city = "../x/<b>A&B</b>";
    const QString reports = paths.reportFolder();
    const QString path = reportFilePath(paths, place.city.city, ReportFormat::Html);
    qunsetenv("XDG_DOCUMENTS_DIR");
    // The report folder is the documents folder with "nuvar" added.
    ASSERT_EQ(reports, home.filePath(QStringLiteral("nuvar")));
    RecordingFailureSink sink;
    ASSERT_TRUE(writeReport(programState(), request(ReportFormat::Html, ReportPeriod::oneYear(2025), place),
                            path, sink));
    EXPECT_TRUE(sink.texts.empty());
    // The report folder holds exactly one file, with the city name sanitised, and nothing else was
    // created in the home.
    EXPECT_EQ(QDir(reports).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Nuvar_Times_for_City__._x_<b>A&B<_b>.html")});
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("nuvar"), QStringLiteral("program")}));
    EXPECT_TRUE(
        readFile(path).contains("<Title>Nuvar Times for City ../x/&lt;b&gt;A&amp;B&lt;/b&gt; </Title>"));
}

TEST(ReportFile, ExistingFileIsReplacedAndMissingFolderMade) {
    QTemporaryDir dir;
    // The "reports" folder does not exist yet; the first writeReport must create it.
    const QString path = dir.filePath(QStringLiteral("reports/Nuvar_Times_for_City_Karachi.html"));
    RecordingFailureSink sink;
    const ReportRequest r = request(ReportFormat::Html, ReportPeriod::oneYear(2025));
    ASSERT_TRUE(writeReport(programState(), r, path, sink));
    // The older file is over 100000 bytes, larger than the year's report, so an exact match below
    // shows that no old tail was left.
    writeFile(path, QByteArrayLiteral("an older, longer report ") + QByteArray(100000, 'x'));
    ASSERT_TRUE(writeReport(programState(), r, path, sink));
    EXPECT_EQ(readFile(path), render(r).whole());
    EXPECT_TRUE(sink.texts.empty());
}

// Only a regular file (or nothing) is replaced; anything else at the report's name stays as it
// is and is named in one line. A link planted at the default report name must not make the
// program overwrite the file it points to, and a device or a FIFO must not become a file.
TEST(ReportFile, OnlyARegularFileIsReplaced) {
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    writeFile(at("precious"), "precious");
    ASSERT_TRUE(QFile::link(at("precious"), at("link")));
    // Links to a device, to a regular file and to a missing target must all be refused as "a
    // symbolic link".
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), at("link-to-device")));
    ASSERT_TRUE(QFile::link(at("nowhere"), at("dangling")));
    ASSERT_EQ(mkfifo(QFile::encodeName(at("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(at("folder")));
    // A device node of its own can be made only by root; /dev/null itself is never written.
    const bool device =
        ::mknod(QFile::encodeName(at("device")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    struct Case {
        const char* name;
        const char* named;
    };
    std::vector<Case> cases = {{"link", "a symbolic link"},
                               {"link-to-device", "a symbolic link"},
                               {"dangling", "a symbolic link"},
                               {"fifo", "a FIFO"},
                               {"folder", "a folder"}};
    if (device)
        cases.push_back({"device", "a device"});
    const ReportRequest r = request(ReportFormat::Html, ReportPeriod::oneWeek(45000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingFailureSink sink;
        EXPECT_FALSE(writeReport(programState(), r, at(c.name), sink));
        ASSERT_EQ(sink.texts.size(), 1u);
        // Each refusal is one text that starts with "In View Report " and names both the path and
        // the kind of entry.
        EXPECT_EQ(sink.texts[0].rfind("In View Report ", 0), 0u);
        EXPECT_NE(sink.texts[0].find(QFile::encodeName(at(c.name)).toStdString()), std::string::npos);
        EXPECT_NE(sink.texts[0].find(c.named), std::string::npos) << sink.texts[0];
    }
    EXPECT_EQ(readFile(at("precious")), "precious");
    // Refusing the dangling link did not create its target.
    EXPECT_FALSE(QFileInfo::exists(at("nowhere")));
    EXPECT_TRUE(QFileInfo(at("link-to-device")).isSymLink());
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(at("fifo")).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    if (device) {
        ASSERT_EQ(::lstat(QFile::encodeName(at("device")).constData(), &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode));
    }
    QStringList expected{"dangling", "fifo", "folder", "link", "link-to-device", "precious"};
    if (device)
        expected.insert(1, QStringLiteral("device"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), expected)
        << "no temporary file left behind";
}

TEST(ReportFile, WriteThatFailsHalfwayKeepsTheEarlierReport) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Nuvar_Times_for_City_Karachi.html"));
    const QByteArray earlier = QByteArrayLiteral("the report of last year");
    writeFile(path, earlier);

    // Files may grow to 4 KiB only: the year's rows cannot be written.
    rlimit saved{};
    // The current limits are saved so they can be restored right after the write.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of ending the
    // process.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 4096 bytes, too small for a whole year's page.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    RecordingFailureSink sink;
    const bool written =
        writeReport(programState(), request(ReportFormat::Html, ReportPeriod::oneYear(2025)), path, sink);
    // Limits and signal handling are restored before any expectation, so a failure cannot leave
    // them set.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_FALSE(written);
    ASSERT_FALSE(sink.texts.empty());
    for (const std::string& text : sink.texts)
        EXPECT_EQ(text.rfind("In View Report ", 0), 0u) << text;
    // The earlier report is untouched and is the only file in the folder.
    EXPECT_EQ(readFile(path), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QFileInfo(path).fileName()}); // no half file left
}

// ---- CSV and iCalendar ----

TEST(ReportCsv, ColumnsOfTheYearCommand) {
    const QByteArray csv =
        render(request(ReportFormat::Csv, ReportPeriod::oneWeek(toDateValue(2025, 3, 1)))).whole();
    EXPECT_TRUE(
        csv.startsWith("date,fajr,sunrise,zuhr,asr_shafi,asr_hanafi,maghrib,isha\n"
                       "2025-03-01,05:39 AM,06:55 AM,12:44 PM,04:04 PM,04:55 PM,06:33 PM,07:49 PM\n"));
    // The header line plus one line for each of the 7 days.
    EXPECT_EQ(csv.count('\n'), 8);
}

TEST(ReportICalendar, FoldedCrLfLinesAndStableUids) {
    ReportPlace place = karachi();
    place.city.city = std::string(60, 'a') + "کراچی;,\\" + std::string(40, 'b');
    ReportRequest first =
        request(ReportFormat::ICalendar, ReportPeriod::oneWeek(toDateValue(2025, 3, 1)), place);
    ReportRequest again = first;
    // Another stamp and school: the UIDs must not depend on either.
    again.stamp = first.stamp.addDays(30);
    again.hanafi = true;
    const QByteArray a = render(first).whole();
    const QByteArray b = render(again).whole();

    std::vector<std::string> uids;
    std::string unfolded;
    for (const std::string& line : crlfLines(a)) {
        // Each physical line is at most 75 bytes, the iCalendar limit.
        EXPECT_LE(line.size(), 75u) << line;
        // A line that starts with a space continues the previous one; it is joined without that
        // space.
        if (!line.empty() && line[0] == ' ') {
            unfolded += line.substr(1);
            continue;
        }
        // The logical line just finished is checked here, before the new line replaces it.
        if (unfolded.rfind("UID:", 0) == 0)
            uids.push_back(unfolded);
        if (unfolded.rfind("LOCATION:", 0) == 0) {
            EXPECT_EQ(unfolded, "LOCATION:" + std::string(60, 'a') + "کراچی\\;\\,\\\\" +
                                    std::string(40, 'b') + "\\, Sindh\\, Pakistan");
        }
        // A line without a leading space starts the next logical line.
        unfolded = line;
    }
    // Seven days of six events each; only the chosen Asr is written.
    EXPECT_EQ(uids.size(), 7u * 6);
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), uids.size());
    // The UID is built from the date, the prayer and the city ID, so it stays the same from one
    // import to the next.
    EXPECT_EQ(uids.front(), "UID:20250301-fajr-city1174872@nuvar");
    EXPECT_TRUE(a.contains("DTSTART;TZID=Asia/Karachi:20250301T053900\r\n"));
    // Another stamp or school: the same events, so a new import updates the old one.
    for (const std::string& uid : uids)
        EXPECT_TRUE(b.contains(QByteArray::fromStdString(uid + "\r\n"))) << uid;
    // Each calendar names only the Asr of its school.
    EXPECT_TRUE(a.contains("SUMMARY:Asr (Shafi)\r\n") && !a.contains("Asr (Hanafi)"));
    EXPECT_TRUE(b.contains("SUMMARY:Asr (Hanafi)\r\n") && !b.contains("Asr (Shafi)"));
}

TEST(ReportICalendar, UtcWithoutAKnownZone) {
    ReportPlace place = karachi();
    // Without a zone name the times are written in UTC; with CityID 0 the UID is built from the
    // coordinates instead.
    place.zoneName.clear();
    place.city.CityID = 0;
    const QByteArray ics =
        render(request(ReportFormat::ICalendar, ReportPeriod::oneWeek(toDateValue(2025, 3, 1)), place))
            .whole();
    EXPECT_FALSE(ics.contains("VTIMEZONE"));
    // 05:39 at UTC+5 is 00:39Z.
    EXPECT_TRUE(ics.contains("DTSTART:20250301T003900Z\r\n")); // 05:39 at UTC+5
    EXPECT_TRUE(ics.contains("UID:20250301-fajr-at24.8608_67.0104@nuvar\r\n"));
    // DTSTAMP is the request's fixed stamp.
    EXPECT_TRUE(ics.contains("DTSTAMP:20250601T120000Z\r\n"));
}

// A city that follows its zone's summer time: each event is the instant its clock text names at
// the offset the times were computed with, in the zone or in UTC.
TEST(ReportICalendar, EventsOfASummerDayAtTheTimesShown) {
    ReportPlace london;
    london.city.city = "London";
    london.city.CityID = 2643743;
    london.city.Latitude = 51.50853;
    london.city.Longitude = -0.12574;
    london.city.MSL = 25;
    london.city.TimeZone = "0";
    london.city.ZoneName = "Europe/London";
    london.city.zoneTimeZone = "0";
    london.zoneName = "Europe/London";
    const ReportPeriod day = ReportPeriod::oneWeek(toDateValue(2026, 7, 1));
    const QByteArray csv = render(request(ReportFormat::Csv, day, london)).whole();
    // The CSV fixes the clock texts that the events must match.
    ASSERT_TRUE(csv.contains("2026-07-01,02:26 AM,04:46 AM,01:04 PM,")) << csv.toStdString();

    const QByteArray zoned = render(request(ReportFormat::ICalendar, day, london)).whole();
    // With a zone the events keep the clock texts: 02:26 and 13:04 local.
    EXPECT_TRUE(zoned.contains("DTSTART;TZID=Europe/London:20260701T022600\r\n")) << zoned.toStdString();
    EXPECT_TRUE(zoned.contains("DTSTART;TZID=Europe/London:20260701T130400\r\n"));
    london.zoneName.clear();
    const QByteArray utc = render(request(ReportFormat::ICalendar, day, london)).whole();
    // In UTC each event is one hour earlier (02:26 gives 01:26Z, 13:04 gives 12:04Z), so the times
    // were computed at the one-hour summer offset.
    EXPECT_TRUE(utc.contains("DTSTART:20260701T012600Z\r\n")) << utc.toStdString();
    EXPECT_TRUE(utc.contains("DTSTART:20260701T120400Z\r\n"));
}

// ---- The zone of a city ----

TEST(ReportPlace, ZoneFromLocationsWhenTheDatabaseKnowsIt) {
    ensureApplication(); // the database driver is a plugin
    QTemporaryDir dir;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zones"));
        db.setDatabaseName(dir.filePath(QStringLiteral("z.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // A minimal Locations table with only the columns that the zone lookup reads.
        ASSERT_TRUE(
            query.exec(QStringLiteral("CREATE TABLE Locations (CityId INTEGER, City TEXT, ZoneName TEXT)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO Locations VALUES (1, 'Karachi', 'Asia/Karachi'), "
                                              "(2, 'Added', NULL)")));
        EXPECT_EQ(zoneNameOf(db, 1), "Asia/Karachi");
        // A NULL zone and an unknown city ID both give an empty name.
        EXPECT_EQ(zoneNameOf(db, 2), "");
        EXPECT_EQ(zoneNameOf(db, 3), "");
        // Locations is rebuilt without a ZoneName column; the lookup then gives an empty name.
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Old (x)")) &&
                    query.exec(QStringLiteral("DROP TABLE Locations")) &&
                    query.exec(QStringLiteral("CREATE TABLE Locations (CityId INTEGER, City TEXT)")));
        EXPECT_EQ(zoneNameOf(db, 1), ""); // a database from before zones
        // Closed inside the scope so that no QSqlDatabase still uses the connection when
        // removeDatabase runs.
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("zones"));
}
