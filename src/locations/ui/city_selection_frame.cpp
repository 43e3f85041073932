#include "locations/ui/city_selection_frame.h"

#include "locations/store/city_search.h"
#include "locations/store/location_store.h"
#include "locations/store/search_fold.h"
#include "locations/ui/get_field.h"
#include "ui/common/action_guard.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"
#include "ui/common/window_texts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace nuvar {

namespace {

constexpr int kLabelWidth = 1095;
constexpr int kLabelHeight = 255;
constexpr int kBoxWidth = 2055;
constexpr int kBoxHeight = 315;

const char* const kCaptions[3] = {QT_TRANSLATE_NOOP("nuvar::CitySelectionFrame", "Country"),
                                  QT_TRANSLATE_NOOP("nuvar::CitySelectionFrame", "Region/State"),
                                  QT_TRANSLATE_NOOP("nuvar::CitySelectionFrame", "City")};
const char* const kBoxNames[3] = {"cmbCountry", "cmbRegion", "cmbCity"};

const QString kMessageTitle = QStringLiteral("nuvar");
constexpr FailureStyle kCountryNamesStyle{"In country names ", true, " "};

// Completion as search finds names: what is typed, folded, anywhere in an entry's folded name
// ("sao p" and "São P" both offer "São Paulo"); the entry keeps its own spelling.
class FoldedNameCompleter : public QCompleter {
public:
    explicit FoldedNameCompleter(QComboBox* box) : QCompleter(box) {
        setModel(box->model());
        setCompletionRole(kFoldedNameRole);
        setCaseSensitivity(Qt::CaseSensitive);
        setFilterMode(Qt::MatchContains);
        setCompletionMode(QCompleter::PopupCompletion);
    }
    QStringList splitPath(const QString& path) const override { return {foldForSearch(path)}; }
    QString pathFromIndex(const QModelIndex& index) const override {
        return index.data(Qt::DisplayRole).toString();
    }

protected:
    // Enter on the open list of completions only takes the completion and closes the list. It is
    // then handed to the box as the Enter it would be without a list, so one Enter does what it
    // does in a box without completion: in the city list, it selects the city.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The type first: asking for the popup makes one where there is none yet.
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool confirmsEntry = event->type() == QEvent::KeyPress && watched == popup() &&
                                   popup()->isVisible() &&
                                   (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
        const bool handled = QCompleter::eventFilter(watched, event);
        if (confirmsEntry && widget() && !popup()->isVisible()) {
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(widget(), &again);
        }
        return handled;
    }
};

// The longest entry's width in the box's font.
int longestEntryWidth(const QComboBox& box) {
    const QFontMetrics metrics = box.fontMetrics();
    int longest = 0;
    for (int i = 0; i < box.count(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(box.itemText(i)));
    return longest;
}

// The width of the box's text field in the box's present size, as the style lays it out.
int textRoom(const QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = true;
    option.frame = true;
    return box.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
        .width();
}

// The line edit's own margins and the cursor take a few pixels of the text field.
constexpr int kTextMargin = 8;

void showLongTextInTooltip(QComboBox& box) {
    const QString text = box.currentText();
    const bool fits = box.fontMetrics().horizontalAdvance(text) + kTextMargin <= textRoom(box);
    box.setToolTip(fits ? QString() : text);
}

} // namespace

CitySelectionFrame::CitySelectionFrame(const SelectionLayout& layout, CitySelectionServices services,
                                       QWidget* parent)
    : QGroupBox(parent), m_services(std::move(services)) {
    setObjectName(QStringLiteral("Frame1"));
    const auto place = setTwipsGeometry;
    for (std::size_t i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setProperty("index", static_cast<int>(i));
        place(label, layout.labelLeft, layout.tops[i], kLabelWidth, kLabelHeight);
        m_labels[i] = label;

        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(kBoxNames[i]));
        box->setEditable(true);
        // Typed text never becomes an entry; entries keep the order in which they were added.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(new FoldedNameCompleter(box));
        place(box, layout.boxLeft, layout.tops[i], kBoxWidth, kBoxHeight);
        connect(box, &QComboBox::editTextChanged, box, [box] { showLongTextInTooltip(*box); });
        label->setBuddy(box);
        m_boxes[i] = box;
    }

    (new WindowTexts(this))->add([this] { retranslate(); });

    m_drawnBoxWidth = m_boxes[0]->width();
    // An open list is as wide as its longest entry, up to the screen's width.
    connect(this, &CitySelectionFrame::listFilled, this, [this] {
        for (QComboBox* box : m_boxes)
            box->view()->setMinimumWidth(
                std::min(longestEntryWidth(*box) + 24, box->screen()->availableGeometry().width()));
    });
    FailureSink& failures = m_services.failures;
    connect(countryBox(), &QComboBox::activated, this,
            guarded(failures, "cmbCountry", [this] { LoadRegion(); }));
    connect(regionBox(), &QComboBox::activated, this,
            guarded(failures, "cmbRegion", [this] { regionPicked(); }));
    connect(regionBox(), &QComboBox::editTextChanged, this,
            guarded(failures, "cmbRegion", [this] { regionTextChanged(); }));
}

void CitySelectionFrame::retranslate() {
    setTitle(tr("Selct your Country, Region or State and City"));
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(tr(kCaptions[i]));
    for (QComboBox* box : m_boxes)
        retranslatePrompt(*box);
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
        m_services.showLocationText(tr("Please wait... Loading Cities of the world..."));
    getField(*countryBox(), FieldSource::table(QString::fromLatin1(kLocationsTable)),
             QStringLiteral("Country"), {m_services.store, m_services.failures, m_services.showLocationText});
    // A country completes by the other names it goes by too: "uk", "türkiye".
    runStep(m_services.failures, kCountryNamesStyle, [&] {
        const QHash<QString, QString> otherNames = foldedCountryNames(m_services.store.database());
        for (int i = 0; i < countryBox()->count(); ++i) {
            const QString folded = countryBox()->itemData(i, kFoldedNameRole).toString();
            if (const auto other = otherNames.constFind(folded); other != otherNames.cend())
                countryBox()->setItemData(i, folded + *other, kFoldedNameRole);
        }
    });
    window()->update();
    m_loaded = true;
    emit listFilled();
}

void CitySelectionFrame::LoadRegion() {
    if (!m_loaded) {
        MessageBox::information(window(), kMessageTitle, tr("Select a country first"));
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
    emit listFilled();
}

void CitySelectionFrame::LoadCity() {
    if (!m_loaded) {
        MessageBox::information(window(), kMessageTitle, tr("Select a country and region first"));
        return;
    }
    cityBox()->clear();
    cityBox()->clearEditText();
    getField(*cityBox(), FieldSource::citiesOfRegion(region()), QStringLiteral("City"),
             {m_services.store, m_services.failures, m_services.showLocationText});
    emit listFilled();
}

void CitySelectionFrame::pick(const QString& country, const QString& region, const QString& city) {
    const int countryRow = countryBox()->findText(country);
    if (country.isEmpty() || countryRow < 0)
        return;
    countryBox()->setCurrentIndex(countryRow);
    LoadRegion();
    // A region's new text loads its cities.
    const int regionRow = regionBox()->findText(region);
    if (region.isEmpty() || regionRow < 0)
        return;
    regionBox()->setCurrentIndex(regionRow);
    const int cityRow = cityBox()->findText(city);
    if (!city.isEmpty() && cityRow >= 0)
        cityBox()->setCurrentIndex(cityRow);
}

int CitySelectionFrame::extraWidthWanted() const {
    int extra = 0;
    for (const QComboBox* box : m_boxes)
        extra = std::max(extra, longestEntryWidth(*box) + kTextMargin - textRoom(*box) + box->width() -
                                    m_drawnBoxWidth);
    return std::clamp(extra, 0, m_drawnBoxWidth);
}

void CitySelectionFrame::widenBoxes(int extra) {
    if (m_drawnFrameWidth == 0)
        m_drawnFrameWidth = width();
    resize(m_drawnFrameWidth + extra, height());
    for (QComboBox* box : m_boxes) {
        box->resize(m_drawnBoxWidth + extra, box->height());
        showLongTextInTooltip(*box);
    }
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
