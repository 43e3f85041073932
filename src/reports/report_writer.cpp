#include "reports/report_writer.h"

#include "astro/methods/methods.h"
#include "astro/prayer_times.h"
#include "astro/zone_offset.h"
#include "core/datetime.h"
#include "core/display_text.h"
#include "core/failure.h"
#include "core/numbers.h"
#include "platform/regular_file.h"
#include "settings/method_titles.h"
#include "settings/program_paths.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace nuvar {

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kFileNamePrefix[] = "Nuvar_Times_for_City_";
// Bytes of the city's name in a file name: with the prefix and extension well within the 255
// bytes a file name may have on the usual file systems.
constexpr qsizetype kMaxNameBytes = 120;

// Day 0 of the program's date values, 30 December 1899, as a Julian day number.
constexpr qint64 kJulianDayOfDayZero = 2415019;
// 1 January 1970 as a date value.
constexpr double kUnixEpochDay = 25569.0;

#define NUVAR_STRINGIFY2(x) #x
#define NUVAR_STRINGIFY(x) NUVAR_STRINGIFY2(x)
constexpr char kVersion[] = NUVAR_STRINGIFY(NUVAR_VERSION_MAJOR) "." NUVAR_STRINGIFY(
    NUVAR_VERSION_MINOR) "." NUVAR_STRINGIFY(NUVAR_VERSION_PATCH);
constexpr char kDataCredit[] = QT_TRANSLATE_NOOP(
    "ReportWriter", "City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.");
//: The title of the report page and of the calendar; %1 is the city's name.
constexpr char kTitle[] = QT_TRANSLATE_NOOP("ReportWriter", "Nuvar Times for City %1");

constexpr char kContext[] = "ReportWriter";

// A text of the report in the language of the installed translation (English without one).
std::string translated(const char* text) {
    return QCoreApplication::translate(kContext, text).toStdString();
}

// A text of the report with its placeholders filled in one pass: a value that holds "%2" (a
// translated title may) stays as it is.
std::string filled(const char* pattern, const std::vector<std::string>& values) {
    return fillPlaceholders(QCoreApplication::translate(kContext, pattern).toStdString(), values);
}

// The page's and the calendar's title for a city, plain (each format escapes it its way).
std::string reportTitle(const std::string& city) {
    return filled(kTitle, {city});
}

QDate qdateOf(double day) {
    return QDate::fromJulianDay(kJulianDayOfDayZero + static_cast<qint64>(std::floor(day)));
}

// ---- What computed the times ----

// One part of the note: a caption and its text, both plain (each format escapes them its way).
struct NotePart {
    std::string caption;
    std::string text;
};

std::string degreesText(double degrees) {
    return formatGeneral(degrees) + "\xC2\xB0"; // the degree sign, in UTF-8
}

// The method, its high-latitude rule when it has one, and the user's minutes, so a reader can
// tell which timetable the times follow.
std::vector<NotePart> calculationNote(const ProgramState& state) {
    const CalculationSettings& calculation = state.settings.calculation;
    std::vector<NotePart> note;
    //: The caption of the calculation method's name.
    const std::string methodCaption = translated(QT_TRANSLATE_NOOP("ReportWriter", "Method"));
    if (const std::optional<MethodDefinition> method = effectiveMethod(calculation)) {
        std::string text = methodTitle(*method).toStdString();
        if (method->name == kCustomMethod) {
            const std::string isha =
                method->ishaMinutes > 0
                    ? QCoreApplication::translate(kContext,
                                                  QT_TRANSLATE_N_NOOP("ReportWriter", "%n min after Maghrib"),
                                                  nullptr, method->ishaMinutes)
                          .toStdString()
                    : degreesText(method->ishaAngle);
            //: %1 the method's name, %2 the Sun's angle for Fajr, %3 Isha's angle or minutes.
            text = filled(QT_TRANSLATE_NOOP("ReportWriter", "%1, Fajr %2, Isha %3"),
                          {text, degreesText(method->fajrAngle), isha});
        }
        note.push_back({methodCaption, text});
        const HighLatitudeRule rule = effectiveHighLatitudeRule(*method, calculation.highLatitudeRule);
        if (rule != HighLatitudeRule::None)
            note.push_back({translated(QT_TRANSLATE_NOOP("ReportWriter", "High latitudes")),
                            ruleTitle(rule).toStdString()});
    } else {
        // The classic computation takes a zero angle as the default one, as calculatetimes does.
        const auto angle = [&](std::uint8_t stored) {
            return stored != 0 ? double(stored) : state.defaultTwilightAngle.toDouble();
        };
        //: The program's own method: %1 and %2 the Sun's angles for Fajr and Isha.
        note.push_back({methodCaption, filled(QT_TRANSLATE_NOOP("ReportWriter", "Classic, Fajr %1, Isha %2"),
                                              {degreesText(angle(state.settings.twilightanglefajr)),
                                               degreesText(angle(state.settings.twilightangleisha))})});
    }
    const std::string adjusted = minutesText(calculation.offsets);
    if (!adjusted.empty())
        //: The caption of the minutes the user added to the times.
        note.push_back({translated(QT_TRANSLATE_NOOP("ReportWriter", "Adjusted")), adjusted});
    return note;
}

// ---- HTML ----

std::string escapeHtml(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            // A NUL or another control character is no text HTML may hold: the replacement
            // character shows where it stood.
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
                escaped += "\xEF\xBF\xBD";
            else
                escaped += c;
        }
    }
    return escaped;
}

void line(std::string& out, std::string_view text) {
    out += text;
    out += kCrLf;
}

// The page's root element: with the language of its texts and, for one written right to left,
// its direction. A language that is no plain tag ("ar", "pt-BR") is not written.
std::string htmlRoot(const QString& language) {
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*$"));
    if (!tag.match(language).hasMatch())
        return "<html>";
    const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
    return "<html lang=\"" + language.toStdString() + "\"" + (rightToLeft ? " dir=\"rtl\"" : "") + ">";
}

void renderHtml(PrayerCalculator& calculator, const ProgramState& state, const ReportRequest& request,
                RenderedReport& report) {
    const CityRecord& city = request.place.city;
    const auto html = [](const char* text) { return escapeHtml(translated(text)); };
    std::string method;
    for (const NotePart& part : calculationNote(state))
        method += "&nbsp;" + escapeHtml(part.caption) + ": " + escapeHtml(part.text);
    const auto heading = [&](const char* caption, bool chosen = false) {
        return " <td>" + std::string(chosen ? "<b>" : "") + html(caption) + (chosen ? "</b>" : "") + "</td>";
    };
    const std::string title = escapeHtml(reportTitle(isolatedName(city.city)));

    std::string head = kUtf8ByteOrderMark;
    line(head, std::string("<!--Created by nuvar ") + kVersion + ", prayer times for the Linux desktop. " +
                   kDataCredit + "-->");
    line(head, htmlRoot(request.language));
    line(head, "<head><Title>" + title + " </Title></head>");
    line(head, "<body onload=print() >");
    line(head, "<center>");
    line(head, "<table border=\"1\" >");
    line(head, "<tr><center>" + title + "&nbsp;" + html(QT_TRANSLATE_NOOP("ReportWriter", "Latitude:")) +
                   " " + formatGeneral(city.Latitude) + "&nbsp;" +
                   html(QT_TRANSLATE_NOOP("ReportWriter", "Longitude:")) + " " +
                   formatGeneral(city.Longitude) + method + "</center></tr>");
    line(head, "<tr><td>" + html(QT_TRANSLATE_NOOP("ReportWriter", "Date")) + "</td>");
    line(head, heading(QT_TRANSLATE_NOOP("ReportWriter", "Fajr")));
    line(head, heading(QT_TRANSLATE_NOOP("ReportWriter", "Sunrise")));
    line(head, heading(QT_TRANSLATE_NOOP("ReportWriter", "Zuhr")));
    line(head, heading(QT_TRANSLATE_NOOP("ReportWriter", "Asr (Shafi)"), !request.hanafi));
    line(head, heading(QT_TRANSLATE_NOOP("ReportWriter", "Asr (Hanafi)"), request.hanafi));
    //: The sunset prayer, a column of the report (spelt "Magrib" there).
    line(head, heading(QT_TRANSLATE_NOOP("ReportWriter", "Magrib")));
    line(head, heading(QT_TRANSLATE_NOOP("ReportWriter", "Isha")) + "</tr>");
    line(head, "<font face=\" Arial \"size=\"6\"style=\"font-family: Arial\">");

    std::string days;
    days.reserve(static_cast<std::size_t>(request.period.days) * 200);
    for (int i = 0; i < request.period.days; ++i) {
        const double day = request.period.firstDay + i;
        const PrayerDay times = calculator.calculatetimes(request.place.city, day);
        line(days, "<tr>");
        line(days, "<td>" + request.clock.date(qdateOf(day)).toStdString() + "</td>");
        for (const auto& [text, time] : {std::pair{&times.fajrText, times.fajrTime},
                                         {&times.sunriseText, times.sunriseTime},
                                         {&times.zuhrText, times.zuhrTime},
                                         {&times.asrShafiText, times.asrShafiTime},
                                         {&times.asrHanafiText, times.asrHanafiTime},
                                         {&times.maghribText, times.maghribTime},
                                         {&times.ishaText, times.ishaTime}})
            line(days, "<td>" + request.clock.prayerTime(*text, time).toStdString() + "</td>");
        line(days, "</tr>");
    }

    std::string foot;
    line(foot, "</font>");
    line(foot, "<hr>");
    const std::string madeWith =
        filled(QT_TRANSLATE_NOOP("ReportWriter", "Made with nuvar %1, prayer times for the Linux desktop."),
               {kVersion});
    line(foot, "</table><br><br><font size=1>" + escapeHtml(madeWith) + " " + html(kDataCredit) +
                   "</font></body></html>");
    line(foot, "</center>");
    line(foot, "</body>");
    line(foot, "</html>");

    report.head = QByteArray::fromStdString(head);
    report.days = QByteArray::fromStdString(days);
    report.foot = QByteArray::fromStdString(foot);
}

// ---- CSV: the columns and rows of "nuvar-cli year" ----

void renderCsv(PrayerCalculator& calculator, const ReportRequest& request, RenderedReport& report) {
    report.head = QByteArrayLiteral("date,fajr,sunrise,zuhr,asr_shafi,asr_hanafi,maghrib,isha\n");
    std::string days;
    days.reserve(static_cast<std::size_t>(request.period.days) * 80);
    for (int i = 0; i < request.period.days; ++i) {
        const double day = request.period.firstDay + i;
        const PrayerDay times = calculator.calculatetimes(request.place.city, day);
        days += formatIsoDate(day);
        for (const std::string* text :
             {&times.fajrText, &times.sunriseText, &times.zuhrText, &times.asrShafiText, &times.asrHanafiText,
              &times.maghribText, &times.ishaText}) {
            days += ',';
            days += *text;
        }
        days += '\n';
    }
    report.days = QByteArray::fromStdString(days);
}

// ---- iCalendar (RFC 5545) ----

// A content line, folded so no line is longer than 75 octets (a fold never splits a UTF-8
// character), ended by CR LF.
void contentLine(std::string& out, std::string_view text) {
    constexpr std::size_t kMaxOctets = 75;
    std::size_t start = 0;
    std::size_t room = kMaxOctets;
    while (text.size() - start > room) {
        std::size_t end = start + room;
        while (end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end; // back to the first byte of the character
        out.append(text.substr(start, end - start));
        out += kCrLf;
        out += ' ';
        start = end;
        room = kMaxOctets - 1; // the leading blank counts
    }
    out.append(text.substr(start));
    out += kCrLf;
}

std::string escapeText(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case ';':
            escaped += "\\;";
            break;
        case ',':
            escaped += "\\,";
            break;
        case '\n':
            escaped += "\\n";
            break;
        default:
            // Other control characters may not stand in a text value.
            escaped += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;
        }
    }
    return escaped;
}

std::string basicDate(const CivilDateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", t.year, t.month, t.day);
    return text;
}

std::string basicDateTime(const CivilDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

CivilDateTime civilOfUnixSeconds(qint64 seconds) {
    return toCivil(kUnixEpochDay + static_cast<double>(seconds) / 86400.0);
}

std::string utcOffsetText(int seconds) {
    const char sign = seconds < 0 ? '-' : '+';
    const int magnitude = std::abs(seconds);
    char text[16];
    if (magnitude % 60 != 0)
        std::snprintf(text, sizeof text, "%c%02d%02d%02d", sign, magnitude / 3600, magnitude / 60 % 60,
                      magnitude % 60);
    else
        std::snprintf(text, sizeof text, "%c%02d%02d", sign, magnitude / 3600, magnitude / 60 % 60);
    return text;
}

// The offsets a zone keeps over the report's days: what is in force at the start, then every
// change, so each event finds its offset without asking the zone again.
struct ZoneOffsets {
    struct Span {
        qint64 fromUtc; // seconds since 1970
        int offset;     // seconds east of UTC
        bool daylight;
        std::string name;
    };
    std::vector<Span> spans;

    int offsetAt(qint64 utc) const {
        auto after = std::upper_bound(spans.begin(), spans.end(), utc,
                                      [](qint64 value, const Span& span) { return value < span.fromUtc; });
        return after == spans.begin() ? spans.front().offset : std::prev(after)->offset;
    }
};

ZoneOffsets zoneOffsets(const QTimeZone& zone, const ReportPeriod& period) {
    const auto utcOfDay = [](double day) {
        return QDateTime::fromSecsSinceEpoch(static_cast<qint64>((day - kUnixEpochDay) * 86400.0), Qt::UTC);
    };
    const QDateTime from = utcOfDay(period.firstDay - 2);
    const QDateTime to = utcOfDay(period.firstDay + period.days + 2);
    ZoneOffsets offsets;
    const QTimeZone::OffsetData first = zone.offsetData(from);
    offsets.spans.push_back({from.toSecsSinceEpoch(), first.offsetFromUtc, first.daylightTimeOffset != 0,
                             first.abbreviation.toStdString()});
    if (zone.hasTransitions()) {
        for (const QTimeZone::OffsetData& change : zone.transitions(from, to)) {
            if (change.atUtc <= from)
                continue;
            offsets.spans.push_back({change.atUtc.toSecsSinceEpoch(), change.offsetFromUtc,
                                     change.daylightTimeOffset != 0, change.abbreviation.toStdString()});
        }
    }
    return offsets;
}

// The zone's definition over the report's days: the offset at the start and each change, so a
// calendar program needs no time-zone data of its own to place the events.
void renderTimeZone(std::string& out, const std::string& zoneName, const ZoneOffsets& offsets) {
    contentLine(out, "BEGIN:VTIMEZONE");
    contentLine(out, "TZID:" + zoneName);
    int previous = offsets.spans.front().offset;
    for (const ZoneOffsets::Span& span : offsets.spans) {
        const char* kind = span.daylight ? "DAYLIGHT" : "STANDARD";
        contentLine(out, std::string("BEGIN:") + kind);
        // The moment of the change as the clocks showed it just before.
        contentLine(out, "DTSTART:" + basicDateTime(civilOfUnixSeconds(span.fromUtc + previous)));
        contentLine(out, "TZOFFSETFROM:" + utcOffsetText(previous));
        contentLine(out, "TZOFFSETTO:" + utcOffsetText(span.offset));
        if (!span.name.empty())
            contentLine(out, "TZNAME:" + escapeText(span.name));
        contentLine(out, std::string("END:") + kind);
        previous = span.offset;
    }
    contentLine(out, "END:VTIMEZONE");
}

// What makes a place's events its own across files: the database id, else the coordinates.
std::string placeKey(const CityRecord& city) {
    if (city.CityID != 0)
        return "city" + std::to_string(city.CityID);
    return "at" + formatGeneral(city.Latitude) + "_" + formatGeneral(city.Longitude);
}

void renderICalendar(PrayerCalculator& calculator, const ProgramState& state, const ReportRequest& request,
                     RenderedReport& report) {
    const SettingsRecord& settings = state.settings;
    const CityRecord& city = request.place.city;
    const QTimeZone zone = request.place.zoneName.empty()
                               ? QTimeZone()
                               : QTimeZone(QByteArray::fromStdString(request.place.zoneName));
    const bool zoned = zone.isValid();
    const ZoneOffsets offsets = zoned ? zoneOffsets(zone, request.period) : ZoneOffsets{};
    const QDateTime stampTime =
        request.stamp.isValid() ? request.stamp.toUTC() : QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    const std::string stamp = basicDateTime(civilOfUnixSeconds(stampTime.toSecsSinceEpoch())) + "Z";
    const std::string key = placeKey(city);
    std::string where = escapeText(city.city);
    for (const std::string* part : {&city.Region, &city.country}) {
        if (!part->empty())
            where += "\\, " + escapeText(*part);
    }

    std::string head;
    contentLine(head, "BEGIN:VCALENDAR");
    contentLine(head, "VERSION:2.0");
    contentLine(head, std::string("PRODID:-//nuvar//Nuvar Times ") + kVersion + "//EN");
    contentLine(head, "CALSCALE:GREGORIAN");
    contentLine(head, "X-WR-CALNAME:" + escapeText(reportTitle(city.city)));
    std::string description;
    for (const NotePart& part : calculationNote(state))
        description += (description.empty() ? "" : "; ") + part.caption + ": " + part.text;
    contentLine(head, "X-WR-CALDESC:" + escapeText(description));
    if (zoned) {
        contentLine(head, "X-WR-TIMEZONE:" + request.place.zoneName);
        renderTimeZone(head, request.place.zoneName, offsets);
    }

    struct Event {
        const char* id;
        std::string summary;
        const std::string PrayerDay::*text;
    };
    const std::array<Event, 6> events{{
        {"fajr", translated(QT_TRANSLATE_NOOP("ReportWriter", "Fajr")), &PrayerDay::fajrText},
        {"sunrise", translated(QT_TRANSLATE_NOOP("ReportWriter", "Sunrise")), &PrayerDay::sunriseText},
        {"zuhr", translated(QT_TRANSLATE_NOOP("ReportWriter", "Zuhr")), &PrayerDay::zuhrText},
        {"asr",
         request.hanafi ? translated(QT_TRANSLATE_NOOP("ReportWriter", "Asr (Hanafi)"))
                        : translated(QT_TRANSLATE_NOOP("ReportWriter", "Asr (Shafi)")),
         request.hanafi ? &PrayerDay::asrHanafiText : &PrayerDay::asrShafiText},
        {"maghrib", translated(QT_TRANSLATE_NOOP("ReportWriter", "Maghrib")), &PrayerDay::maghribText},
        {"isha", translated(QT_TRANSLATE_NOOP("ReportWriter", "Isha")), &PrayerDay::ishaText},
    }};

    std::string days;
    days.reserve(static_cast<std::size_t>(request.period.days) * 6 * 230);
    for (int i = 0; i < request.period.days; ++i) {
        const double day = request.period.firstDay + i;
        const PrayerDay times = calculator.calculatetimes(city, day);
        // The offset the clock texts were computed with: the zone's on this date when the city
        // follows one, else its number.
        double offsetHours = 0.0;
        try {
            offsetHours = utcOffsetHours(city, day, settings);
        } catch (const FailureError&) {
            continue; // calculatetimes has reported the offset it could not read
        }
        const std::string date = basicDate(toCivil(day));
        for (const Event& event : events) {
            double timeOfDay = 0.0;
            try {
                timeOfDay = clockTextToTimeOfDay(times.*event.text);
            } catch (const FailureError&) {
                continue; // a time that was not computed has no event
            }
            // The moment the clock text names at the offset of the day, whatever the zone does.
            const qint64 utc =
                std::llround((day + timeOfDay - kUnixEpochDay) * 86400.0 - offsetHours * 3600.0);
            contentLine(days, "BEGIN:VEVENT");
            contentLine(days, "UID:" + date + "-" + event.id + "-" + key + "@nuvar");
            contentLine(days, "DTSTAMP:" + stamp);
            if (zoned)
                contentLine(days, "DTSTART;TZID=" + request.place.zoneName + ":" +
                                      basicDateTime(civilOfUnixSeconds(utc + offsets.offsetAt(utc))));
            else
                contentLine(days, "DTSTART:" + basicDateTime(civilOfUnixSeconds(utc)) + "Z");
            contentLine(days, "SUMMARY:" + escapeText(event.summary));
            if (!where.empty())
                contentLine(days, "LOCATION:" + where);
            // A moment to keep, not time taken: the calendar shows the user free around it.
            contentLine(days, "TRANSP:TRANSPARENT");
            contentLine(days, "END:VEVENT");
        }
    }

    std::string foot;
    contentLine(foot, "END:VCALENDAR");
    report.head = QByteArray::fromStdString(head);
    report.days = QByteArray::fromStdString(days);
    report.foot = QByteArray::fromStdString(foot);
}

} // namespace

std::string_view reportFormatName(ReportFormat format) {
    switch (format) {
    case ReportFormat::Html:
        return "html";
    case ReportFormat::Csv:
        return "csv";
    case ReportFormat::ICalendar:
        return "ics";
    }
    return "html";
}

std::optional<ReportFormat> reportFormatNamed(std::string_view name) {
    for (const ReportFormat format : {ReportFormat::Html, ReportFormat::Csv, ReportFormat::ICalendar}) {
        if (reportFormatName(format) == name)
            return format;
    }
    return std::nullopt;
}

RenderedReport renderReport(const ProgramState& state, const ReportRequest& request, FailureSink& sink) {
    PrayerCalculator calculator(state, sink);
    RenderedReport report;
    switch (request.format) {
    case ReportFormat::Html:
        renderHtml(calculator, state, request, report);
        break;
    case ReportFormat::Csv:
        renderCsv(calculator, request, report);
        break;
    case ReportFormat::ICalendar:
        renderICalendar(calculator, state, request, report);
        break;
    }
    return report;
}

QString reportFileName(const std::string& city, ReportFormat format) {
    const QString name = QString::fromStdString(city);
    QString safe;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A whole character: a surrogate pair is never split.
        const qsizetype length = (name.at(i).isHighSurrogate() && i + 1 < name.size()) ? 2 : 1;
        QString character = name.mid(i, length);
        const char16_t c = name.at(i).unicode();
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || isDirectionControl(c) || c == u'/' ||
            c == u'\\' || (i == 0 && c == u'.'))
            character = QStringLiteral("_");
        bytes += character.toUtf8().size();
        if (bytes > kMaxNameBytes)
            break;
        safe += character;
        i += length - 1;
    }
    return QString::fromLatin1(kFileNamePrefix) + safe + QLatin1Char('.') +
           QString::fromLatin1(reportFormatName(format).data(), reportFormatName(format).size());
}

QString reportFilePath(const ProgramPaths& paths, const std::string& city, ReportFormat format) {
    return paths.reportFolder() + QLatin1Char('/') + reportFileName(city, format);
}

bool writeReportFile(const QString& path, const RenderedReport& report, FailureSink& sink) {
    return runStep(sink, kViewReportStyle, [&] {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            throw FailureError(static_cast<int>(ErrorNumber::PathNotFound),
                               std::string(describe(ErrorNumber::PathNotFound)) + " (" +
                                   QFile::encodeName(folder).toStdString() + ": the folder cannot be made)");
        writeRegularFile(path, ExistingFile::Replace, [&](const FileWriter& write) {
            for (const QByteArray* part : {&report.head, &report.days, &report.foot})
                write(part->constData(), part->size());
        });
    });
}

bool writeReport(const ProgramState& state, const ReportRequest& request, const QString& path,
                 FailureSink& sink) {
    return writeReportFile(path, renderReport(state, request, sink), sink);
}

QString reportLanguage() {
    //: The code of this translation's language ("ar", "de"), written into the report page. Not shown.
    return QCoreApplication::translate("ReportWriter", "en");
}

} // namespace nuvar
