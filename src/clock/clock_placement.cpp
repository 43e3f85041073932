#include "clock/clock_placement.h"

#include <iterator>
#include <limits>

namespace nuvar {

namespace {

long long areaOf(const QRegion& region) {
    long long area = 0;
    for (const QRect& rect : region)
        area += static_cast<long long>(rect.width()) * rect.height();
    return area;
}

// Of the places on the screen clear of what the main window keeps clear, the one with the least of
// its outline under it; of equals, the one nearest the preferred place.
std::optional<QPoint> leastCovering(const MainWindowArea& main, const QSize& clock, const QRect& available,
                                    const QPoint& preferred) {
    // The best places lie against an edge: of the screen, of the window, or of what it keeps clear.
    const QRect kept = main.keepClear.boundingRect();
    const int lefts[] = {
        available.left(),       available.right() + 1 - clock.width(), main.frame.left() - clock.width(),
        main.frame.right() + 1, kept.left() - clock.width(),           kept.right() + 1};
    const int tops[] = {available.top(),
                        available.bottom() + 1 - clock.height(),
                        main.frame.top() - clock.height(),
                        main.frame.bottom() + 1,
                        kept.top() - clock.height(),
                        kept.bottom() + 1};
    std::optional<QPoint> best;
    long long bestCovered = std::numeric_limits<long long>::max();
    int bestDistance = std::numeric_limits<int>::max();
    for (const int left : lefts) {
        for (const int top : tops) {
            const QRect place(QPoint(left, top), clock);
            if (!available.contains(place) || main.keepClear.intersects(place))
                continue;
            const long long covered = areaOf(main.outline.intersected(place));
            const int distance = (place.topLeft() - preferred).manhattanLength();
            if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
                best = place.topLeft();
                bestCovered = covered;
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace

QPoint keptWhole(QRect frame, const QRect& available) {
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    if (frame.top() < available.top())
        frame.moveTop(available.top());
    return frame.topLeft();
}

std::optional<QPoint> clockBesideMainWindow(const MainWindowArea& main, const QSize& clock,
                                            const QRect& available) {
    const QRect& frame = main.frame;
    const int besideTop = frame.top() + frame.height() / 3;
    const int alongRight = frame.right() + 1 - clock.width();
    // Each side slides along the window's edge to stay on the screen; it fits when it then lies
    // whole on the screen, clear of the window.
    const QPoint sides[] = {
        {frame.right() + 1, besideTop},
        {frame.left() - clock.width(), besideTop},
        {alongRight, frame.top() - clock.height()},
        {alongRight, frame.bottom() + 1},
    };
    for (std::size_t i = 0; i < std::size(sides); ++i) {
        const bool slidesVertically = i < 2; // right and left; above and below slide sideways
        QRect place(sides[i], clock);
        const QPoint slid = keptWhole(place, available);
        place.moveTo(slidesVertically ? QPoint(place.left(), slid.y()) : QPoint(slid.x(), place.top()));
        if (available.contains(place) && !place.intersects(frame))
            return place.topLeft();
    }
    return leastCovering(main, clock, available, sides[0]);
}

std::optional<QPoint> clockPlace(const std::optional<QPoint>& stood, const MainWindowArea& main,
                                 const QSize& clock, const QRect& available) {
    if (stood) {
        const QRect kept(keptWhole(QRect(*stood, clock), available), clock);
        if (!main.keepClear.intersects(kept))
            return kept.topLeft();
    }
    return clockBesideMainWindow(main, clock, available);
}

} // namespace nuvar
