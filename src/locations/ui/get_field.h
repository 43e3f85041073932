#pragma once

// Fills a combo box with the distinct values of one column, in the order they are first read.
// Used by the three-list city selection (country, region, city).

#include "core/failure.h"
#include "locations/store/field_source.h"

#include <QString>
#include <Qt>

#include <functional>

class QComboBox;

namespace nuvar {

class LocationStore;

struct FieldServices {
    LocationStore& store;
    FailureSink& failures;
    // The main window's location label, which tells how many rows were read.
    std::function<void(const QString&)> showLocationText;
};

// Each entry's name folded for search (foldForSearch), for the box's completion.
inline constexpr int kFoldedNameRole = Qt::UserRole + 1;

// Empties the box, adds every distinct non-null value of the column (letter case counts) with its
// folded name (kFoldedNameRole), sets the main window's label to "Loaded <rows> Cities of the
// world..." and the box's text to "Select <column>" (the prompt of a known column in the user's language). A
// failure is reported as "In get field <description> <number>" and the steps after it still run. Returns the
// number of rows read.
int getField(QComboBox& box, const FieldSource& source, const QString& column, const FieldServices& services);

// A box that still shows getField's "Select <column>" (nothing picked or typed since) shows it in
// the language now installed; the box's lists are not refilled.
void retranslatePrompt(QComboBox& box);

} // namespace nuvar
