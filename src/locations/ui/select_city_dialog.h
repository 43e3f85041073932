#pragma once

// The city selection dialog: the user narrows country, region and city, and Select makes that
// city the current location and appends it to the user's locations. Opened without waiting for
// it, by the Location menu and at a start without any location.

#include "astro/records.h"
#include "locations/ui/city_selection_frame.h"

#include <QDialog>

#include <functional>

class QPushButton;

namespace nuvar {
class CurrentPlace;
}

namespace nuvar {

struct SelectCityServices {
    CitySelectionServices lists;
    // Opens the recent-locations editor (without waiting for it), to which an unknown city leads.
    std::function<void()> openNewLocation;
};

class SelectCityDialog : public QDialog {
    Q_OBJECT
public:
    // currentPlace is the program's current location, which Select replaces.
    SelectCityDialog(SelectCityServices services, CurrentPlace& currentPlace, QWidget* parent = nullptr);

    CitySelectionFrame* frame() const { return m_frame; }

    // Select: the Locations row named by the three texts becomes the current city and a new
    // CurrentLoc row, and the dialog closes; a city that is not there leads to the question.
    void OKButton_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The captions in the language now installed.
    void retranslate();
    void cityNotFound();
    // With no location yet, the lists start on the country of the desktop's locale and the city
    // of the system's time zone.
    void pickFirstGuess();
    // The dialog widens for the boxes' longest names, up to twice their drawn width.
    void fitWidth();

    SelectCityServices m_services;
    CurrentPlace& m_place;
    CitySelectionFrame* m_frame = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_opened = false;
};

} // namespace nuvar
