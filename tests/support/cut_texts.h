#pragma once

// Whether a window shows its texts whole in the font it runs with.

#include <QStringList>
#include <Qt>

class QObject;

class QWidget;

namespace nuvar::test {

// The texts that a control cuts: a caption wider (or, wrapped, taller) than its control, a list
// entry wider than the list's text field, a tab caption wider than its tab, a number in a box
// wider than the box's line. Each as "objectName \"text\"".
QStringList cutTexts(QWidget* window);

// The texts and pictures below `area` (a part of a shaped window) that its outline (the
// window's mask) cuts: a shown label's text where its alignment puts it, and every other shown
// control of the kinds given by object name as a whole. Each as "objectName \"text\"".
QStringList cutByOutline(QWidget* window, QWidget* area, const QStringList& wholeControls = {});

// The shown captions that run into one another: the text of a label (where its alignment puts
// it) or the whole of a button, check box or option, each pair as
// "objectName \"text\" / objectName \"text\"".
QStringList overlappingTexts(QWidget* window);

// A data column "direction" (Qt::LayoutDirection) with a row for each: left to right, right to left.
void addReadingDirectionRows();

// The program's language direction for a while, with the hand-placed controls of its dialogs
// mirrored as the program mirrors them.
class ReadingDirection {
public:
    explicit ReadingDirection(Qt::LayoutDirection direction);
    ~ReadingDirection();
    ReadingDirection(const ReadingDirection&) = delete;
    ReadingDirection& operator=(const ReadingDirection&) = delete;

private:
    Qt::LayoutDirection m_previous;
    QObject* m_mirror;
};

} // namespace nuvar::test
