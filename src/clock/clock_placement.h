#pragma once

// Where the star clock stands beside the main window, as numbers in screen pixels: apart from the
// windows, so that every screen and window size can be tried in a table.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <optional>

namespace nuvar {

// The main window as the clock must respect it.
struct MainWindowArea {
    QRect frame;
    // The part of the frame the window shows (its outline); the frame itself when it is not cut.
    QRegion outline;
    // What the clock never covers, as far as the outline shows it: the caption band with the
    // menus, whose clicks would go to the clock, and the readings (the location, the time table
    // and the countdown).
    QRegion keepClear;
};

// The dynamic property by which the main window marks the controls the clock keeps clear of.
inline constexpr char kKeptClearOfClock[] = "keptClearOfClock";

// A frame moved to lie whole on the available area (its top-left corner on it when it is larger).
QPoint keptWhole(QRect frame, const QRect& available);

// The clock's own place beside the main window, the first of these that lies whole on the
// screen: on the window's right a third of the way down, on its left (both sliding up or down to
// stay on the screen), above it, below it (both ending at its right edge). Where none fits, the
// place on the screen that covers the least of what the window shows without touching what it
// keeps clear, the nearer to the right-hand place the better. Empty when no place keeps it clear.
std::optional<QPoint> clockBesideMainWindow(const MainWindowArea& main, const QSize& clock,
                                            const QRect& available);

// Where the clock goes when it is shown: where it stood (kept whole on the screen) while that
// keeps the main window's band and readings clear, else its own place beside the main window.
std::optional<QPoint> clockPlace(const std::optional<QPoint>& stood, const MainWindowArea& main,
                                 const QSize& clock, const QRect& available);

} // namespace nuvar
