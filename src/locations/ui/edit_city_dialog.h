#pragma once

// The dialog that corrects the current location: names, time zone, height, the Asr school, the
// hemisphere and the coordinates, typed as degrees and minutes or as a decimal number. It works on
// a copy; Save writes the copy over the city's Locations row and its newest CurrentLoc row
// together, then reloads the current location. The twilight angle box is the exception: it sets
// the program's default twilight angle at once, and Cancel does not take that back.
//
// As with every text box, filling a box from the program runs the same handling as typing it:
// the order of the opening matters.

#include "astro/records.h"
#include "core/failure.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvar {

class CheckedBoxes;
class DegreesMinutesEdit;
class CurrentPlace;
class LocationStore;

class EditCityDialog : public QDialog {
    Q_OBJECT
public:
    // place names the city to edit and receives it after Save; the state's defaultTwilightAngle
    // follows the twilight box.
    EditCityDialog(LocationStore& store, FailureSink& failures, ProgramState& state, CurrentPlace& place,
                   QWidget* parent = nullptr);

    // The working copy, as the boxes have set it.
    const CityRecord& copy() const { return m_copy; }

    DegreesMinutesEdit* latitude() const { return m_latitude; }
    DegreesMinutesEdit* longitude() const { return m_longitude; }

    // Save: refused when a box holds what cannot be stored (a coordinate off the earth, a time
    // zone that is neither hours from -12 to 14 nor a zone's name, a height beyond the earth's);
    // the first such box is named and focused and nothing is stored. Then both rows in one
    // transaction. Without a Locations row of the id nothing is stored and the dialog stays open;
    // without a CurrentLoc row only the Locations row is stored and it stays open too. A database
    // failure stores nothing, is reported, and the dialog stays open with everything typed.
    void OKButton_Click();

private:
    void buildWindow();
    // The captions in the language now installed.
    void retranslate();
    void connectHandlers();
    void loadCopy();

    LocationStore& m_store;
    FailureSink& m_failures;
    ProgramState& m_state;
    CurrentPlace& m_place;
    CityRecord m_copy;
    CheckedBoxes* m_checked;

    QLabel* m_cityNameLabel = nullptr;
    QLabel* m_regionLabel = nullptr;
    QLabel* m_countryLabel = nullptr;
    QLabel* m_timeZoneLabel = nullptr;
    QLabel* m_heightLabel = nullptr;
    QLabel* m_twilightLabel = nullptr;
    QLineEdit* m_cityName = nullptr;
    QLineEdit* m_region = nullptr;
    QLineEdit* m_country = nullptr;
    QLineEdit* m_timeZone = nullptr;
    QLineEdit* m_msl = nullptr;
    QLineEdit* m_twilight = nullptr;
    QCheckBox* m_hanafi = nullptr;
    QCheckBox* m_hemisphere = nullptr;
    DegreesMinutesEdit* m_longitude = nullptr;
    DegreesMinutesEdit* m_latitude = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace nuvar
