#include "locations/ui/edit_city_dialog.h"

#include "astro/zone_offset.h"
#include "core/numbers.h"
#include "locations/store/city_rows.h"
#include "locations/store/current_place.h"
#include "locations/store/location_store.h"
#include "ui/common/action_guard.h"
#include "ui/common/checked_boxes.h"
#include "ui/common/degrees_minutes_edit.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"
#include "ui/common/window_texts.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace nuvar {

namespace {

// The design, in twips.
constexpr int kDialogWidth = 6600;
constexpr int kDialogHeight = 3195;

constexpr FailureStyle kSaveStyle{"In dlgEditCity save "};

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

QLineEdit* addBox(QWidget* parent, const char* name, int left, int top, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(box, left, top, width, 288);
    return box;
}

QLabel* addLabel(QWidget* parent, const char* name, int left, int top, int width) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(label, left, top, width, 252);
    return label;
}

} // namespace

EditCityDialog::EditCityDialog(LocationStore& store, FailureSink& failures, ProgramState& state,
                               CurrentPlace& place, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_store(store), m_failures(failures), m_state(state), m_place(place),
      m_checked(new CheckedBoxes(this)) {
    setObjectName(QStringLiteral("dlgEditCity"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(twipsToPixels(this, kDialogWidth), twipsToPixels(this, kDialogHeight));
    setFont(designFont(sansSerifFamilies(), 8.25, false));
    buildWindow();
    (new WindowTexts(this))->add([this] { retranslate(); });
    connectHandlers();
    loadCopy();
}

void EditCityDialog::buildWindow() {
    m_cityNameLabel = addLabel(this, "lblCityName", 120, 120, 852);
    m_cityName = addBox(this, "txtcityname", 960, 120, 1092);
    m_regionLabel = addLabel(this, "Label4", 2280, 120, 852);
    m_region = addBox(this, "txtRegion", 3240, 120, 1092);
    m_countryLabel = addLabel(this, "Label5", 120, 600, 732);
    m_country = addBox(this, "txtCountry", 960, 600, 1092);
    m_timeZoneLabel = addLabel(this, "Label6", 2280, 600, 852);
    m_timeZone = addBox(this, "txtTimezone", 3240, 600, 1092);

    m_saveButton = new QPushButton(this);
    m_saveButton->setObjectName(QStringLiteral("OKButton"));
    m_saveButton->setDefault(true);
    setTwipsGeometry(m_saveButton, 4680, 120, 1215, 375);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    setTwipsGeometry(m_cancelButton, 4680, 600, 1215, 375);

    m_longitude = new DegreesMinutesEdit(QString(), QStringLiteral("Text1_5"), QStringLiteral("Text1_4"),
                                         QStringLiteral("Text1_3"), this);
    m_longitude->setObjectName(QStringLiteral("Frame1_1"));
    setTwipsGeometry(m_longitude, 120, 960, kDegreesMinutesFrameWidth, 732);
    m_hanafi = new QCheckBox(this);
    m_hanafi->setObjectName(QStringLiteral("chkHanafi"));
    // The two boxes reach to the edge of their frame: at the design's widths their captions are
    // cut off in today's fonts.
    setTwipsGeometry(m_hanafi, 4680, 1200, 1300, 372);

    m_latitude = new DegreesMinutesEdit(QString(), QStringLiteral("Text1_0"), QStringLiteral("Text1_1"),
                                        QStringLiteral("Text1_2"), this);
    m_latitude->setObjectName(QStringLiteral("Frame1_0"));
    setTwipsGeometry(m_latitude, 120, 1800, 6360, 732);
    m_hemisphere = new QCheckBox(m_latitude);
    m_hemisphere->setObjectName(QStringLiteral("chkHemisphere"));
    m_hemisphere->setChecked(true);
    setTwipsGeometry(m_hemisphere, kDegreesMinutesBoxesEnd + 120, 240, 2100, 372);

    m_heightLabel = new QLabel(this);
    m_heightLabel->setObjectName(QStringLiteral("Label2"));
    setTwipsGeometry(m_heightLabel, 120, 2760, 2412, 252);
    m_msl = addBox(this, "txtMSL", 2640, 2760, 852);
    m_twilightLabel = addLabel(this, "Label3", 3840, 2760, 1092);
    m_twilight = addBox(this, "txtTwilight", 5040, 2760, 852);
}

void EditCityDialog::retranslate() {
    setWindowTitle(tr("Edit City"));
    m_cityNameLabel->setText(tr("City Name"));
    m_regionLabel->setText(tr("Region"));
    m_countryLabel->setText(tr("Country"));
    m_timeZoneLabel->setText(tr("Time Zone"));
    m_timeZone->setToolTip(tr("Negative Values for West "));
    m_saveButton->setText(tr("&Save"));
    m_cancelButton->setText(tr("Cancel"));
    m_longitude->setTitle(tr("Longitude"));
    m_hanafi->setText(tr("Hanafi Asr"));
    m_latitude->setTitle(tr("Latitude"));
    m_hemisphere->setText(tr("Northern Hemisphere"));
    m_heightLabel->setText(tr("Height in metres above sea level"));
    m_twilightLabel->setText(tr("Twilight Angle"));
}

void EditCityDialog::connectHandlers() {
    connect(m_cityName, &QLineEdit::textChanged, this, [this](const QString& t) { m_copy.city = utf8(t); });
    connect(m_country, &QLineEdit::textChanged, this, [this](const QString& t) { m_copy.country = utf8(t); });
    connect(m_region, &QLineEdit::textChanged, this, [this](const QString& t) { m_copy.Region = utf8(t); });
    connect(m_timeZone, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_copy.TimeZone = utf8(t); });
    // A number too large for its field ends the handling of that change; the box keeps its text.
    connect(m_msl, &QLineEdit::textChanged, this, [this](const QString& t) {
        try {
            m_copy.MSL = leadingNumber(utf8(t));
        } catch (const std::exception&) {
        }
    });
    // The program's angle follows the box as it is typed, whether or not the dialog is saved.
    connect(m_twilight, &QLineEdit::textChanged, this, [this](const QString& t) {
        try {
            m_state.defaultTwilightAngle = Fixed4::fromDouble(leadingNumber(utf8(t)));
        } catch (const std::exception&) {
        }
    });
    connect(m_hanafi, &QCheckBox::toggled, this, [this](bool on) { m_copy.isHanafi = on; });
    connect(m_hemisphere, &QCheckBox::toggled, this, [this](bool on) { m_copy.isNorthernHemisphere = on; });
    connect(m_latitude, &DegreesMinutesEdit::coordinateChanged, this,
            [this](double v) { m_copy.Latitude = v; });
    connect(m_longitude, &DegreesMinutesEdit::coordinateChanged, this,
            [this](double v) { m_copy.Longitude = v; });

    // What Save stores must make sense to every reader of the rows: a refused box is shown as it is
    // typed and stops Save with one message.
    // Each refusal names its box in the language of the moment it is shown.
    m_checked->addRange(
        m_latitude->decimalBox(), [] { return tr("Latitude"); }, valueRange(RangedValue::Latitude));
    m_checked->addRange(
        m_longitude->decimalBox(), [] { return tr("Longitude"); }, valueRange(RangedValue::Longitude));
    m_checked->addTimeZone(m_timeZone, [] { return tr("Time Zone"); });
    m_checked->addRange(
        m_msl, [] { return tr("Height in metres above sea level"); }, valueRange(RangedValue::Height), true);
    m_checked->addRange(
        m_twilight, [] { return tr("Twilight Angle"); }, valueRange(RangedValue::Byte));

    connect(m_saveButton, &QPushButton::clicked, this,
            guarded(m_failures, "OKButton", [this] { OKButton_Click(); }));
    connect(m_cancelButton, &QPushButton::clicked, this,
            guarded(m_failures, "CancelButton", [this] { close(); }));
}

// Each box's handler runs as it is filled, in this order: the texts, then the two flags, then the
// latitude from its degrees and the longitude from its decimal. The copy's coordinates end as the
// join of their split, the stored ones rounded to 4 decimals.
void EditCityDialog::loadCopy() {
    m_copy = m_store.getcity(m_place.city().CityID, QString::fromLatin1(kCurrentLocTable));
    const CityRecord loaded = m_copy;
    m_cityName->setText(text(loaded.city));
    m_country->setText(text(loaded.country));
    m_msl->setText(text(formatGeneral(loaded.MSL)));
    m_region->setText(text(loaded.Region));
    m_timeZone->setText(text(loaded.TimeZone));
    m_twilight->setText(text(m_state.defaultTwilightAngle.toString()));
    m_hanafi->setChecked(loaded.isHanafi);
    // The box follows the latitude, not the stored flag; the copy's flag follows the box.
    m_hemisphere->setChecked(loaded.Latitude >= 0.0);
    m_copy.isHanafi = m_hanafi->isChecked();
    m_copy.isNorthernHemisphere = m_hemisphere->isChecked();
    // A stored coordinate beyond the fixed-point range stays in the copy as it was read.
    try {
        m_latitude->showCoordinate(loaded.Latitude, DegreesMinutesEdit::FillOrder::DegreesFirst);
    } catch (const std::exception&) {
    }
    try {
        m_longitude->showCoordinate(loaded.Longitude, DegreesMinutesEdit::FillOrder::DecimalFirst);
    } catch (const std::exception&) {
    }
}

void EditCityDialog::OKButton_Click() {
    if (m_checked->refuseFirst(this))
        return;
    CityRecord saved = m_copy;
    saved.isHanafi = m_hanafi->isChecked();
    saved.isNorthernHemisphere = m_hemisphere->isChecked();
    applyTimeZoneEntry(saved, *typedTimeZone(m_timeZone->text()));
    CityRowsStored stored = CityRowsStored::None;
    const bool ran = runStep(m_failures, kSaveStyle, [&] {
        stored = storeCityRows(m_store.database(), saved, m_state.defaultTwilightAngle);
    });
    if (!ran) {
        // The status panel may lie behind the dialog: say it here too. Both rows are as they were
        // and the dialog keeps what was typed.
        MessageBox::warning(this, QStringLiteral("nuvar"),
                            tr("The city was not saved; the database is unchanged."));
        return;
    }
    m_copy = saved;
    if (stored != CityRowsStored::Both)
        return;
    m_place.setStoredEdit(m_store.getcity(m_copy.CityID, QString::fromLatin1(kCurrentLocTable)));
    close();
}

} // namespace nuvar
