#include "ui/common/program_language.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace nuvar;

namespace {

// A window that counts the language changes it is told of.
class Listener : public QWidget {
public:
    int changes = 0;

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

QString cancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

} // namespace

class ProgramLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // The direction, the default locale and Qt's own texts come with the chosen language; a
    // language nuvar is not translated into (Qt is, into Japanese), and the tests' desktop
    // (LANGUAGE empty, the C locale), stay English.
    void languageSetsDirectionLocaleAndQtTexts_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QLocale::Language>("locale");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Arabic") << "ar" << true << Qt::RightToLeft << QLocale::Arabic << "ألغِ";
        QTest::newRow("Urdu, no Qt file") << "ur" << true << Qt::RightToLeft << QLocale::Urdu << "Cancel";
        QTest::newRow("German") << "de" << true << Qt::LeftToRight << QLocale::German << "Abbrechen";
        QTest::newRow("English") << "en" << false << Qt::LeftToRight << QLocale::English << "Cancel";
        QTest::newRow("untranslated") << "ja" << false << Qt::LeftToRight << QLocale::Japanese << "Cancel";
        QTest::newRow("no language") << "xx" << false << Qt::LeftToRight << QLocale::C << "Cancel";
        QTest::newRow("desktop") << "" << false << Qt::LeftToRight << QLocale::C << "Cancel";
    }
    void languageSetsDirectionLocaleAndQtTexts() {
        QFETCH(QString, code);
        QFETCH(bool, translated);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QLocale::Language, locale);
        QFETCH(QString, cancel);
        ProgramLanguage language;
        // From another language, so the change back is seen too.
        language.apply(direction == Qt::RightToLeft ? QStringLiteral("de") : QStringLiteral("fa"));
        language.apply(code);
        QCOMPARE(language.translated(), translated);
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        QCOMPARE(QLocale().language(), locale);
        QCOMPARE(cancelText(), cancel);
    }

    // Without a chosen language, the first of the desktop's that nuvar speaks, English included;
    // run once for each desktop (CMakeLists.txt), which names the language expected.
    void followsTheDesktop() {
        const QString expected = qEnvironmentVariable("NUVAR_EXPECT_LANGUAGE");
        if (expected.isEmpty())
            QSKIP("run with a desktop's language by CTest");
        ProgramLanguage language;
        language.apply(QString());
        QCOMPARE(language.locale().name().section(QLatin1Char('_'), 0, 0), expected);
        QCOMPARE(language.translated(), expected != QLatin1String("en") && expected != QLatin1String("C"));
    }

    // Every window hears of a change, also one from English to English in another locale, and
    // nothing is left installed when the object goes.
    void windowsHearOfChanges() {
        Listener window;
        {
            ProgramLanguage language;
            language.apply(QStringLiteral("ur"));
            QCoreApplication::sendPostedEvents();
            QVERIFY(window.changes > 0);
            window.changes = 0;
            language.apply(QStringLiteral("en"));
            QCoreApplication::sendPostedEvents();
            QVERIFY(window.changes > 0);
            window.changes = 0;
            language.apply(QString());
            QCoreApplication::sendPostedEvents();
            QVERIFY(window.changes > 0);
            language.apply(QStringLiteral("fa"));
        }
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }

    // A damaged file leaves its texts in English and nothing fails: Qt's, beside nuvar's own
    // translation, or nuvar's (then Qt's is not used either).
    void damagedFilesAreSkipped() {
        QTemporaryDir folder;
        for (const char* name : {"qtbase_de.qm", "nuvar_de.qm"}) {
            QFile damaged(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("not a translation");
        }
        {
            ProgramLanguage language(folder.path());
            language.apply(QStringLiteral("de"));
            QVERIFY(language.translated());
            QCOMPARE(cancelText(), QStringLiteral("Cancel"));
        }
        ProgramLanguage language(ProgramLanguage::defaultQtTranslations(), folder.path());
        language.apply(QStringLiteral("de"));
        QVERIFY(!language.translated());
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(ProgramLanguageTest)
#include "program_language_test.moc"
