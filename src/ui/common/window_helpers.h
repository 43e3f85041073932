#pragma once

// Helpers that several windows share: hiding and showing a window with its owner, the elliptic
// outline with its bite, whole-window opacity, the always-on-top band, opening a document with
// the desktop, and the conversion of design units (twips) into pixels.

#include <QFont>
#include <QFontMetrics>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QWidget;

namespace nuvar {

// Design units: 1440 twips per inch, 15 twips per pixel on a 96-DPI screen.
inline constexpr int kTwipsPerInch = 1440;
inline constexpr double kDesignDpi = 96.0;

// Pixels for a length in twips on a screen of the given logical DPI, rounded to whole pixels.
int twipsToPixels(double twips, double logicalDpi = kDesignDpi);
// The logical DPI of the screen a widget is on (the primary screen before it has one).
double logicalDpiOf(const QWidget* widget);
// twipsToPixels on the widget's screen.
int twipsToPixels(const QWidget* widget, double twips);

// Moves a window so that it stands in the middle of its screen (the primary one before it has one).
void centreOnScreen(QWidget* window);
// A control's geometry given in twips of its parent's design.
void setTwipsGeometry(QWidget* control, int left, int top, int width, int height);
// Places a window by the placement rule (Utility::PlaceWindow): centred over relativeTo, or on
// the screen when relativeTo is null, and kept on the screen.
void placeWindow(QWidget* relativeTo, QWidget* window);
// A font of the design: the first family of the list that is installed, the size in points.
QFont designFont(const QStringList& families, double points, bool bold);
// How a text that a language writes longer or taller than the design's room is fitted: the
// designed font made smaller a quarter point at a time, to three quarters of its size at most,
// until `fits` holds for it. A font sized in pixels is not the design's and is returned as it is.
QFont shrunkToFit(const QFont& designed, const std::function<bool(const QFontMetrics&)>& fits);
// A word-wrapped label's text kept whole in a language that writes it wider or taller than the
// design's room: from the designed size, its font is made smaller a quarter point at a time, to
// three quarters of that size at most, until the text lies inside the label.
void fitWrappedText(QLabel* label, double designedPoints);
// The families that stand in for the design's fonts.
QStringList sansSerifFamilies(); // "MS Sans Serif", the dialogs' and menus' font
QStringList arialFamilies();     // "Arial"

// The window's drawn area for an outer size of width x height pixels: the inscribed ellipse
// minus the ellipse in the top-right 45 % of the width by 45 % of the height.
QRegion ellipticOutline(int width, int height);

// Hides the window and its owner (the parent window, when it has one).
void hideFormWindow(QWidget* window);
// Shows the window in its present size and position; the owner stays as it is.
void showFormWindow(QWidget* window);
// Gives the window its elliptic outline; a minimised window is left alone.
void shapeWindow(QWidget* window);
// Opacity 0 (invisible) to 255 (opaque).
void setWindowTransparency(QWidget* window, int opacity);
// Puts the window into the always-on-top band or takes it out, keeping position and size.
void setAlwaysOnTop(QWidget* window, bool on);
// Asks the desktop to open a file or a web address; false when no program took it. A bare file
// name is looked up in the given folder (the program folder).
bool openDocument(const QString& pathOrAddress, const QString& folder);

} // namespace nuvar
