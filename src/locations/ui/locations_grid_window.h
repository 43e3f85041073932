#pragma once

// The grid of the world's cities in alphabetical order, with a box above it that narrows the rows
// to the cities the user types. The user picks a row and confirms, and that city becomes the
// current location and a new row of the user's locations. The main window's "Open from Database"
// opens it and holds its cycle until the window closes.

#include "astro/records.h"
#include "core/failure.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTableView;

namespace nuvar {

class CurrentPlace;
class LocationStore;

class LocationsGridWindow : public QDialog {
    Q_OBJECT
public:
    // currentPlace is the program's current location, which Select City replaces once the user says Yes.
    LocationsGridWindow(LocationStore& store, FailureSink& failures, CurrentPlace& currentPlace,
                        QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    QLineEdit* filterBox() const { return m_filter; }
    QSqlQueryModel* model() const { return m_model; }

    // Narrows the rows to the cities that the text finds (all of them for an empty text), best
    // matches first. The row the user had chosen is gone with the old rows.
    void applyFilter(const QString& text);

    // Select City: with a row chosen, asks whether its city becomes the current location; Yes
    // makes it so and stores it, No keeps the location as it was. Then the window closes.
    void Command1_Click();

    bool rowChosen() const { return m_rowChosen; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadAll();
    // The captions in the language now installed.
    void retranslate();
    // The columns' widths and captions, after each new query.
    void fitColumns();
    void captionColumns();
    void chooseRow(int row);

    LocationStore& m_store;
    FailureSink& m_failures;
    CurrentPlace& m_place;
    QLineEdit* m_filter = nullptr;
    QTableView* m_grid = nullptr;
    QSqlQueryModel* m_model = nullptr;
    QPushButton* m_selectButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    // Set when the user clicks a row or moves to one with the keys; until then Select City
    // only closes the window.
    bool m_rowChosen = false;
};

} // namespace nuvar
