#include "locations/ui/select_city_dialog.h"

#include "locations/store/current_place.h"
#include "locations/store/location_store.h"
#include "locations/store/place_guess.h"
#include "ui/common/action_guard.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"
#include "ui/common/window_texts.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QTimeZone>
#include <QTimer>

#include <optional>

namespace nuvar {

namespace {

// The design, in twips.
constexpr int kDialogWidth = 6030;
constexpr int kDialogHeight = 3195;
constexpr int kButtonLeft = 4680;

// A failed lookup is reported like any other failed step; the dialog stays as it is.
constexpr FailureStyle kSelectStyle{"In select city ", true, " "};
constexpr FailureStyle kGuessStyle{"In select city guess ", true, " "};

const QString kMessageTitle = QStringLiteral("nuvar");

} // namespace

SelectCityDialog::SelectCityDialog(SelectCityServices services, CurrentPlace& currentPlace, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)), m_place(currentPlace) {
    setObjectName(QStringLiteral("dlgSelect"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(twipsToPixels(this, kDialogWidth), twipsToPixels(this, kDialogHeight));
    // The dialog font the layout was drawn for; its captions fit their labels in it.
    setFont(designFont(sansSerifFamilies(), 8.25, false));
    const auto place = setTwipsGeometry;

    m_frame = new CitySelectionFrame(kSelectDialogLayout, m_services.lists, this);
    place(m_frame, 120, 120, 4455, 2895);

    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setDefault(true);
    place(m_okButton, kButtonLeft, 120, 1215, 375);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    place(m_cancelButton, kButtonLeft, 600, 1215, 375);

    (new WindowTexts(this))->add([this] { retranslate(); });

    FailureSink& failures = m_services.lists.failures;
    connect(m_okButton, &QPushButton::clicked, this,
            guarded(failures, "OKButton", [this] { OKButton_Click(); }));
    connect(m_cancelButton, &QPushButton::clicked, this,
            guarded(failures, "CancelButton", [this] { close(); }));
    connect(m_frame, &CitySelectionFrame::listFilled, this, [this] { fitWidth(); });
}

void SelectCityDialog::retranslate() {
    setWindowTitle(tr("Select your city"));
    //: A button: takes the city chosen in the lists.
    m_okButton->setText(tr("Select"));
    m_cancelButton->setText(tr("Cancel"));
}

void SelectCityDialog::fitWidth() {
    const int extra = m_frame->extraWidthWanted();
    m_frame->widenBoxes(extra);
    const int buttonLeft = twipsToPixels(this, kButtonLeft) + extra;
    m_okButton->move(buttonLeft, m_okButton->y());
    m_cancelButton->move(buttonLeft, m_cancelButton->y());
    setFixedSize(twipsToPixels(this, kDialogWidth) + extra, twipsToPixels(this, kDialogHeight));
}

void SelectCityDialog::pickFirstGuess() {
    if (hasLocation(m_place.city()))
        return;
    PlaceGuess guess;
    // Not QLocale::system(): its territory follows LANGUAGE, the language texts are read in.
    const QString countryCode = regionalCountryCode();
    if (!runStep(m_services.lists.failures, kGuessStyle, [&] {
            guess = guessPlace(m_services.lists.store.database(), countryCode,
                               QString::fromUtf8(QTimeZone::systemTimeZoneId()));
        }))
        return;
    m_frame->pick(guess.country, guess.region, guess.city);
}

void SelectCityDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window's opening: its lists fill once, when it is first shown.
    if (!m_opened) {
        m_opened = true;
        m_frame->openLists();
        pickFirstGuess();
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
        cityId = store.findCityId(m_frame->country(), m_frame->region(), m_frame->city());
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
    m_place.setAndStore(city);
    close();
}

void SelectCityDialog::cityNotFound() {
    if (MessageBox::question(this, kMessageTitle,
                             tr("sorry, can't find your city... Do you want to add it to the database?"),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The dialog goes (deleting itself), so the hook is held here.
    const auto openNewLocation = m_services.openNewLocation;
    close();
    if (openNewLocation)
        openNewLocation();
}

} // namespace nuvar
