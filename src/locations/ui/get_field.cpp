#include "locations/ui/get_field.h"

#include "locations/store/location_store.h"
#include "locations/store/search_fold.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSet>
#include <QSignalBlocker>

namespace nuvar {

namespace {

constexpr FailureStyle kGetFieldStyle{"In get field ", true, " "};

// What a filled box asks for, kept on the box for a change of language.
constexpr char kColumnProperty[] = "fieldColumn";
constexpr char kPromptProperty[] = "fieldPrompt";

// A whole sentence per list, so a language can inflect the noun.
struct ColumnPrompt {
    const char* column;
    const char* prompt;
};
constexpr ColumnPrompt kPrompts[] = {
    {"Country", QT_TRANSLATE_NOOP("getField", "Select Country")},
    {"Region", QT_TRANSLATE_NOOP("getField", "Select Region")},
    {"City", QT_TRANSLATE_NOOP("getField", "Select City")},
};

QString promptFor(const QString& column) {
    for (const ColumnPrompt& known : kPrompts) {
        if (column == QLatin1String(known.column))
            return QCoreApplication::translate("getField", known.prompt);
    }
    //: %1 is the name of a database column.
    return QCoreApplication::translate("getField", "Select %1").arg(column);
}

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
            services.showLocationText(
                QCoreApplication::translate("getField", "Please wait..... Loading Cities of the world..."));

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
        services.showLocationText(
            QCoreApplication::translate("getField", "Loaded %n Cities of the world...", nullptr, rowsRead));
    const QString prompt = promptFor(column);
    box.setProperty(kColumnProperty, column);
    box.setProperty(kPromptProperty, prompt);
    box.setEditText(prompt);
    return rowsRead;
}

void retranslatePrompt(QComboBox& box) {
    const QString shown = box.property(kPromptProperty).toString();
    if (shown.isEmpty() || box.currentIndex() >= 0 || box.currentText() != shown)
        return;
    const QString prompt = promptFor(box.property(kColumnProperty).toString());
    // Only the words change: no list reacts as it would to a typed text.
    const QSignalBlocker blocker(&box);
    box.setProperty(kPromptProperty, prompt);
    box.setEditText(prompt);
}

} // namespace nuvar
