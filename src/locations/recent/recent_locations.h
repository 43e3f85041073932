#pragma once

// The user's recently used locations (every CurrentLoc row, in CityId order) as a record set
// that is walked one row at a time: its own connection to the database file, a snapshot of the
// rows taken when it opens or is requeried, a current row, and the one row being edited or added.
// The recent-locations editor shows the current row in its boxes.
//
// Each operation throws its failure (FailureError) and then leaves everything as it was: the
// rows, the position, the pending edits and the tables.

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace nuvar {

// The columns in the order of the editor's boxes.
enum class RecentColumn { City, Region, Country, Latitude, Longitude, TimeZone, MSL, CityId };
inline constexpr std::size_t kRecentColumnCount = 8;

enum class RecentEditMode {
    None,       // the current row is as stored
    InProgress, // the current row has changes not stored yet
    Add,        // a new row is being added
};

class RecentLocations : public QObject {
    Q_OBJECT
public:
    // beep: how the user hears that a move went past either end.
    explicit RecentLocations(std::function<void()> beep, QObject* parent = nullptr);
    ~RecentLocations() override;

    // Opens the connection to the database file and reads the rows; the first row becomes current.
    void open(const QString& databaseFile);

    int count() const { return static_cast<int>(m_rows.size()); }
    // The current row's number from 1; 0 when there is none.
    int AbsolutePosition() const;
    RecentEditMode editMode() const { return m_mode; }
    // Whether there is a row to show (a stored one or the one being added).
    bool hasCurrentRow() const;

    // The current row's column as shown: texts as stored, numbers in their shortest form, an
    // empty column as an empty text. Typing into a box sets it; the change is stored by Update
    // or by the next move.
    QString value(RecentColumn column) const;
    void setValue(RecentColumn column, const QString& text);
    // The current row's zone (an IANA name such as "Asia/Karachi"), while its time zone text is
    // still the one the zone came with; empty otherwise.
    QString zoneName() const;
    // A zone typed for the current row: its offset becomes the time zone text and the zone goes
    // with it. The row's own zone typed back is the row's time zone as stored.
    void setZone(const QString& zoneName, const QString& timeZone);

    // Stores the current row's changes, then a new row with the CityId one above the largest of
    // both tables (1 when both are empty), an empty record set included.
    void AddNew();
    // Stores the current row's changes and reads the rows again, from the first.
    void Requery();
    // Stores the pending row in one transaction. A new row becomes the last row and the current one.
    void Update();
    // Drops the pending changes; a new row is dropped and the first row becomes current.
    void Cancel();
    // The moves store the current row's changes first. Past either end: a beep, and the end row
    // stays current. With no rows they do nothing.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    // Whether CurrentLoc has a row with exactly these names.
    bool hasRowNamed(const QString& country, const QString& region, const QString& city) const;

signals:
    // After every move to a row (also to the same row at either end), and after a requery.
    void MoveComplete();

private:
    struct Row {
        std::array<QString, kRecentColumnCount> values;
        qint64 id = 0; // CurrentLoc's ID; 0 for the row being added
        QString zoneName;
        QString zoneTimeZone; // the time zone text the zone came with
    };

    static QString keptZone(const Row& row);
    QSqlDatabase database() const;
    std::vector<Row> readRows() const;
    Row readRow(qint64 id) const;
    // Stores the pending row, when there is one, and puts the stored row in its place.
    void storePending();
    void moveTo(std::size_t index);

    std::function<void()> m_beep;
    QString m_connectionName;
    std::vector<Row> m_rows;
    std::size_t m_position = 0; // m_rows.size() when there is no row
    RecentEditMode m_mode = RecentEditMode::None;
    Row m_pending; // the edited copy of the current row, or the new row
};

} // namespace nuvar
