/*
 * Converts design measurements in twips into pixels on a widget's screen, centres and places
 * windows, shrinks a label's font until its text fits, cuts a window to an ellipse with a bite,
 * and passes files and addresses to the desktop. The twips helpers form a chain: twipsToPixels on
 * a widget asks logicalDpiOf for its screen's DPI, and setTwipsGeometry converts all four edges
 * that way. fitWrappedText hands shrunkToFit a test built from the label's contents rectangle.
 */
#include "ui/common/window_helpers.h"

#include "settings/utility.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace nuvar {

// The result is rounded to the nearest pixel: 150 twips give 10 pixels at 96 DPI, and 12.5 at 120
// DPI, which rounds to 13.
int twipsToPixels(double twips, double logicalDpi) {
    return static_cast<int>(std::lround(twips * logicalDpi / kTwipsPerInch));
}

double logicalDpiOf(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, the design's 96 DPI is used, so 15 twips always make one pixel.
    return screen ? screen->logicalDotsPerInchX() : kDesignDpi;
}

int twipsToPixels(const QWidget* widget, double twips) {
    return twipsToPixels(twips, logicalDpiOf(widget));
}

void centreOnScreen(QWidget* window) {
    if (!window)
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // This is the whole screen, taskbars included, and the size used is the window's client size
    // without its frame.
    const QRect area = screen->geometry();
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + (area.height() - window->height()) / 2);
}

void setTwipsGeometry(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twipsToPixels(control, left), twipsToPixels(control, top),
                         twipsToPixels(control, width), twipsToPixels(control, height));
}

void placeWindow(QWidget* relativeTo, QWidget* window) {
    if (!window)
        return;
    const QScreen* screen = relativeTo ? relativeTo->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Without relativeTo, the available area stands in as the parent, so the window is placed
    // against the whole usable screen.
    const QRect parent = relativeTo ? relativeTo->frameGeometry() : available;
    window->move(Utility::PlaceWindow(parent, window->frameGeometry(), available).topLeft());
}

QFont designFont(const QStringList& families, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont shrunkToFit(const QFont& designed, const std::function<bool(const QFontMetrics&)>& fits) {
    QFont fitted = designed;
    // A 10-point font may go down to 9.75, 9.5 and so on, to 7.5 and no lower; if 7.5 still does
    // not fit, 7.5 is returned. A pixel-sized font has a pointSizeF of -1, so for it the loop
    // never runs.
    const double smallest = designed.pointSizeF() * 0.75;
    while (designed.pointSizeF() > 0 && !fits(QFontMetrics(fitted)) && fitted.pointSizeF() - 0.25 >= smallest)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    return fitted;
}

void fitWrappedText(QLabel* label, double designedPoints) {
    QFont designed = label->font();
    designed.setPointSizeF(designedPoints);
    const QRect room = label->contentsRect();
    // The text is laid out at the label's width with an all but unbounded height, and the result
    // is then checked against both the width and the height of the room.
    const QFont fitted = shrunkToFit(designed, [&](const QFontMetrics& metrics) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    });
    // The font is set only when it differs, so the same font is not assigned again.
    if (label->font() != fitted)
        label->setFont(fitted);
}

QStringList sansSerifFamilies() {
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
            QStringLiteral("DejaVu Sans")};
}

QStringList arialFamilies() {
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

QRegion ellipticOutline(int width, int height) {
    const QRegion whole(QRect(0, 0, width, height), QRegion::Ellipse);
    // The bite: the ellipse inscribed in the corners (0.55 W, 0.45 H) and (W, 0).
    const int left = static_cast<int>(std::lround(0.55 * width));
    const int bottom = static_cast<int>(std::lround(0.45 * height));
    const QRegion bite(QRect(left, 0, width - left, bottom), QRegion::Ellipse);
    return whole.subtracted(bite);
}

void hideFormWindow(QWidget* window) {
    if (!window)
        return;
    window->hide();
    // The owner is the parent's top-level window rather than the parent itself, so a window inside
    // a panel still hides its whole form.
    if (QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        owner->hide();
}

void showFormWindow(QWidget* window) {
    if (window)
        window->show();
}

void shapeWindow(QWidget* window) {
    if (!window || window->isMinimized())
        return;
    window->setMask(ellipticOutline(window->width(), window->height()));
    window->update();
}

void setWindowTransparency(QWidget* window, int opacity) {
    if (window)
        window->setWindowOpacity(std::clamp(opacity, 0, 255) / 255.0);
}

void setAlwaysOnTop(QWidget* window, bool on) {
    // When the flag already matches, nothing is touched, so the native window is not created again
    // for no change.
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const QRect geometry = window->geometry();
    const bool wasVisible = window->isVisible();
    // Changing a window flag re-creates the native window hidden; put it back where it was.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->setGeometry(geometry);
    if (wasVisible)
        window->show();
}

bool openDocument(const QString& pathOrAddress, const QString& folder) {
    const QUrl asAddress(pathOrAddress, QUrl::StrictMode);
    // A scheme of a single letter, such as a drive letter, is not taken as an address, so such
    // text is handled as a path.
    if (asAddress.isValid() && !asAddress.scheme().isEmpty() && asAddress.scheme().size() > 1)
        return QDesktopServices::openUrl(asAddress);
    QString path = pathOrAddress;
    // A relative path is joined to folder; an absolute one is used as given.
    if (QFileInfo(path).isRelative())
        path = QDir(folder).filePath(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace nuvar
