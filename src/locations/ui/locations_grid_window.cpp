#include "locations/ui/locations_grid_window.h"

#include "core/display_text.h"
#include "locations/store/city_search.h"
#include "locations/store/current_place.h"
#include "locations/store/location_store.h"
#include "locations/store/name_collation.h"
#include "locations/store/sql_failure.h"
#include "ui/common/action_guard.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"
#include "ui/common/window_texts.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableView>

#include <array>
#include <functional>

namespace nuvar {

namespace {

// The design, in twips.
constexpr int kWindowWidth = 11160;
constexpr int kWindowHeight = 4605;
// The widths of the table's first ten columns, in table order; the rest keep the view's own.
constexpr std::array<int, 10> kColumnWidths{600, 1600, 1500, 1500, 800, 800, 800, 800, 800, 1800};

constexpr FailureStyle kLoadStyle{"In frmLocations load "};
constexpr FailureStyle kFilterStyle{"In frmLocations find "};

// The table's columns as the grid heads them; a column not named here shows its own name.
struct ColumnCaption {
    const char* column;
    const char* caption;
};
constexpr ColumnCaption kColumnCaptions[] = {
    {"CityId", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "CityId")},
    {"City", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "City")},
    {"Region", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "Region")},
    {"Country", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "Country")},
    {"Latitude", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "Latitude")},
    {"Longitude", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "Longitude")},
    //: Column heading: the time zone's offset from UTC in hours.
    {"TimeZone", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "TimeZone")},
    //: Column heading: height in metres above mean sea level.
    {"MSL", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "MSL")},
    //: Column heading: whether Asr is reckoned by the Hanafi school.
    {"isHanafi", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "isHanafi")},
    {"isNorthernHemisphere", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "isNorthernHemisphere")},
    //: Column heading: the Sun's depth below the horizon for Fajr and Isha.
    {"TwilightAngle", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "TwilightAngle")},
    //: Column heading: the time zone's name, such as Asia/Karachi.
    {"ZoneName", QT_TRANSLATE_NOOP("nuvar::LocationsGridWindow", "ZoneName")},
};

const QString kAllCities = QStringLiteral("SELECT * FROM Locations ORDER BY City COLLATE %1")
                               .arg(QLatin1String(kAlphabeticalCollation));
// The table view with word of the user's own moves: a click on a cell, or a key that leaves a row
// selected. The view moves its current cell by itself too (to the first row when it gains the
// focus), and that is no choice of the user's.
class CityGrid : public QTableView {
public:
    CityGrid(std::function<void()> userMoved, QWidget* parent)
        : QTableView(parent), m_userMoved(std::move(userMoved)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QTableView::mousePressEvent(event);
        m_userMoved();
    }
    void keyPressEvent(QKeyEvent* event) override {
        QTableView::keyPressEvent(event);
        m_userMoved();
        // Enter has picked the row (activated); it must not press the default button again.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
    }

private:
    std::function<void()> m_userMoved;
};

// Each cell's text is a unit of its own in the reading direction, taking the direction of its
// first letter: right to left, a negative longitude would otherwise show its minus after the
// digits ("121.286-"), and a name's neighbour cells never turn it around.
class IsolatedCellTexts : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        const QString text = QStyledItemDelegate::displayText(value, locale);
        return text.isEmpty() ? text : QChar(0x2068) + text + QChar(0x2069); // FSI ... PDI
    }
};

bool isRowMove(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        return true;
    default:
        return false;
    }
}

} // namespace

LocationsGridWindow::LocationsGridWindow(LocationStore& store, FailureSink& failures,
                                         CurrentPlace& currentPlace, QWidget* parent)
    : QDialog(parent, Qt::Window), m_store(store), m_failures(failures), m_place(currentPlace) {
    setObjectName(QStringLiteral("frmLocations"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(twipsToPixels(this, kWindowWidth), twipsToPixels(this, kWindowHeight));
    setFont(designFont(sansSerifFamilies(), 8.25, false));
    const auto place = setTwipsGeometry;

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("txtFind"));
    m_filter->setClearButtonEnabled(true);
    m_filter->installEventFilter(this);
    place(m_filter, 120, 300, 5000, 360);

    auto* grid = new CityGrid(
        [this] {
            const QModelIndex current = m_grid->currentIndex();
            if (current.isValid() && m_grid->selectionModel()->isRowSelected(current.row(), QModelIndex()))
                m_rowChosen = true;
        },
        this);
    m_grid = grid;
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->setDefaultSectionSize(twipsToPixels(this, 285));
    place(m_grid, 120, 840, 10935, 2295);
    m_model = new QSqlQueryModel(this);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new IsolatedCellTexts(m_grid));

    m_selectButton = new QPushButton(this);
    m_selectButton->setObjectName(QStringLiteral("Command1"));
    place(m_selectButton, 4030, 3600, 1215, 495);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("Command2"));
    place(m_cancelButton, 5915, 3600, 1215, 495);
    // Enter presses Select City; the find box and the grid handle it first (see eventFilter).
    m_selectButton->setDefault(true);
    m_cancelButton->setAutoDefault(false);
    (new WindowTexts(this))->add([this] { retranslate(); });

    connect(m_selectButton, &QPushButton::clicked, this,
            guarded(m_failures, "Command1", [this] { Command1_Click(); }));
    connect(m_cancelButton, &QPushButton::clicked, this,
            guarded(m_failures, "Command2", [this] { close(); }));
    // A double click or Enter on a row picks it and confirms.
    connect(m_grid, &QAbstractItemView::activated, this, guarded(m_failures, "DataGrid1", [this] {
                if (m_rowChosen)
                    Command1_Click();
            }));
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString& text) { applyFilter(text); });

    loadAll();
    m_filter->setFocus();
}

void LocationsGridWindow::retranslate() {
    setWindowTitle(tr("Select Location"));
    m_filter->setPlaceholderText(tr("Type to find a city"));
    m_filter->setToolTip(tr("A city, region or country, or part of its name; accents and case do not "
                            "matter. To narrow a city's name, add a comma and the region, then another "
                            "and the country: \"Hyderabad, , Pakistan\""));
    m_grid->setAccessibleName(tr("Select A City"));
    m_selectButton->setText(tr("&Select City"));
    m_cancelButton->setText(tr("&Cancel"));
    captionColumns();
}

bool LocationsGridWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        setWindowTitle(tr("Select Location"));
    return QDialog::event(event);
}

// Up and down in the find box go on in the grid, so typing, Down and Select City pick a city
// without the mouse; Enter there picks the row too.
bool LocationsGridWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter selects: the chosen row, else the best match at the top.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_model->rowCount() > 0) {
            if (!m_rowChosen)
                chooseRow(0);
            runAction(m_failures, "txtFind", [this] { Command1_Click(); });
            return true;
        }
        if (isRowMove(key) && m_model->rowCount() > 0) {
            // The first move picks the row the grid stands on (the first one at first); the
            // next ones move on from it.
            const QModelIndex current = m_grid->currentIndex();
            if (current.isValid() && m_grid->selectionModel()->isRowSelected(current.row(), QModelIndex())) {
                m_grid->setFocus(Qt::OtherFocusReason);
                QCoreApplication::sendEvent(m_grid, key);
            } else {
                chooseRow(current.isValid() ? current.row() : 0);
                m_grid->setFocus(Qt::OtherFocusReason);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LocationsGridWindow::chooseRow(int row) {
    m_grid->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                          QItemSelectionModel::Rows);
    m_rowChosen = true;
}

// The rows are fetched as the view scrolls to them, so the window opens without reading the
// whole table. A failure leaves the grid empty; the window still opens.
void LocationsGridWindow::loadAll() {
    runStep(m_failures, kLoadStyle, [&] {
        QSqlQuery query(m_store.database());
        execOrThrow(query, kAllCities);
        m_model->setQuery(std::move(query));
    });
    fitColumns();
}

void LocationsGridWindow::fitColumns() {
    const int columns = std::min<int>(m_model->columnCount(), int(kColumnWidths.size()));
    for (int column = 0; column < columns; ++column)
        m_grid->setColumnWidth(column, twipsToPixels(this, kColumnWidths[std::size_t(column)]));
    captionColumns();
}

void LocationsGridWindow::captionColumns() {
    const QSqlRecord record = m_model->record();
    for (int column = 0; column < record.count(); ++column) {
        for (const ColumnCaption& known : kColumnCaptions) {
            if (record.fieldName(column) == QLatin1String(known.column))
                m_model->setHeaderData(column, Qt::Horizontal, tr(known.caption));
        }
    }
}

void LocationsGridWindow::applyFilter(const QString& text) {
    m_rowChosen = false;
    if (text.trimmed().isEmpty()) {
        loadAll();
        return;
    }
    runStep(m_failures, kFilterStyle,
            [&] { m_model->setQuery(CityFinder(m_store.database()).anyNameRows(text)); });
    fitColumns();
}

void LocationsGridWindow::Command1_Click() {
    const QModelIndex current = m_grid->currentIndex();
    if (!m_rowChosen || !current.isValid()) {
        close();
        return;
    }
    const QVariant id = m_model->record(current.row()).value(QStringLiteral("CityId"));
    CityRecord chosen =
        m_store.getcity(static_cast<std::int32_t>(id.toLongLong()), QString::fromLatin1(kLocationsTable));
    // getcity has said why it found nothing (the row went away since the grid read it): an empty
    // record must not become the location, nor be stored.
    if (chosen == CityRecord{}) {
        close();
        return;
    }
    // The chosen city becomes current only on Yes: until then nothing follows it.
    //: %1 is the chosen city's name.
    const QString question =
        tr("Set the current Location as %1?").arg(QString::fromStdString(isolatedName(chosen.city)));
    const auto answer = MessageBox::question(this, tr("Current Location Changed!!"), question,
                                             QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        m_place.setAndStore(chosen);
    close();
}

} // namespace nuvar
