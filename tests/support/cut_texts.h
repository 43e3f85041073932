#pragma once

// Whether a window shows its texts whole in the font it runs with.

#include <QStringList>

class QWidget;

namespace nuvar::test {

// The texts that a control cuts: a caption wider (or, wrapped, taller) than its control, a list
// entry wider than the list's text field, a tab caption wider than its tab, a number in a box
// wider than the box's line. Each as "objectName \"text\"".
QStringList cutTexts(QWidget* window);

} // namespace nuvar::test
