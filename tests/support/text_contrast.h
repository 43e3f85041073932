#pragma once

// Whether a window's texts can be read against what is painted behind them, measured on the
// window's own pixels under the palette it runs with.

#include <QColor>
#include <QPalette>
#include <QStringList>

class QWidget;

namespace nuvar::test {

// The contrast of two colours as the web's accessibility guidelines define it: from 1 (the same
// luminance) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// A shown text as the widget painted it: the colour most pixels of its box have (its ground), the
// pixel that differs most from that (its letters), and their contrast.
struct MeasuredText {
    QString control; // the object name of the control that shows it
    QString text;
    QColor ground;
    QColor letters;
    double ratio = 1.0;
};

// The enabled, shown texts of a widget and its children (labels, buttons, check boxes, group
// titles, tabs, the items of menu bars and menus, line edits, lists), measured on the widget as
// painted; other windows are left to their own measure.
QList<MeasuredText> measureTexts(QWidget* widget);

// Those that stand out from their ground by less than the given ratio, each as
// `objectName "text" (ratio: text #rrggbb on #rrggbb)`.
QStringList poorlyContrasted(QWidget* widget, double minimumRatio);

// The least contrast a text may have: the guidelines' minimum for large text and for the parts
// of controls, which the design's own red and green on its pale-green ground meet.
inline constexpr double kReadableContrast = 3.0;

// A palette as a dark desktop theme gives it (light texts on dark grounds).
QPalette darkDesktopPalette();

// The application's palette replaced for a scope, as a desktop theme would set it before any
// window is made; the one before comes back at the end.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette);
    ~ApplicationPalette();
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    QPalette m_before;
};

} // namespace nuvar::test
