// The alerts' words in the translations the program ships: a count picks the plural form its
// language wants, and English stays the command line's text, number for number.

#include "app/alert_wording.h"
#include "ui/common/program_language.h"

#include <QTest>

using namespace nuvar;

class AlertWordingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a count and the wording its language wants for it. In Russian, 1 and 21 take
    // one form, 3 and 22 another, and 10 and 12 a third, because 12 goes with the teens rather
    // than with 2. In Arabic, 1 and 2 have their own words with no numeral, 5 takes the plural and
    // 15 the singular. German and French change only at 1.
    void countsTakeTheLanguagesPluralForm_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("disabledPart"); // of the message shown while warnings are off
        QTest::newRow("ru 1") << "ru" << 1 << QStringLiteral("Аср через 1 минуту")
                              << QStringLiteral("осталась 1 минута");
        QTest::newRow("ru 3") << "ru" << 3 << QStringLiteral("Аср через 3 минуты")
                              << QStringLiteral("осталось 3 минуты");
        QTest::newRow("ru 10") << "ru" << 10 << QStringLiteral("Аср через 10 минут")
                               << QStringLiteral("осталось 10 минут");
        QTest::newRow("ru 12") << "ru" << 12 << QStringLiteral("Аср через 12 минут")
                               << QStringLiteral("осталось 12 минут");
        QTest::newRow("ru 21") << "ru" << 21 << QStringLiteral("Аср через 21 минуту")
                               << QStringLiteral("осталась 21 минута");
        QTest::newRow("ru 22") << "ru" << 22 << QStringLiteral("Аср через 22 минуты")
                               << QStringLiteral("осталось 22 минуты");
        QTest::newRow("ar 1") << "ar" << 1 << QStringLiteral("بقيت دقيقة واحدة على العصر")
                              << QStringLiteral("دقيقة واحدة");
        QTest::newRow("ar 2") << "ar" << 2 << QStringLiteral("بقيت دقيقتان على العصر")
                              << QStringLiteral("دقيقتان");
        QTest::newRow("ar 5") << "ar" << 5 << QStringLiteral("بقيت 5 دقائق على العصر")
                              << QStringLiteral("5 دقائق");
        QTest::newRow("ar 15") << "ar" << 15 << QStringLiteral("بقيت 15 دقيقة على العصر")
                               << QStringLiteral("15 دقيقة");
        QTest::newRow("de 1") << "de" << 1 << QStringLiteral("Noch 1 Minute bis Asr")
                              << QStringLiteral("Noch 1 Minute bis");
        QTest::newRow("de 10") << "de" << 10 << QStringLiteral("Noch 10 Minuten bis Asr")
                               << QStringLiteral("Noch 10 Minuten bis");
        QTest::newRow("fr 1") << "fr" << 1 << QStringLiteral("Il reste 1 minute avant Asr")
                              << QStringLiteral("Il reste 1 minute avant");
    }

    // Each row loads its language and then compares both the warning and the message shown while
    // warnings are off.
    void countsTakeTheLanguagesPluralForm() {
        QFETCH(QString, language);
        QFETCH(int, minutes);
        QFETCH(QString, warning);
        QFETCH(QString, disabledPart);
        ProgramLanguage program;
        program.apply(language);
        // A row fails here when no translation loaded, so the English text cannot quietly pass for
        // a translation.
        QVERIFY(program.translated());
        const AlertWording wording = translatedAlertWording();
        // The row's count is narrowed to std::uint8_t, the type the wording takes, so counts stay
        // in 0 to 255.
        QCOMPARE(QString::fromStdString(wording.warning(std::uint8_t(minutes), "Asr")), warning);
        const QString disabled =
            QString::fromStdString(wording.warningDisabled(std::uint8_t(minutes), "Asr"));
        // Only the counted phrase is checked in the message shown while warnings are off. In the
        // Russian rows its verb also changes with the count: the forms for 1 and 21 differ from
        // those for 3, 10 and 22.
        QVERIFY2(disabled.contains(disabledPart), qPrintable(disabled));
    }

    // English reads as the command line writes it, "1 minutes" included.
    void englishIsTheCoresText() {
        // A default-constructed AlertWording is the reference, and the translated wording is
        // loaded under "en".
        ProgramLanguage program;
        program.apply(QStringLiteral("en"));
        const AlertWording translated = translatedAlertWording();
        const AlertWording english;
        // The counts 1, 2 and 10 cover every plural form the other languages use, and 255 is the
        // largest count std::uint8_t can hold.
        for (const std::uint8_t minutes : {1, 2, 10, 255}) {
            QCOMPARE(translated.warning(minutes, "Sunrise"), english.warning(minutes, "Sunrise"));
            QCOMPARE(translated.warningDisabled(minutes, "Fajr"), english.warningDisabled(minutes, "Fajr"));
        }
        QCOMPARE(translated.warning(1, "Asr"), std::string("1 minutes remain for Asr"));
        // This message has no count, so it is compared once, outside the loop.
        QCOMPARE(translated.adanDisabled(), english.adanDisabled());
    }
};

QTEST_MAIN(AlertWordingTest)
#include "alert_wording_test.moc"
