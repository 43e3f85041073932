/*
 * Tests the shared window helpers through their public calls: message boxes, the failure-text
 * table and how it is translated when shown, the action guard, twip-to-pixel conversion, the
 * window outline and mask, opacity, always-on-top, hiding a form with its owner, localising
 * captions by number, and mirroring hand-placed controls right to left. Each slot builds its own
 * widgets on the stack and checks them straight after the helper runs. MessageBox's next answer is
 * set through a static call that outlives a slot, so the box tests set it and put it back
 * themselves. HandPlacedDialog gives the mirroring test fixed, known coordinates.
 */
#include "support/test_translation.h"

#include "platform/regular_file.h"
#include "ui/common/action_guard.h"
#include "ui/common/failure_text.h"
#include "ui/common/localisation.h"
#include "ui/common/message_box.h"
#include "ui/common/right_to_left.h"
#include "ui/common/window_helpers.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <new>
#include <stdexcept>

using namespace nuvar;

namespace nuvar::test {
// A dialog of the program's own whose controls stand where the design puts them.
class HandPlacedDialog : public QDialog {
    Q_OBJECT
public:
    // The fixed 200 by 100 size keeps the expected mirrored positions simple: a control at x with
    // width w should land at 200 − x − w.
    HandPlacedDialog() {
        setFixedSize(200, 100);
        // Label at x 10, width 50: mirrored it should stand at 200 − 10 − 50 = 140.
        label = new QLabel(QStringLiteral("Latitude"), this);
        label->setGeometry(10, 5, 50, 20);
        // Group box at x 100, width 80: mirrored it should stand at 200 − 100 − 80 = 20, and it is
        // also the parent whose width the inner label is mirrored against.
        frame = new QGroupBox(this);
        frame->setGeometry(100, 30, 80, 60);
        // Placed inside the 80-wide frame, so it mirrors against the frame, not the dialog: 80 − 5
        // − 20 = 55.
        inFrame = new QLabel(QStringLiteral("Degrees"), frame);
        inFrame->setGeometry(5, 20, 20, 20);
        // A panel laid out by Qt, which mirrors it itself.
        auto* panel = new QWidget(this);
        // Only the panel is placed by hand; the label inside it is positioned by the layout, so
        // its x must not change when the dialog is mirrored or resized.
        panel->setGeometry(0, 70, 90, 30);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        inLayout = new QLabel(QStringLiteral("Hanafi"), panel);
        row->addWidget(inLayout);
    }
    // Public so the test can read each control's position after mirroring; the dialog owns them
    // all through Qt parenting.
    QLabel* label;
    QGroupBox* frame;
    QLabel* inFrame;
    QLabel* inLayout;
};
} // namespace nuvar::test

class CommonTest : public QObject {
    Q_OBJECT

private slots:
    // A box without an owner on the screen stands in the middle of the screen, above the splash
    // that stays on top while the program starts.
    void ownerlessMessageBoxIsCentred() {
        // NoButton means no answer is given in advance, so the box is really shown and the timer
        // below can find it as the active modal widget.
        MessageBox::setNextAnswer(QMessageBox::NoButton);
        QPoint centre;
        bool onTop = false;
        // information() blocks in the box's own event loop, so the check runs from a 50 ms single
        // shot inside that loop; it records the centre and the stays-on-top flag, then accepts the
        // box so the call returns.
        QTimer::singleShot(50, [&centre, &onTop] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                centre = box->geometry().center();
                onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                box->accept();
            }
        });
        MessageBox::information(nullptr, QStringLiteral("nuvar"),
                                QStringLiteral("Select a City from database"));
        // The centre is compared with the primary screen's centre, allowing a Manhattan distance
        // of 4 for rounding of odd sizes; on failure the message prints the centre that was found.
        const QPoint screen = QGuiApplication::primaryScreen()->geometry().center();
        QVERIFY2((centre - screen).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        QVERIFY(onTop);
    }

    // A number added to the core's table without a translatable text here would stay English.
    void everyFailureDescriptionIsTranslatable() {
        // The two tables must have the same number of rows before they are matched row by row.
        const auto translations = failureTranslations();
        QCOMPARE(translations.size(), errorDescriptions().size());
        // Each core row is looked up by number in the translation table; a missing number fails
        // with that number in the message.
        for (const ErrorDescription& row : errorDescriptions()) {
            const auto found =
                std::find_if(translations.begin(), translations.end(),
                             [&](const FailureTranslation& t) { return t.number == row.number; });
            QVERIFY2(found != translations.end(), qPrintable(QString::number(static_cast<int>(row.number))));
            // Compared as bytes, with the core text's length taken from its own size, so the
            // translatable source must match the core's English exactly.
            QCOMPARE(QByteArray(found->source), QByteArray(row.text.data(), qsizetype(row.text.size())));
        }
    }

    // Raised in one language and shown in another, a failure reads wholly in the one it is shown
    // in, its bracketed detail included; the English stays the log's.
    void aFailureReadsInTheLanguageItIsShownIn() {
        // The temporary folder is one failure case (not a regular file); the 3 MiB file is the
        // other, since it is read below with a 1 MiB limit.
        QTemporaryDir folder;
        QFile large(folder.filePath(QStringLiteral("large")));
        // resize() gives the file its size without writing its contents; both the open and the
        // resize must succeed for the test to go on.
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(3 * 1024 * 1024));
        large.close();
        using Key = QPair<QString, QString>;
        TestTranslation german({
            {Key(QStringLiteral("Failure"), QStringLiteral("Path/File access error")),
             QStringLiteral("Zugriffsfehler")},
            {Key(QStringLiteral("Failure"), QStringLiteral("Invalid file format")),
             QStringLiteral("Ungültiges Dateiformat")},
            {Key(QStringLiteral("RegularFile"), QStringLiteral("a folder, not a regular file")),
             QStringLiteral("ein Ordner, keine Datei")},
            {Key(QStringLiteral("RegularFile"), QStringLiteral("larger than %1 MB, not read")),
             QStringLiteral("größer als %1 MB, nicht gelesen")},
        });
        // Returns the Failure that FailureError carries; if the read succeeds, a default Failure
        // comes back, and its description then fails the comparisons below.
        const auto failureReading = [](const QString& path) {
            try {
                readRegularFile(path, 1024 * 1024);
            } catch (const FailureError& error) {
                return error.failure();
            }
            return Failure{};
        };
        QVERIFY(QCoreApplication::installTranslator(&german)); // in force when they fail
        const Failure isFolder = failureReading(folder.path());
        const Failure tooLarge = failureReading(large.fileName());
        const QString folderPath = folder.path() + QStringLiteral(": ");
        const QString largePath = large.fileName() + QStringLiteral(": ");
        // Although German was installed while the failures were raised, the stored description
        // stays English: the table text, then the path and the detail in brackets, with the limit
        // filled in as 1 MB.
        QCOMPARE(QString::fromStdString(isFolder.description),
                 QStringLiteral("Path/File access error (") + folderPath +
                     QStringLiteral("a folder, not a regular file)"));
        QCOMPARE(QString::fromStdString(tooLarge.description),
                 QStringLiteral("Invalid file format (") + largePath +
                     QStringLiteral("larger than 1 MB, not read)"));
        // With the translator installed, shownDescription translates both the head and the
        // bracketed detail while keeping the path and the number as they are.
        QCOMPARE(shownDescription(isFolder), QStringLiteral("Zugriffsfehler (") + folderPath +
                                                 QStringLiteral("ein Ordner, keine Datei)"));
        QCOMPARE(shownDescription(tooLarge), QStringLiteral("Ungültiges Dateiformat (") + largePath +
                                                 QStringLiteral("größer als 1 MB, nicht gelesen)"));
        QCoreApplication::removeTranslator(&german); // gone when they are shown
        // Without any translator, the shown text is the stored English byte for byte.
        QCOMPARE(shownDescription(isFolder).toStdString(), isFolder.description);
        QCOMPARE(shownDescription(tooLarge).toStdString(), tooLarge.description);
    }

    // runAction returns true and reports nothing when the callable finishes, and false when
    // anything is thrown: a raised error number, std::bad_alloc, or a thrown string literal that
    // is not an exception.
    void actionGuardReportsAndSwallows() {
        RecordingFailureSink sink;
        QVERIFY(runAction(sink, "mnuOk", [] {}));
        QVERIFY(sink.texts.empty());
        QVERIFY(!runAction(sink, "mpopsysstartminimized", [] { raise(ErrorNumber::PermissionDenied); }));
        QVERIFY(!runAction(sink, "Toolbar1_one", [] { throw std::bad_alloc(); }));
        QVERIFY(!runAction(sink, "OKButton", [] { throw "not an exception"; }));
        // Each failure is reported once as "in", the action's name, the description and its
        // number: std::bad_alloc becomes Out of memory 7 and an unknown thrown object becomes
        // Invalid procedure call or argument 5.
        QCOMPARE(sink.texts, (std::vector<std::string>{"in mpopsysstartminimized Permission denied 70",
                                                       "in Toolbar1_one Out of memory 7",
                                                       "in OKButton Invalid procedure call or argument 5"}));

        // As a slot: a signal that reaches a failing action returns normally.
        QPushButton button;
        // runs counts entries into the slot, proving that the first failing click did not stop the
        // second from running.
        int runs = 0;
        // guarded wraps the callable for use as a slot with the same reporting, so the raise
        // inside never leaves the signal emission.
        QObject::connect(&button, &QPushButton::clicked, &button, guarded(sink, "button", [&runs] {
            ++runs;
            raise(ErrorNumber::DiskFull);
        }));
        button.click();
        button.click();
        QCOMPARE(runs, 2);
        QCOMPARE(sink.texts.back(), std::string("in button Disk full 61"));

        // A sink that fails itself does not let the failure out either.
        struct BrokenSink : FailureSink {
            // The sink throws while reporting; runAction must absorb that too and still return
            // false.
            void reportFailure(const std::string&) override { throw std::runtime_error("full"); }
        } broken;
        QVERIFY(!runAction(broken, "x", [] { raise(ErrorNumber::Overflow); }));
    }

    // Rows follow pixels = twips × dpi / 1440, rounded: 6435 × 96 / 1440 = 429 and 420 gives 28;
    // 7.5 gives exactly 0.5, which must round up to 1; at 192 dpi the width doubles to 858.
    void twipsAtDesignAndDoubleDpi_data() {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("window width") << 6435.0 << 96.0 << 429;
        QTest::newRow("toolbar height") << 420.0 << 96.0 << 28;
        QTest::newRow("half pixel rounds up") << 7.5 << 96.0 << 1;
        QTest::newRow("double dpi") << 6435.0 << 192.0 << 858;
    }
    void twipsAtDesignAndDoubleDpi() {
        QFETCH(double, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips, dpi), pixels);
    }

    // The expected outline is the whole 400 by 300 ellipse less a 180 by 135 ellipse whose box
    // runs from x 220 to 400 and y 0 to 135, so the bite's middle is at 310, 67.
    void outlineIsEllipseMinusTopRightBite() {
        const QRegion outline = ellipticOutline(400, 300);
        const QRegion expected =
            QRegion(0, 0, 400, 300, QRegion::Ellipse).subtracted(QRegion(220, 0, 180, 135, QRegion::Ellipse));
        QCOMPARE(outline, expected);
        QVERIFY(outline.contains(QPoint(200, 150))); // centre
        QVERIFY(!outline.contains(QPoint(310, 67))); // middle of the bite
        QVERIFY(outline.contains(QPoint(200, 2)));   // top of the big ellipse, left of the bite
        QVERIFY(!outline.contains(QPoint(2, 2)));    // corner outside the ellipse
        QVERIFY(outline.contains(QPoint(300, 200))); // lower right stays
    }

    // The shown window is waited for until exposed, then shaped; its mask must equal the outline
    // computed for its 400 by 300 size.
    void shapeWindowSetsMaskUnlessMinimised() {
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        shapeWindow(&window);
        QCOMPARE(window.mask(), ellipticOutline(400, 300));

        // A window set minimised and never shown gets no mask at all from shapeWindow.
        QWidget minimised;
        minimised.resize(400, 300);
        minimised.setWindowState(Qt::WindowMinimized);
        shapeWindow(&minimised);
        QVERIFY(minimised.mask().isEmpty());
    }

    // The transparency byte maps linearly onto opacity: 128 gives 128 / 255, about 0.502, and 255
    // gives exactly 1.0.
    void transparencyMapsTheByteScale() {
        QWidget window;
        setWindowTransparency(&window, 128);
        QCOMPARE(window.windowOpacity(), 128 / 255.0);
        setWindowTransparency(&window, 255);
        QCOMPARE(window.windowOpacity(), 1.0);
    }

    // Changing window flags in Qt hides a widget, so after each change the helper must leave the
    // window visible again with the same geometry, both when the flag is set and when it is
    // cleared.
    void alwaysOnTopTwiceKeepsBandPositionAndSize() {
        QWidget window;
        window.setGeometry(50, 60, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        setAlwaysOnTop(&window, true);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), before);
        setAlwaysOnTop(&window, false);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), before);
    }

    // Hiding a form hides its owner too, but showing the form again brings back only the form.
    void hideFormWindowHidesTheOwnerToo() {
        QWidget owner;
        QWidget child(&owner, Qt::Window);
        owner.show();
        child.show();
        hideFormWindow(&child);
        QVERIFY(!child.isVisible());
        QVERIFY(!owner.isVisible());
        showFormWindow(&child);
        QVERIFY(child.isVisible());
        QVERIFY(!owner.isVisible());
    }

    // A caption that is a number in the table takes the table's text; 1023 and 1026 share one
    // text; an ordinary word and a number outside the table, such as 999, are left as they are.
    void stringTableHoldsTheMenuTexts_data() {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1012") << "1012"
                              << "E&xit";
        QTest::newRow("1019") << "1019"
                              << "&View";
        QTest::newRow("1020") << "1020"
                              << "&Toolbar";
        QTest::newRow("1021") << "1021"
                              << "Status &Bar";
        QTest::newRow("1022") << "1022"
                              << "&Refresh";
        QTest::newRow("1023") << "1023"
                              << "&Options...";
        QTest::newRow("1024") << "1024"
                              << "&Web Browser";
        QTest::newRow("1025") << "1025"
                              << "&Tools";
        QTest::newRow("1026") << "1026"
                              << "&Options...";
        QTest::newRow("1027") << "1027"
                              << "&Help";
        QTest::newRow("1028") << "1028"
                              << "&Contents";
        QTest::newRow("1029") << "1029"
                              << "&Search For Help On...";
        QTest::newRow("1030") << "1030"
                              << "&About ";
        QTest::newRow("not a number stays") << "Location"
                                            << "Location";
        QTest::newRow("number outside the table stays") << "999"
                                                        << "999";
    }
    // The menu title is itself a number, 1019, so the final check shows that localiseWindow
    // changes menu titles as well as the actions inside the menus.
    void stringTableHoldsTheMenuTexts() {
        QFETCH(QString, designed);
        QFETCH(QString, shown);
        QWidget window;
        auto* bar = new QMenuBar(&window);
        QMenu* menu = bar->addMenu(QStringLiteral("1019"));
        QAction* item = menu->addAction(designed);
        localiseWindow(&window);
        QCOMPARE(item->text(), shown);
        QCOMPARE(menu->title(), QStringLiteral("&View"));
    }

    // Numbers come from kTagProperty, not only from the caption: "1022abc", with letters after it,
    // still selects row 1022; a tooltip that is a number is localised too; the window title and
    // the untagged label keep their text, and the label's own font gives way to the window's.
    void localiseKeepsUntaggedCaptionAndSpreadsTheWindowFont() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("nuvar"));
        QFont font(QStringLiteral("Calibri"));
        font.setPointSizeF(9.75);
        font.setBold(true);
        window.setFont(font);
        auto* label = new QLabel(QStringLiteral("Waqt"), &window);
        label->setFont(QFont(QStringLiteral("Arial"), 10));
        auto* tagged = new QLabel(QStringLiteral("old"), &window);
        tagged->setProperty(kTagProperty, QStringLiteral("1012"));
        auto* button = new QPushButton(QStringLiteral("cmd"), &window);
        button->setProperty(kTagProperty, QStringLiteral("1022abc"));
        button->setToolTip(QStringLiteral("1024"));

        localiseWindow(&window);

        QCOMPARE(window.windowTitle(), QStringLiteral("nuvar"));
        QCOMPARE(label->text(), QStringLiteral("Waqt"));
        QCOMPARE(label->font(), window.font());
        QCOMPARE(tagged->text(), QStringLiteral("E&xit"));
        QCOMPARE(button->text(), QStringLiteral("&Refresh"));
        QCOMPARE(button->toolTip(), QStringLiteral("&Web Browser"));
    }

    // Right to left, a program's dialog stands mirrored: each control placed by hand as far from
    // its parent's right edge as the design puts it from the left, and kept so when it or its
    // parent is moved or resized later; what Qt lays out, Qt's own dialogs and left-to-right
    // dialogs are left alone.
    void handPlacedControlsAreMirroredRightToLeft() {
        // The mirror acts as an event filter on the whole application and lives only for this
        // slot, so it has to be installed before any dialog is shown.
        HandPlacedMirror mirror;
        qApp->installEventFilter(&mirror);
        // Sets the direction before the first show, so the mirroring is applied as the dialog
        // appears, and reports whether the window was exposed.
        const auto shownIn = [](Qt::LayoutDirection direction, QWidget& dialog) {
            dialog.setLayoutDirection(direction);
            dialog.show();
            return QTest::qWaitForWindowExposed(&dialog);
        };

        // A left-to-right copy of the same dialog is the control: its controls stay at their
        // designed x values.
        test::HandPlacedDialog leftToRight;
        QVERIFY(shownIn(Qt::LeftToRight, leftToRight));
        QCOMPARE(leftToRight.label->x(), 10);
        QCOMPARE(leftToRight.inFrame->x(), 5);

        test::HandPlacedDialog dialog;
        QVERIFY(shownIn(Qt::RightToLeft, dialog));
        // The layout-placed label's x is recorded here to check after the resize that mirroring
        // never moved it.
        const int laidOut = dialog.inLayout->x();
        // Mirrored positions follow parent width − x − width: 140 for the label, 20 for the frame
        // and 55 for the label inside the frame; y stays 5.
        QCOMPARE(dialog.label->x(), 200 - 10 - 50);
        QCOMPARE(dialog.frame->x(), 200 - 100 - 80);
        QCOMPARE(dialog.inFrame->x(), 80 - 5 - 20);
        QCOMPARE(dialog.label->y(), 5);
        // The mirrored label is aligned right with AlignAbsolute, so Qt does not flip the
        // alignment back under right to left.
        QCOMPARE(dialog.label->alignment(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        QCOMPARE(leftToRight.label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        dialog.label->resize(70, 20); // grows towards the left
        QCOMPARE(dialog.label->x(), 200 - 10 - 70);
        dialog.label->move(30, 5); // the program's left-to-right place
        QCOMPARE(dialog.label->x(), 200 - 30 - 70);
        // A new dialog width may reach the mirror only through later events, hence QTRY: the label
        // moves to 300 − 30 − 70 = 200 and the frame to 120.
        dialog.setFixedSize(300, 100);
        QTRY_COMPARE(dialog.label->x(), 300 - 30 - 70);
        QCOMPARE(dialog.frame->x(), 300 - 100 - 80);
        QCOMPARE(dialog.inLayout->x(), laidOut);
        // A change of language to one read left to right puts the design back, and back again.
        dialog.setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(dialog.label->x(), 30);
        QCOMPARE(dialog.inFrame->x(), 5);
        QCOMPARE(dialog.label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        dialog.setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(dialog.label->x(), 300 - 30 - 70);
        QCOMPARE(dialog.inFrame->x(), 80 - 5 - 20);

        // A plain QDialog, not the program's own dialog class, keeps its hand-placed label at 10
        // even right to left.
        QDialog qtOwn;
        auto* label = new QLabel(QStringLiteral("Qt"), &qtOwn);
        label->setGeometry(10, 5, 50, 20);
        QVERIFY(shownIn(Qt::RightToLeft, qtOwn));
        QCOMPARE(label->x(), 10);
    }

    // With an answer set, information() returns it at once and the box is recorded (title, icon)
    // rather than shown; NoButton is set back so later boxes in this process are shown again.
    void answeredBoxesAreRecordedNotShown() {
        MessageBox::clearAnswered();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QCOMPARE(MessageBox::information(nullptr, QStringLiteral("T"), QStringLiteral("text")),
                 QMessageBox::Ok);
        MessageBox::setNextAnswer(QMessageBox::NoButton);
        QCOMPARE(MessageBox::answered().size(), 1);
        QCOMPARE(MessageBox::answered().first().title, QStringLiteral("T"));
        QCOMPARE(MessageBox::answered().first().icon, QMessageBox::Information);
    }
};

QTEST_MAIN(CommonTest)
#include "common_test.moc"
