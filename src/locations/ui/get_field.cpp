#include "locations/ui/get_field.h"

#include "locations/store/location_store.h"
#include "locations/store/search_fold.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QSet>
#include <QSignalBlocker>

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

} // namespace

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
        const std::vector<std::optional<QString>> rows = services.store.readColumn(source, column);
        if (services.showLocationText)
            services.showLocationText(QString::fromLatin1(kLoadingRowsText));

        // One pass with a hash of the values seen, and the items added in one go afterwards: a
        // search of the box per row and a repaint per row would make the whole country list slow.
        QSet<QString> seen;
        for (const std::optional<QString>& value : rows) {
            ++rowsRead;
            if (!value)
                continue;
            const qsizetype before = seen.size();
            seen.insert(*value);
            if (seen.size() != before)
                values.append(*value);
        }
    });

    {
        const QSignalBlocker blocker(&box);
        box.addItems(values);
        for (int i = 0; i < box.count(); ++i)
            box.setItemData(i, foldForSearch(values.at(i)), kFoldedNameRole);
        // No entry is picked yet, so picking the first one is a change like any other.
        box.setCurrentIndex(-1);
    }
    if (services.showLocationText)
        services.showLocationText(QStringLiteral("Loaded %1 Cities of the world...").arg(rowsRead));
    box.setEditText(QStringLiteral("Select ") + column);
    return rowsRead;
}

} // namespace nuvar
