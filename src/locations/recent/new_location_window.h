#pragma once

// "Recently Used Locations": the user's own locations one at a time, with the moves, Add New,
// Update, Cancel and Refresh, and Select, which makes the shown location the current one. The
// Location menu opens it, and so do the selection and report dialogs when a city is not found.

#include "astro/records.h"
#include "core/failure.h"
#include "locations/recent/recent_locations.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <string_view>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace nuvar {

class CheckedBoxes;
class CurrentPlace;
class LocationStore;

struct NewLocationServices {
    LocationStore& store;       // the program's connection, for the current location's writes
    FailureSink& failures;      // the main window's status bar
    QString databaseFile;       // the editor reads and writes its rows over a connection of its own
    std::function<void()> beep; // empty: the desktop's bell
};

class NewLocationWindow : public QDialog {
    Q_OBJECT
public:
    // place is the program's current location, which Select replaces.
    NewLocationWindow(NewLocationServices services, CurrentPlace& place, QWidget* parent = nullptr);

    RecentLocations& records() { return m_records; }
    bool isAdding() const { return m_adding; }

    // The buttons' actions.
    void cmdAdd_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdRefresh_Click();
    void cmdClose_Click(); // Select

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    // The captions in the language now installed.
    void retranslate();
    // Keys the window sees before its controls; true when it acted on the key.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    // Runs a button's step; a failure is shown with the step's name in a message box and the
    // window stays as it was.
    bool act(std::string_view procedure, const std::function<void()>& step);
    void showRecord();
    // The time zone box's text: the row's zone by its name where it keeps one the time-zone data
    // knows, else its number of hours.
    QString shownTimeZone() const;
    void showStatus();
    void setBrowsing(bool browsing);

    NewLocationServices m_services;
    CurrentPlace& m_place;
    RecentLocations m_records;
    CheckedBoxes* m_checked;
    bool m_adding = false;
    bool m_showing = false; // the boxes are being filled from the record, not typed into

    std::array<QLabel*, 8> m_labels{};
    std::array<QLineEdit*, 8> m_fields{};
    QCheckBox* m_check1 = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdUpdate = nullptr;
    QPushButton* m_cmdRefresh = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QToolButton* m_cmdFirst = nullptr;
    QToolButton* m_cmdPrevious = nullptr;
    QToolButton* m_cmdNext = nullptr;
    QToolButton* m_cmdLast = nullptr;
    QLabel* m_lblStatus = nullptr;
};

} // namespace nuvar
