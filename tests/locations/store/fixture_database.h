#pragma once

// Small location databases in a temporary folder, laid out like the shipped one, for the store
// and search tests; and the recorders that stand in for the window's message box.

#include "locations/store/store_messages.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

namespace nuvar::test {

// Qt's SQL drivers are plugins, which need an application object.
void ensureApplication();

class FixtureDatabase {
public:
    // An empty Locations and CurrentLoc (and CitySearch when asked) in a new temporary folder.
    explicit FixtureDatabase(bool withSearchTable = false);
    ~FixtureDatabase();

    QString path() const { return m_dir.filePath(QStringLiteral("fixture.db")); }
    QString folder() const { return m_dir.path(); }

    // Runs one statement with bound values; fails the test when it fails.
    void exec(const QString& sql, const QVariantList& values = {});
    QVariantList column(const QString& sql);

    // A Locations row with its folded names, as the builder writes it.
    void addLocation(int cityId, const QString& city, const QString& region, const QString& country,
                     double latitude = 0.0, double longitude = 0.0,
                     const QString& timeZone = QStringLiteral("0"), qint64 population = 0);

private:
    QTemporaryDir m_dir;
    QString m_connection;
    bool m_withSearchTable;
};

class RecordingMessages : public StoreMessages {
public:
    void showMessage(const QString& text) override { shown << text; }
    QStringList shown;
};

} // namespace nuvar::test
