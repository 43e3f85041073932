#include "ui/main_window/moon_icons.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace nuvar {

namespace {

const QColor kDarkSide(40, 44, 64);
const QColor kLitSide(250, 244, 205);
const QColor kRim(120, 120, 140);

// The lit part of a disc of radius r around the origin at a phase of 0 (new) to 1 (new again).
QPainterPath litPart(double phase, double r) {
    // The terminator is half an ellipse whose horizontal radius shrinks to 0 at the quarters.
    const double k = std::cos(2.0 * std::numbers::pi * phase); // 1 new, 0 quarter, -1 full
    const bool waxing = phase < 0.5;

    QPainterPath half; // the half of the disc that faces the Sun
    half.moveTo(0, -r);
    half.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 90, waxing ? -180 : 180);
    half.closeSubpath();

    QPainterPath terminator;
    const double rx = r * std::abs(k);
    terminator.addEllipse(QPointF(0, 0), rx, r);

    return k > 0 ? half.subtracted(terminator) : half.united(terminator);
}

} // namespace

QImage drawMoonFrame(int frame) {
    frame = ((frame % kMoonFrameCount) + kMoonFrameCount) % kMoonFrameCount;
    QImage image(kMoonIconSize, kMoonIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = kMoonIconSize / 2.0 - 2.0;
    painter.translate(kMoonIconSize / 2.0, kMoonIconSize / 2.0);
    painter.setPen(QPen(kRim, 1.5));
    painter.setBrush(kDarkSide);
    painter.drawEllipse(QPointF(0, 0), r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLitSide);
    painter.drawPath(litPart(static_cast<double>(frame) / kMoonFrameCount, r));
    return image;
}

const QIcon& moonIcon(int frame) {
    static std::array<QIcon, kMoonFrameCount> icons;
    const int index = ((frame % kMoonFrameCount) + kMoonFrameCount) % kMoonFrameCount;
    if (icons[index].isNull())
        icons[index] = QIcon(QPixmap::fromImage(drawMoonFrame(index)));
    return icons[index];
}

} // namespace nuvar
