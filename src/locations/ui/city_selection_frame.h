#pragma once

// The three lists through which the user narrows the world's cities: country, then region or
// state, then city. The city selection dialog and the report dialog both hold one.

#include "core/failure.h"

#include <QGroupBox>

#include <array>
#include <functional>

class QComboBox;
class QKeyEvent;
class QLabel;

namespace nuvar {

class LocationStore;

// Where the labels and boxes stand inside the frame, in twips.
struct SelectionLayout {
    int labelLeft;
    int boxLeft;
    std::array<int, 3> tops;
};
inline constexpr SelectionLayout kSelectDialogLayout{480, 2280, {360, 1200, 2040}};
inline constexpr SelectionLayout kReportDialogLayout{120, 1200, {360, 840, 1320}};

struct CitySelectionServices {
    LocationStore& store;
    FailureSink& failures;
    // Sets the main window's location label.
    std::function<void(const QString&)> showLocationText;
};

class CitySelectionFrame : public QGroupBox {
    Q_OBJECT
public:
    CitySelectionFrame(const SelectionLayout& layout, CitySelectionServices services, QWidget* parent);

    // The window's opening: the country list filled from every Locations row, then the lists
    // answer the user. Before it, picking a country or a region only asks to pick a country.
    void openLists();
    bool isLoaded() const { return m_loaded; }

    // The regions of the country in cmbCountry; the cities of the region in cmbRegion (by the
    // region's name alone: a name that several countries share lists the cities of all of them).
    void LoadRegion();
    void LoadCity();

    QComboBox* countryBox() const { return m_boxes[0]; }
    QComboBox* regionBox() const { return m_boxes[1]; }
    QComboBox* cityBox() const { return m_boxes[2]; }
    QString country() const;
    QString region() const;
    QString city() const;

    // Picks the entries of the three lists one after the other, as the user would; a name that a
    // list does not hold stops there.
    void pick(const QString& country, const QString& region, const QString& city);

    // The width the boxes want beyond their drawn width for their longest entries, in pixels, at
    // most the drawn width again; and the boxes (and the frame) widened by it. A text longer than
    // its box shows in full in the box's tooltip.
    int extraWidthWanted() const;
    void widenBoxes(int extra);

signals:
    // One of the lists has been filled anew.
    void listFilled();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The captions in the language now installed.
    void retranslate();
    void regionPicked();
    void regionTextChanged();

    CitySelectionServices m_services;
    std::array<QLabel*, 3> m_labels{};
    std::array<QComboBox*, 3> m_boxes{};
    bool m_loaded = false;
    // Picking an entry changes the text first; that change has loaded the cities already.
    bool m_citiesLoadedByTextChange = false;
    int m_drawnBoxWidth = 0;
    int m_drawnFrameWidth = 0;
};

} // namespace nuvar
