#include "locations/ui/select_city_dialog.h"

#include "locations/store/location_store.h"
#include "locations/store/sql_failure.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"

#include <QComboBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <limits>
#include <optional>

namespace nuvar {

namespace {

// The design, in twips.
constexpr int kDialogWidth = 6030;
constexpr int kDialogHeight = 3195;

// A failed lookup is reported like any other failed step; the dialog stays as it is.
constexpr FailureStyle kSelectStyle{"In select city ", true, " "};

const QString kMessageTitle = QStringLiteral("nuvar");

} // namespace

SelectCityDialog::SelectCityDialog(SelectCityServices services, CityRecord& currentCity, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)), m_currentCity(currentCity) {
    setObjectName(QStringLiteral("dlgSelect"));
    setWindowTitle(QString::fromLatin1(kSelectCityCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(twipsToPixels(this, kDialogWidth), twipsToPixels(this, kDialogHeight));
    // The dialog font the layout was drawn for; its captions fit their labels in it.
    QFont font;
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8.25);
    setFont(font);
    const auto place = [this](QWidget* control, int left, int top, int width, int height) {
        control->setGeometry(twipsToPixels(this, left), twipsToPixels(this, top), twipsToPixels(this, width),
                             twipsToPixels(this, height));
    };

    m_frame = new CitySelectionFrame(kSelectDialogLayout, m_services.lists, this);
    place(m_frame, 120, 120, 4455, 2895);

    m_okButton = new QPushButton(QStringLiteral("Select"), this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    place(m_okButton, 4680, 120, 1215, 375);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    place(m_cancelButton, 4680, 600, 1215, 375);

    connect(m_okButton, &QPushButton::clicked, this, &SelectCityDialog::OKButton_Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::close);
}

void SelectCityDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window's opening: its lists fill once, when it is first shown.
    if (!m_opened) {
        m_opened = true;
        m_frame->openLists();
        // Opened at start-up, the dialog shows before the main window does; once the windows
        // are up it comes to the front, so the main window does not cover it.
        QTimer::singleShot(0, this, [this] {
            raise();
            activateWindow();
        });
    }
}

void SelectCityDialog::OKButton_Click() {
    LocationStore& store = m_services.lists.store;
    std::optional<std::int32_t> cityId;
    const bool lookedUp = runStep(m_services.lists.failures, kSelectStyle, [&] {
        QSqlDatabase db = store.database();
        if (!db.isOpen())
            nuvar::raise(ErrorNumber::DatabaseNotFound);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        prepareOrThrow(query,
                       QStringLiteral("SELECT CityId FROM Locations WHERE Country = ? AND Region = ? AND "
                                      "City = ? ORDER BY rowid LIMIT 1"));
        query.addBindValue(m_frame->country());
        query.addBindValue(m_frame->region());
        query.addBindValue(m_frame->city());
        execOrThrow(query);
        if (!query.next())
            return;
        bool isNumber = false;
        const qlonglong id = query.value(0).toLongLong(&isNumber);
        if (!isNumber || id < std::numeric_limits<std::int32_t>::min() ||
            id > std::numeric_limits<std::int32_t>::max())
            nuvar::raise(ErrorNumber::TypeMismatch);
        cityId = static_cast<std::int32_t>(id);
    });
    if (!lookedUp)
        return;
    if (!cityId) {
        cityNotFound();
        return;
    }

    const CityRecord city = store.getcity(*cityId, QString::fromLatin1(kLocationsTable));
    // getcity has shown why it found nothing; an empty record must not become a saved location.
    if (city == CityRecord{})
        return;
    m_currentCity = city;
    store.addCurrentCity(m_currentCity);
    close();
}

void SelectCityDialog::cityNotFound() {
    if (MessageBox::question(this, kMessageTitle, QString::fromLatin1(kCityNotFoundQuestion),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (m_services.newLocationAvailable && m_services.newLocationAvailable() && m_services.openNewLocation) {
        const auto openNewLocation = m_services.openNewLocation;
        close();
        openNewLocation();
        return;
    }
    // Without the editor this program cannot add the city; the user may still pick another.
    MessageBox::information(this, kMessageTitle, QString::fromLatin1(kAddingCitiesUnavailable));
}

} // namespace nuvar
