#include "locations/ui/city_selection_frame.h"

#include "locations/store/location_store.h"
#include "locations/ui/get_field.h"
#include "ui/common/action_guard.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>

namespace nuvar {

namespace {

constexpr int kLabelWidth = 1095;
constexpr int kLabelHeight = 255;
constexpr int kBoxWidth = 2055;
constexpr int kBoxHeight = 315;

const char* const kCaptions[3] = {"Country", "Region/State", "City"};
const char* const kBoxNames[3] = {"cmbCountry", "cmbRegion", "cmbCity"};

const QString kMessageTitle = QStringLiteral("nuvar");

} // namespace

CitySelectionFrame::CitySelectionFrame(const SelectionLayout& layout, CitySelectionServices services,
                                       QWidget* parent)
    : QGroupBox(QString::fromLatin1(kSelectionFrameCaption), parent), m_services(std::move(services)) {
    setObjectName(QStringLiteral("Frame1"));
    const auto place = setTwipsGeometry;
    for (std::size_t i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(kCaptions[i]), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setProperty("index", static_cast<int>(i));
        place(label, layout.labelLeft, layout.tops[i], kLabelWidth, kLabelHeight);
        m_labels[i] = label;

        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(kBoxNames[i]));
        box->setEditable(true);
        // Typed text never becomes an entry; entries keep the order in which they were added.
        box->setInsertPolicy(QComboBox::NoInsert);
        // Completing must not change the letter case of what is typed: names match exactly.
        box->completer()->setCaseSensitivity(Qt::CaseSensitive);
        place(box, layout.boxLeft, layout.tops[i], kBoxWidth, kBoxHeight);
        label->setBuddy(box);
        m_boxes[i] = box;
    }

    FailureSink& failures = m_services.failures;
    connect(countryBox(), &QComboBox::activated, this,
            guarded(failures, "cmbCountry", [this] { LoadRegion(); }));
    connect(regionBox(), &QComboBox::activated, this,
            guarded(failures, "cmbRegion", [this] { regionPicked(); }));
    connect(regionBox(), &QComboBox::editTextChanged, this,
            guarded(failures, "cmbRegion", [this] { regionTextChanged(); }));
}

void CitySelectionFrame::keyPressEvent(QKeyEvent* event) {
    // Return in the country or region list takes the typed entry, as picking it would (the box
    // has done that before the key reaches its frame); it must not go on to the dialog's default
    // button while the lists are still half filled. Only the city list lets it through.
    const bool confirmsEntry = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QWidget* focus = focusWidget();
    for (const QComboBox* box : {countryBox(), regionBox()}) {
        if (confirmsEntry && focus && (focus == box || box->isAncestorOf(focus))) {
            event->accept();
            return;
        }
    }
    QGroupBox::keyPressEvent(event);
}

QString CitySelectionFrame::country() const {
    return countryBox()->currentText();
}

QString CitySelectionFrame::region() const {
    return regionBox()->currentText();
}

QString CitySelectionFrame::city() const {
    return cityBox()->currentText();
}

void CitySelectionFrame::openLists() {
    if (m_services.showLocationText)
        m_services.showLocationText(QString::fromLatin1(kLoadingCitiesText));
    getField(*countryBox(), FieldSource::table(QString::fromLatin1(kLocationsTable)),
             QStringLiteral("Country"), {m_services.store, m_services.failures, m_services.showLocationText});
    window()->update();
    m_loaded = true;
}

void CitySelectionFrame::LoadRegion() {
    if (!m_loaded) {
        MessageBox::information(window(), kMessageTitle, QString::fromLatin1(kSelectCountryFirst));
        return;
    }
    {
        const QSignalBlocker regionBlocker(regionBox());
        regionBox()->clear();
        regionBox()->clearEditText();
    }
    cityBox()->clear();
    cityBox()->clearEditText();
    // Refilling the regions ends with their new text, which loads the (still empty) city list.
    getField(*regionBox(), FieldSource::regionsOfCountry(country()), QStringLiteral("Region"),
             {m_services.store, m_services.failures, m_services.showLocationText});
}

void CitySelectionFrame::LoadCity() {
    if (!m_loaded) {
        MessageBox::information(window(), kMessageTitle, QString::fromLatin1(kSelectCountryAndRegionFirst));
        return;
    }
    cityBox()->clear();
    cityBox()->clearEditText();
    getField(*cityBox(), FieldSource::citiesOfRegion(region()), QStringLiteral("City"),
             {m_services.store, m_services.failures, m_services.showLocationText});
}

void CitySelectionFrame::regionTextChanged() {
    m_citiesLoadedByTextChange = true;
    LoadCity();
}

void CitySelectionFrame::regionPicked() {
    // Picking the entry already shown changes no text; the pick still loads the cities again.
    const bool alreadyLoaded = m_citiesLoadedByTextChange;
    m_citiesLoadedByTextChange = false;
    if (!alreadyLoaded)
        LoadCity();
}

} // namespace nuvar
