#include "locations/ui/get_field.h"

#include "locations/store/sql_failure.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

namespace nuvar {

namespace {

constexpr FailureStyle kGetFieldStyle{"In get field ", true, " "};

// The hourglass for as long as the list fills, however the fill ends.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// "SELECT column FROM table ORDER BY column" with both names checked against the schema and
// quoted, so no name can change what the statement does.
QString tableStatement(const QSqlDatabase& db, const QString& table, const QString& column) {
    QString storedTable;
    for (const QString& name : db.tables()) {
        if (name.compare(table, Qt::CaseInsensitive) == 0)
            storedTable = name;
    }
    if (storedTable.isEmpty())
        raise(ErrorNumber::TableNotFound);
    const QSqlRecord columns = db.record(storedTable);
    const int index = columns.indexOf(column);
    if (index < 0)
        raise(ErrorNumber::ItemNotFound);
    const QSqlDriver* driver = db.driver();
    const QString quotedTable = driver->escapeIdentifier(storedTable, QSqlDriver::TableName);
    const QString quotedColumn = driver->escapeIdentifier(columns.fieldName(index), QSqlDriver::FieldName);
    // Ties in the column keep the table's own order.
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %1, rowid").arg(quotedColumn, quotedTable);
}

} // namespace

FieldSource::FieldSource(bool isQuery, QString text, QVariantList boundValues)
    : m_isQuery(isQuery), m_text(std::move(text)), m_boundValues(std::move(boundValues)) {}

FieldSource FieldSource::table(QString tableName) {
    return FieldSource(false, std::move(tableName), {});
}

FieldSource FieldSource::query(QString sql, QVariantList boundValues) {
    return FieldSource(true, std::move(sql), std::move(boundValues));
}

int getField(QComboBox& box, const FieldSource& source, const QString& column,
             const FieldServices& services) {
    const WaitCursor waitCursor;
    {
        // Emptying the box is not yet a change the cascade reacts to; its new text below is.
        const QSignalBlocker blocker(&box);
        box.clear();
        box.clearEditText();
    }

    int rowsRead = 0;
    QStringList values;
    runStep(services.failures, kGetFieldStyle, [&] {
        if (!services.database.isOpen())
            raise(ErrorNumber::DatabaseNotFound);
        QSqlQuery query(services.database);
        query.setForwardOnly(true);
        if (source.isQuery()) {
            prepareOrThrow(query, source.text());
            for (const QVariant& value : source.boundValues())
                query.addBindValue(value);
            execOrThrow(query);
        } else {
            execOrThrow(query, tableStatement(services.database, source.text(), column));
        }
        const int index = query.record().indexOf(column);
        if (index < 0)
            raise(ErrorNumber::ItemNotFound);
        if (services.showLocationText)
            services.showLocationText(QString::fromLatin1(kLoadingRowsText));

        // One pass with a hash of the values seen, and the items added in one go afterwards: a
        // search of the box per row and a repaint per row would make the whole country list slow.
        QSet<QString> seen;
        while (query.next()) {
            ++rowsRead;
            const QVariant value = query.value(index);
            if (value.isNull())
                continue;
            QString text = value.toString();
            const qsizetype before = seen.size();
            seen.insert(text);
            if (seen.size() != before)
                values.append(std::move(text));
        }
        if (query.lastError().isValid())
            throw sqlFailure(query.lastError());
    });

    {
        const QSignalBlocker blocker(&box);
        box.addItems(values);
        // No entry is picked yet, so picking the first one is a change like any other.
        box.setCurrentIndex(-1);
    }
    if (services.showLocationText)
        services.showLocationText(QStringLiteral("Loaded %1 Cities of the world...").arg(rowsRead));
    box.setEditText(QStringLiteral("Select ") + column);
    return rowsRead;
}

} // namespace nuvar
