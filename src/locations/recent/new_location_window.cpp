#include "locations/recent/new_location_window.h"

#include "core/numbers.h"
#include "locations/store/current_place.h"
#include "locations/store/location_store.h"
#include "ui/common/action_guard.h"
#include "ui/common/checked_boxes.h"
#include "ui/common/failure_text.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"
#include "ui/common/window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace nuvar {

namespace {

// The design, in twips.
constexpr int kWindowWidth = 4905;
constexpr int kWindowHeight = 3690;
constexpr int kStripWidth = 4908;

const QString kMessageTitle = QStringLiteral("nuvar");

constexpr FailureStyle kSelectStyle{"In Select ", true, " "};

// The boxes by their index: caption, column, and where label and box stand (top of each).
struct Field {
    const char* caption;
    RecentColumn column;
    int labelTop;
    int boxTop;
};
constexpr Field kFields[8] = {
    {QT_TRANSLATE_NOOP("nuvar::NewLocationWindow", "City:"), RecentColumn::City, 60, 60},
    {QT_TRANSLATE_NOOP("nuvar::NewLocationWindow", "Region:"), RecentColumn::Region, 386, 385},
    {QT_TRANSLATE_NOOP("nuvar::NewLocationWindow", "Country:"), RecentColumn::Country, 712, 710},
    {QT_TRANSLATE_NOOP("nuvar::NewLocationWindow", "Latitude:"), RecentColumn::Latitude, 1038, 1035},
    {QT_TRANSLATE_NOOP("nuvar::NewLocationWindow", "Longitude:"), RecentColumn::Longitude, 1364, 1360},
    //: The time zone's offset from UTC in hours, or its name.
    {QT_TRANSLATE_NOOP("nuvar::NewLocationWindow", "TimeZone:"), RecentColumn::TimeZone, 1690, 1685},
    //: The city's number in the database.
    {QT_TRANSLATE_NOOP("nuvar::NewLocationWindow", "CityId:"), RecentColumn::CityId, 2340, 2340},
    {QT_TRANSLATE_NOOP("nuvar::NewLocationWindow", "Metres Above Sea Level"), RecentColumn::MSL, 2016, 2010},
};

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A box's number as Select reads it: the leading number, 0 when there is none.
double boxNumber(const QString& text) {
    return leadingNumber(utf8(text));
}

std::int32_t boxId(const QString& text) {
    const double id = roundHalfEven(boxNumber(text));
    if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max())
        raise(ErrorNumber::Overflow);
    return static_cast<std::int32_t>(id);
}

} // namespace

NewLocationWindow::NewLocationWindow(NewLocationServices services, CurrentPlace& place, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)), m_place(place),
      m_records(m_services.beep ? m_services.beep : std::function<void()>([] { QApplication::beep(); })),
      m_checked(new CheckedBoxes(this)) {
    setObjectName(QStringLiteral("frmNewLoc"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(twipsToPixels(this, kWindowWidth), twipsToPixels(this, kWindowHeight));
    setFont(designFont(sansSerifFamilies(), 8.25, false));
    buildWindow();
    (new WindowTexts(this))->add([this] { retranslate(); });

    connect(&m_records, &RecentLocations::MoveComplete, this, [this] {
        showRecord();
        showStatus();
    });
    // Its own connection and record set: a database that cannot be read leaves the window empty.
    act("open", [this] { m_records.open(m_services.databaseFile); });
    showRecord();
    showStatus();
    setBrowsing(true);
}

void NewLocationWindow::buildWindow() {
    const auto place = setTwipsGeometry;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const Field& field = kFields[i];
        const bool narrow = i >= 6;
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("lblLabels%1").arg(i));
        place(m_labels[i], 120, field.labelTop, narrow ? 1812 : 1815, narrow ? 252 : 255);
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QStringLiteral("txtFields%1").arg(i));
        place(m_fields[i], 2040, field.boxTop, 2800, 285);
        m_labels[i]->setBuddy(m_fields[i]);
        const RecentColumn column = field.column;
        connect(m_fields[i], &QLineEdit::textEdited, this, [this, column](const QString& text) {
            if (m_showing)
                return;
            // A zone's name gives the row that zone and its offset; anything else is the text.
            if (column == RecentColumn::TimeZone) {
                if (const std::optional<TimeZoneEntry> entry = typedTimeZone(text);
                    entry && !entry->zoneName.empty())
                    return m_records.setZone(QString::fromStdString(entry->zoneName),
                                             QString::fromStdString(entry->timeZone));
            }
            m_records.setValue(column, text);
        });
    }
    // Tab goes down the boxes as they stand, the height before the id.
    for (std::size_t i : {0, 1, 2, 3, 4, 5})
        setTabOrder(m_fields[i], m_fields[i + 1 == 6 ? 7 : i + 1]);
    setTabOrder(m_fields[7], m_fields[6]);

    // The boxes that must hold numbers the row can keep; the check runs before any store.
    const auto field = [this](RecentColumn column) {
        return m_fields[std::size_t(std::find_if(std::begin(kFields), std::end(kFields),
                                                 [column](const Field& f) { return f.column == column; }) -
                                    std::begin(kFields))];
    };
    // Each refusal names its box in the language of the moment it is shown.
    m_checked->addRange(
        field(RecentColumn::Latitude), [] { return tr("Latitude"); }, valueRange(RangedValue::Latitude));
    m_checked->addRange(
        field(RecentColumn::Longitude), [] { return tr("Longitude"); }, valueRange(RangedValue::Longitude));
    // A number of hours or a zone's name; left empty, it reads as 0.
    m_checked->add(
        field(RecentColumn::TimeZone),
        [](const QString& text) { return text.trimmed().isEmpty() || typedTimeZone(text).has_value(); },
        CheckedBoxes::Text(
            [] { return translatedRefusal(tr("TimeZone"), valueRange(RangedValue::TimeZone)); }));
    m_checked->addRange(
        field(RecentColumn::MSL), [] { return tr("Metres Above Sea Level"); },
        valueRange(RangedValue::Height), true);

    m_check1 = new QCheckBox(this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    place(m_check1, 2040, 2640, 1815, 375);

    auto* picButtons = new QWidget(this);
    picButtons->setObjectName(QStringLiteral("picButtons"));
    place(picButtons, 0, 3084, kStripWidth, 300);
    const auto button = [&](const char* name, int left) {
        auto* pushButton = new QPushButton(picButtons);
        pushButton->setObjectName(QString::fromLatin1(name));
        pushButton->setAutoDefault(false);
        place(pushButton, left, 0, 1095, 300);
        return pushButton;
    };
    m_cmdAdd = button("cmdAdd", 360);
    m_cmdUpdate = button("cmdUpdate", 360);
    m_cmdRefresh = button("cmdRefresh", 1920);
    m_cmdCancel = button("cmdCancel", 1920);
    m_cmdClose = button("cmdClose", 3600);

    auto* picStatBox = new QWidget(this);
    picStatBox->setObjectName(QStringLiteral("picStatBox"));
    place(picStatBox, 0, 3384, kStripWidth, 300);
    const auto arrow = [&](const char* name, QStyle::StandardPixmap icon, int left) {
        auto* toolButton = new QToolButton(picStatBox);
        toolButton->setObjectName(QString::fromLatin1(name));
        toolButton->setIcon(style()->standardIcon(icon));
        place(toolButton, left, 0, 345, 300);
        return toolButton;
    };
    m_cmdFirst = arrow("cmdFirst", QStyle::SP_MediaSkipBackward, 0);
    m_cmdPrevious = arrow("cmdPrevious", QStyle::SP_MediaSeekBackward, 345);
    m_cmdNext = arrow("cmdNext", QStyle::SP_MediaSeekForward, 4200);
    m_cmdLast = arrow("cmdLast", QStyle::SP_MediaSkipForward, 4545);
    m_lblStatus = new QLabel(picStatBox);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setFrameShape(QFrame::Box);
    m_lblStatus->setAutoFillBackground(true);
    QPalette white = m_lblStatus->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_lblStatus->setPalette(white);
    // The status stretches with the window and the last two arrows follow it.
    const int statusWidth = width() - twipsToPixels(this, 1500);
    place(m_lblStatus, 690, 0, 3360, 285);
    m_lblStatus->resize(statusWidth, m_lblStatus->height());
    m_cmdNext->move(statusWidth + twipsToPixels(this, 700), 0);
    m_cmdLast->move(m_cmdNext->x() + twipsToPixels(this, 340), 0);

    FailureSink& failures = m_services.failures;
    connect(m_cmdAdd, &QPushButton::clicked, this, guarded(failures, "cmdAdd", [this] { cmdAdd_Click(); }));
    connect(m_cmdUpdate, &QPushButton::clicked, this,
            guarded(failures, "cmdUpdate", [this] { cmdUpdate_Click(); }));
    connect(m_cmdCancel, &QPushButton::clicked, this,
            guarded(failures, "cmdCancel", [this] { cmdCancel_Click(); }));
    connect(m_cmdRefresh, &QPushButton::clicked, this,
            guarded(failures, "cmdRefresh", [this] { cmdRefresh_Click(); }));
    connect(m_cmdClose, &QPushButton::clicked, this,
            guarded(failures, "cmdClose", [this] { cmdClose_Click(); }));
    connect(m_cmdFirst, &QToolButton::clicked, this,
            guarded(failures, "cmdFirst", [this] { act("MoveFirst", [this] { m_records.MoveFirst(); }); }));
    connect(m_cmdPrevious, &QToolButton::clicked, this, guarded(failures, "cmdPrevious", [this] {
                act("MovePrevious", [this] { m_records.MovePrevious(); });
            }));
    connect(m_cmdNext, &QToolButton::clicked, this,
            guarded(failures, "cmdNext", [this] { act("MoveNext", [this] { m_records.MoveNext(); }); }));
    connect(m_cmdLast, &QToolButton::clicked, this,
            guarded(failures, "cmdLast", [this] { act("MoveLast", [this] { m_records.MoveLast(); }); }));

    // The window sees the keys before its controls do.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void NewLocationWindow::retranslate() {
    setWindowTitle(tr("Recently Used Locations"));
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(tr(kFields[i].caption));
    m_check1->setText(tr("Hanafi School"));
    m_cmdAdd->setText(tr("&Add New"));
    m_cmdUpdate->setText(tr("&Update"));
    m_cmdRefresh->setText(tr("&Refresh"));
    m_cmdCancel->setText(tr("&Cancel"));
    //: A button: takes the shown location as the current one.
    m_cmdClose->setText(tr("&Select"));
    const auto tip = [](QToolButton* arrow, const QString& text) {
        arrow->setToolTip(text);
        arrow->setAccessibleName(text);
    };
    //: Moves to the first recent location.
    tip(m_cmdFirst, tr("First"));
    //: Moves to the previous recent location.
    tip(m_cmdPrevious, tr("Previous"));
    //: Moves to the next recent location.
    tip(m_cmdNext, tr("Next"));
    //: Moves to the last recent location.
    tip(m_cmdLast, tr("Last"));
    showStatus();
}

bool NewLocationWindow::act(std::string_view procedure, const std::function<void()>& step) {
    // Every step stores the typed row first: a box it cannot keep is named, and nothing moves.
    if (m_records.editMode() != RecentEditMode::None && m_checked->refuseFirst(this))
        return false;
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        const std::string location = "In " + std::string(procedure) + " ";
        const FailureStyle style{location, true, " "};
        MessageBox::information(this, kMessageTitle, shownFailure(style, failureOf(error)));
        // The boxes show the record as it still is.
        showRecord();
        return false;
    }
}

void NewLocationWindow::showRecord() {
    m_showing = true;
    const bool editable = m_records.hasCurrentRow();
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const QString text = kFields[i].column == RecentColumn::TimeZone ? shownTimeZone()
                                                                         : m_records.value(kFields[i].column);
        if (m_fields[i]->text() != text)
            m_fields[i]->setText(text);
        m_fields[i]->setReadOnly(!editable);
    }
    m_showing = false;
}

QString NewLocationWindow::shownTimeZone() const {
    const QString timeZone = m_records.value(RecentColumn::TimeZone);
    const QString zone = m_records.zoneName();
    return !zone.isEmpty() && typedTimeZone(zone) ? zone : timeZone;
}

void NewLocationWindow::showStatus() {
    if (m_adding)
        m_lblStatus->setText(tr("Add record"));
    else
        //: %1 is the shown row's position among the recent locations.
        m_lblStatus->setText(tr("Record: %1").arg(m_records.AbsolutePosition()));
}

void NewLocationWindow::setBrowsing(bool browsing) {
    m_cmdAdd->setVisible(browsing);
    m_cmdRefresh->setVisible(browsing);
    m_cmdClose->setVisible(browsing);
    m_cmdUpdate->setVisible(!browsing);
    m_cmdCancel->setVisible(!browsing);
    for (QToolButton* move : {m_cmdFirst, m_cmdPrevious, m_cmdNext, m_cmdLast})
        move->setEnabled(browsing);
}

void NewLocationWindow::cmdAdd_Click() {
    if (!act("AddNew", [this] { m_records.AddNew(); }))
        return;
    m_adding = true;
    showRecord();
    showStatus();
    setBrowsing(false);
    m_fields[0]->setFocus();
}

void NewLocationWindow::cmdUpdate_Click() {
    if (!act("Update", [this] { m_records.Update(); }))
        return; // still adding: the row is kept for another try or Cancel
    setBrowsing(true);
    m_adding = false;
    showStatus();
}

void NewLocationWindow::cmdCancel_Click() {
    try {
        m_records.Cancel();
    } catch (const std::exception&) {
    }
    setBrowsing(true);
    m_adding = false;
    showRecord();
    showStatus();
}

void NewLocationWindow::cmdRefresh_Click() {
    act("Requery", [this] { m_records.Requery(); });
}

void NewLocationWindow::cmdClose_Click() {
    if (m_checked->refuseFirst(this))
        return;
    const auto box = [this](std::size_t index) { return m_fields[index]->text(); };
    CityRecord city = m_place.city(); // the hemisphere flag stays as it is
    bool inCurrentLoc = false;
    const bool read = runStep(m_services.failures, kSelectStyle, [&] {
        city.city = utf8(box(0));
        city.Region = utf8(box(1));
        city.country = utf8(box(2));
        city.Latitude = boxNumber(box(3));
        city.Longitude = boxNumber(box(4));
        // The box may show the row's zone by its name; the record holds its offset.
        std::string zone = utf8(m_records.value(RecentColumn::TimeZone));
        std::replace(zone.begin(), zone.end(), ':', '.'); // as a stored time zone reads
        city.TimeZone = std::move(zone);
        city.CityID = boxId(box(6));
        city.MSL = boxNumber(box(7));
        city.isHanafi = m_check1->isChecked();
        // The row's daylight-saving zone goes with it only while its time zone is as stored.
        attachZone(city, utf8(m_records.zoneName()));
        inCurrentLoc = m_records.hasRowNamed(box(2), box(1), box(0));
    });
    if (!read)
        return; // reported; the window stays for another try

    // The boxes went into the current location; the shown row stays as it is stored.
    m_records.Cancel();
    LocationStore& store = m_services.store;
    if (inCurrentLoc) {
        m_place.setAndStore(city);
    } else {
        if (!store.cityExists(box(2), box(1), box(0))) {
            if (const std::optional<std::int32_t> id = store.addCityToLocations(city, city))
                city = store.getcity(*id, QString::fromLatin1(kLocationsTable));
        }
        m_place.set(city);
    }
    close();
}

bool NewLocationWindow::handleKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool closingKey = key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
    // While a row is being added the keys do nothing here; Escape and Enter must not reach the
    // dialog's own handling either, which would close it.
    if (m_adding)
        return closingKey;
    const bool ctrlOnly =
        (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    const auto go = [this](const char* procedure, void (RecentLocations::*step)()) {
        act(procedure, [this, step] { (m_records.*step)(); });
        return true;
    };
    switch (key) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_End:
        return go("MoveLast", &RecentLocations::MoveLast);
    case Qt::Key_Home:
        return go("MoveFirst", &RecentLocations::MoveFirst);
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        return ctrlOnly ? go("MoveFirst", &RecentLocations::MoveFirst)
                        : go("MovePrevious", &RecentLocations::MovePrevious);
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        return ctrlOnly ? go("MoveLast", &RecentLocations::MoveLast)
                        : go("MoveNext", &RecentLocations::MoveNext);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdClose_Click();
        return true;
    default:
        return false;
    }
}

bool NewLocationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        bool handled = false;
        runAction(m_services.failures, "frmNewLoc key",
                  [&] { handled = handleKey(key->key(), key->modifiers()); });
        if (handled)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void NewLocationWindow::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    runAction(m_services.failures, "frmNewLoc key",
              [&] { handled = handleKey(event->key(), event->modifiers()); });
    if (!handled)
        QDialog::keyPressEvent(event);
}

void NewLocationWindow::closeEvent(QCloseEvent* event) {
    // What was typed into a shown row is kept, as a move would keep it (a box it cannot keep holds
    // the window open); a row being added was never confirmed and goes.
    if (m_records.editMode() == RecentEditMode::InProgress &&
        !act("Update", [this] { m_records.Update(); })) {
        event->ignore();
        return;
    }
    unsetCursor();
    // Not the dialog's own handling, which would only hide the window: it closes and goes.
    event->accept();
}

} // namespace nuvar
