#pragma once

// Small location databases in a temporary folder, laid out like the shipped one (the store's own
// schema), for the store, search and window tests; and the recorder that stands in for the
// window's message box.

#include "locations/store/store_messages.h"
#include "platform/core_application.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

namespace nuvar::test {

using nuvar::ensureApplication;

class FixtureDatabase {
public:
    // An empty Locations and CurrentLoc (and CitySearch when asked) in a new temporary folder.
    explicit FixtureDatabase(bool withSearchTable = false);
    ~FixtureDatabase();
    FixtureDatabase(const FixtureDatabase&) = delete;
    FixtureDatabase& operator=(const FixtureDatabase&) = delete;

    QString path() const { return m_dir.filePath(QStringLiteral("fixture.db")); }
    QString folder() const { return m_dir.path(); }

    // Runs one statement with bound values on the fixture's own connection; a statement that
    // fails ends the test program with its error, since every later check would be meaningless.
    void exec(const QString& sql, const QVariantList& values = {}) const;
    QVariantList column(const QString& sql) const;

    // A Locations row (with its folded names when the search table is there, as the builder
    // writes them). A null QVariant stands for an empty column.
    void addLocation(int cityId, const QVariant& city, const QVariant& region, const QVariant& country,
                     double latitude = 0.0, double longitude = 0.0,
                     const QString& timeZone = QStringLiteral("0"), qint64 population = 0);
    // The other names of a city, and of its country, as the builder writes them (search table only).
    void setOtherNames(int cityId, const QStringList& cityNames, const QStringList& countryNames = {});

private:
    // The word index of CitySearch made again from its rows, as the database build makes it.
    void indexWords() const;
    QTemporaryDir m_dir;
    QString m_connection;
    bool m_withSearchTable;
};

class RecordingStoreMessages : public StoreMessages {
public:
    void showMessage(const QString& text) override { shown << text; }
    QStringList shown;
};
using RecordingMessages = RecordingStoreMessages;

} // namespace nuvar::test
