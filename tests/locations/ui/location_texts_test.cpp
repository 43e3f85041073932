// The location windows in another language. The test translation marks every text of the
// program's windows it is asked for, so a caption a window leaves in English, or does not re-set
// when the language changes while it is open, stands out unmarked.

#include "support/city_database.h"

#include "locations/recent/new_location_window.h"
#include "locations/store/current_place.h"
#include "locations/ui/city_selection_frame.h"
#include "locations/ui/edit_city_dialog.h"
#include "locations/ui/locations_grid_window.h"
#include "locations/ui/select_city_dialog.h"
#include "ui/common/degrees_minutes_edit.h"
#include "ui/common/message_box.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <functional>

using namespace nuvar;
using nuvar::test::addWorld;
using nuvar::test::CityDatabase;

namespace {

const QChar kMarkOpen(u'\u00ab');
const QChar kMarkClose(u'\u00bb');

// "«text»" for the texts of the program's own windows; Qt's own are left alone. A few texts get
// a real sentence, to show a name placed where the language wants it.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        const QByteArrayView ownContext(context);
        if (!ownContext.startsWith("nuvar::") && ownContext != "getField")
            return {};
        const QString source = QString::fromUtf8(sourceText);
        if (source == QLatin1String("Set the current Location as %1?"))
            return QStringLiteral("%1 als aktuellen Ort nehmen?");
        return kMarkOpen + source + kMarkClose;
    }
};

// The texts a user reads in the window (captions, tooltips, names a screen reader speaks) that
// the translation has not marked, each after the control that shows it.
QStringList unmarkedTexts(QWidget* window) {
    QStringList unmarked;
    const auto check = [&](const QObject* control, const QString& text) {
        if (!text.isEmpty() && !(text.startsWith(kMarkOpen) && text.endsWith(kMarkClose)))
            unmarked << control->objectName() + QStringLiteral(": ") + text;
    };
    check(window, window->windowTitle());
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // The coordinate frame's own labels are the frame's to translate.
        if (qobject_cast<const QLabel*>(control) &&
            qobject_cast<DegreesMinutesEdit*>(control->parentWidget()))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            check(label, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            check(button, button->text());
        if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            check(frame, frame->title());
        if (const auto* box = qobject_cast<const QLineEdit*>(control))
            check(box, box->placeholderText());
        check(control, control->toolTip());
        check(control, control->accessibleName());
    }
    if (const auto* grid = window->findChild<QTableView*>()) {
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            check(grid, grid->model()->headerData(column, Qt::Horizontal).toString());
    }
    if (const auto* dialog = qobject_cast<SelectCityDialog*>(window))
        check(dialog->frame()->countryBox(), dialog->frame()->countryBox()->currentText());
    return unmarked;
}

// The four location windows over a small world whose current location is Lahore.
struct WindowsFixture {
    CityDatabase db;
    ProgramState state;
    CurrentPlace place{state.currentCity, db.store()};
    QPointer<QWidget> window;

    WindowsFixture() {
        addWorld(db);
        db.addCurrentLocation(1, QStringLiteral("Lahore"), QStringLiteral("Punjab"),
                              QStringLiteral("Pakistan"));
        state.currentCity.CityID = 1;
        state.currentCity.city = "Lahore";
    }
    ~WindowsFixture() { delete window; }

    void open(const QString& name) {
        if (name == QLatin1String("select city")) {
            window = new SelectCityDialog({{db.store(), db.failures, [](const QString&) {}}, [] {}}, place);
        } else if (name == QLatin1String("locations grid")) {
            window = new LocationsGridWindow(db.store(), db.failures, place);
        } else if (name == QLatin1String("edit city")) {
            window = new EditCityDialog(db.store(), db.failures, state, place);
        } else {
            window = new NewLocationWindow({db.store(), db.failures, db.path(), [] {}}, place);
        }
        window->show();
    }
};

} // namespace

class LocationTextsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        MessageBox::clearAnswered();
        MessageBox::setNextAnswer(QMessageBox::Ok);
    }
    void cleanup() {
        MessageBox::setNextAnswer(QMessageBox::NoButton);
        QCoreApplication::removeTranslator(&m_translator);
    }

    // A window built in the language shows it; one open when the language changes follows it,
    // and goes back to English when the translation goes.
    void everyTextFollowsTheLanguage_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("translatedBeforeOpening");
        for (const char* window : {"select city", "locations grid", "edit city", "recent locations"}) {
            QTest::addRow("%s, built translated", window) << QString::fromLatin1(window) << true;
            QTest::addRow("%s, open while the language changes", window)
                << QString::fromLatin1(window) << false;
        }
    }
    void everyTextFollowsTheLanguage() {
        QFETCH(QString, window);
        QFETCH(bool, translatedBeforeOpening);
        WindowsFixture f;
        if (translatedBeforeOpening) {
            QCoreApplication::installTranslator(&m_translator);
            // The change of language has reached every window before this one is built.
            QCoreApplication::sendPostedEvents();
            f.open(window);
            QCOMPARE(unmarkedTexts(f.window), QStringList());
        } else {
            f.open(window);
            QVERIFY(!unmarkedTexts(f.window).isEmpty());
            QCoreApplication::installTranslator(&m_translator);
            QTRY_COMPARE(unmarkedTexts(f.window), QStringList());
        }

        QCoreApplication::removeTranslator(&m_translator);
        QTRY_VERIFY(!f.window->windowTitle().startsWith(kMarkOpen));
    }

    // The question names the city inside the translated sentence, its right-to-left name kept
    // apart from the words around it.
    void theQuestionPlacesTheIsolatedNameInTheSentence() {
        WindowsFixture f;
        const QString name = QStringLiteral("\u0644\u0627\u06c1\u0648\u0631");
        f.db.addLocation(20, name, QStringLiteral("Punjab"), QStringLiteral("Pakistan"), 31.5, 74.3,
                         QStringLiteral("5"));
        QCoreApplication::installTranslator(&m_translator);
        f.open(QStringLiteral("locations grid"));
        auto* grid = static_cast<LocationsGridWindow*>(f.window.data());
        QVERIFY(QTest::qWaitForWindowExposed(grid));
        int row = 0;
        while (row < grid->model()->rowCount() &&
               grid->model()->record(row).value(QStringLiteral("City")).toString() != name)
            ++row;
        QVERIFY(row < grid->model()->rowCount());
        const QRect cell = grid->grid()->visualRect(grid->model()->index(row, 1));
        QTest::mouseClick(grid->grid()->viewport(), Qt::LeftButton, {}, cell.center());
        MessageBox::setNextAnswer(QMessageBox::No);
        QTest::mouseClick(grid->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);

        QCOMPARE(MessageBox::answered().size(), 1);
        QCOMPARE(MessageBox::answered().first().title,
                 kMarkOpen + QStringLiteral("Current Location Changed!!") + kMarkClose);
        QCOMPARE(MessageBox::answered().first().text,
                 QChar(u'\u2068') + name + QChar(u'\u2069') + QStringLiteral(" als aktuellen Ort nehmen?"));
    }

private:
    MarkingTranslator m_translator;
};

QTEST_MAIN(LocationTextsTest)
#include "location_texts_test.moc"
