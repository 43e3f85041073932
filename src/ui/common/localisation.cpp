/*
 * Replaces placeholder numbers in a window's texts with translated strings from a small numbered
 * table. localiseWindow() sets the window's title from its tag and applies the font named by
 * strings 20 and 21 when the table has them. It then walks every child widget. Menus and menu bars
 * get their actions' texts, labels their tags, toolbars their actions' tooltips, and tabs their
 * pages' tags and tooltips. Buttons and group boxes take the number at the start of their tag, and
 * any other control the number at the start of its tooltip.
 */
#include "ui/common/localisation.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QVariant>
#include <QWidget>

namespace nuvar {

namespace {

// The numbered texts, translated where they are looked up; only those that some window of the
// program looks up are kept.
const QHash<int, const char*>& stringTable() {
    // Built once on first use. The texts stay English here and are translated by programString at
    // each lookup, so a change of language shows at the next lookup.
    static const QHash<int, const char*> table{
        {1012, QT_TRANSLATE_NOOP("Localisation", "E&xit")},
        {1019, QT_TRANSLATE_NOOP("Localisation", "&View")},
        {1020, QT_TRANSLATE_NOOP("Localisation", "&Toolbar")},
        {1021, QT_TRANSLATE_NOOP("Localisation", "Status &Bar")},
        {1022, QT_TRANSLATE_NOOP("Localisation", "&Refresh")},
        {1023, QT_TRANSLATE_NOOP("Localisation", "&Options...")},
        {1024, QT_TRANSLATE_NOOP("Localisation", "&Web Browser")},
        {1025, QT_TRANSLATE_NOOP("Localisation", "&Tools")},
        {1026, QT_TRANSLATE_NOOP("Localisation", "&Options...")},
        {1027, QT_TRANSLATE_NOOP("Localisation", "&Help")},
        {1028, QT_TRANSLATE_NOOP("Localisation", "&Contents")},
        {1029, QT_TRANSLATE_NOOP("Localisation", "&Search For Help On...")},
        //: The Help menu's item; the program's name follows it
        {1030, QT_TRANSLATE_NOOP("Localisation", "&About ")},
    };
    return table;
}

// A whole text that is an integer ("1012", " 1012 "); nullopt otherwise.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    // toInt fails on anything but a whole integer, so "12abc" gives nullopt here, while
    // leadingInteger below gives 12.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The integer at the start of a text ("12abc" -> 12, "abc" -> 0).
int leadingInteger(const QString& text) {
    // Static, so the pattern is compiled once. It captures an optional sign and digits after
    // leading blanks.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto match = leading.match(text);
    // No match gives 0, which the callers treat as no number, since they look up only positive
    // numbers.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

std::optional<QString> stringForText(const QString& numberText) {
    const auto number = wholeNumber(numberText);
    // Only a text that is wholly a number is looked up, so an ordinary caption such as "Save" is
    // left as it is.
    return number ? programString(*number) : std::nullopt;
}

QString tagOf(const QObject* object) {
    // A widget without the property gives an empty string, which makes no number.
    return object->property(kTagProperty).toString();
}

void localiseAction(QAction* action) {
    if (const auto text = stringForText(action->text()))
        action->setText(*text);
}

void localiseToolBar(QToolBar* toolBar) {
    const auto actions = toolBar->actions();
    for (QAction* action : actions) {
        if (const auto tip = stringForText(action->toolTip()))
            action->setToolTip(*tip);
    }
}

void localiseTabs(QTabWidget* tabs) {
    for (int i = 0; i < tabs->count(); ++i) {
        // A tab's caption comes from its page widget's tag, not from the tab's present text.
        if (const auto caption = stringForText(tagOf(tabs->widget(i))))
            tabs->setTabText(i, *caption);
        if (const auto tip = stringForText(tabs->tabToolTip(i)))
            tabs->setTabToolTip(i, *tip);
    }
}

void localiseOtherControl(QWidget* control) {
    // Unlike labels, a tag here only needs to start with the number: "1027 help" looks up 1027.
    // Zero and negative numbers are ignored.
    if (const int number = leadingInteger(tagOf(control)); number > 0) {
        if (const auto caption = programString(number)) {
            // Only buttons and group boxes take a caption; other controls keep their text and may
            // only change their tooltip.
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                button->setText(*caption);
            else if (auto* group = qobject_cast<QGroupBox*>(control))
                group->setTitle(*caption);
        }
    }
    if (const int number = leadingInteger(control->toolTip()); number > 0) {
        if (const auto tip = programString(number))
            control->setToolTip(*tip);
    }
}

} // namespace

std::optional<QString> programString(int id) {
    const auto& table = stringTable();
    const auto found = table.constFind(id);
    if (found == table.cend())
        return std::nullopt;
    return QCoreApplication::translate("Localisation", *found);
}

void localiseWindow(QWidget* window) {
    if (!window)
        return;
    if (const auto caption = stringForText(tagOf(window)))
        window->setWindowTitle(*caption);
    // The name is applied first and keeps the present point size; then the size is applied. Either
    // one can be given without the other.
    if (const auto fontName = programString(20))
        window->setFont(QFont(*fontName, window->font().pointSize()));
    // The size is used only when its text is a whole number.
    if (const auto fontSize = programString(21); fontSize && wholeNumber(*fontSize)) {
        QFont font = window->font();
        font.setPointSize(*wholeNumber(*fontSize));
        window->setFont(font);
    }

    // findChildren searches recursively, so nested controls, menus and menu bars are all reached.
    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // Menus have no font of their own in the design; they keep the desktop's.
        if (qobject_cast<QMenu*>(control) || qobject_cast<QMenuBar*>(control)) {
            const auto actions = control->actions();
            for (QAction* action : actions)
                localiseAction(action);
            continue;
        }
        // Each control takes the window's font as set above, in place of any font of its own.
        control->setFont(window->font());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (const auto caption = stringForText(tagOf(label)))
                label->setText(*caption);
        } else if (auto* toolBar = qobject_cast<QToolBar*>(control)) {
            localiseToolBar(toolBar);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
            localiseTabs(tabs);
        } else {
            localiseOtherControl(control);
        }
    }
}

} // namespace nuvar
