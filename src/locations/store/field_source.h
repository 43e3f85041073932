#pragma once

// Where a list of names comes from: a whole table read in the alphabetical order of one column,
// or a statement whose outside values are always bound parameters. The statements the selection
// lists need are named here, so the windows hold no SQL of their own.

#include <QString>
#include <QVariantList>

namespace nuvar {

class FieldSource {
public:
    // Every row of the table, sorted alphabetically by the column that is read; rows that tie
    // keep the table's own order. Table and column names are checked against the schema.
    static FieldSource table(QString tableName);
    static FieldSource query(QString sql, QVariantList boundValues);

    // The regions of a country, and the cities of a region (by the region's name alone), in the
    // table's own order, which is the cities' alphabetical order.
    static FieldSource regionsOfCountry(const QString& country);
    static FieldSource citiesOfRegion(const QString& region);

    bool isQuery() const { return m_isQuery; }
    const QString& text() const { return m_text; }
    const QVariantList& boundValues() const { return m_boundValues; }

private:
    FieldSource(bool isQuery, QString text, QVariantList boundValues);

    bool m_isQuery;
    QString m_text;
    QVariantList m_boundValues;
};

} // namespace nuvar
