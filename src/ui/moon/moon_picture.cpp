#include "ui/moon/moon_picture.h"

#include <QPainter>
#include <QPainterPath>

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

    // At the quarters the terminator is a straight line; an ellipse thinner than a hair there
    // makes the path operations below lose the whole lit half.
    const double rx = r * std::abs(k);
    if (rx < 0.25)
        return half;
    QPainterPath terminator;
    terminator.addEllipse(QPointF(0, 0), rx, r);

    return k > 0 ? half.subtracted(terminator) : half.united(terminator);
}

} // namespace

QImage drawMoonPhase(int step, int size, const QColor& ground) {
    step = ((step % kMoonPhaseCount) + kMoonPhaseCount) % kMoonPhaseCount;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Margin and rim grow with the picture, so every size shows the same Moon.
    const double scale = size / 48.0;
    const double r = size / 2.0 - 2.0 * scale;
    painter.translate(size / 2.0, size / 2.0);
    painter.setPen(QPen(kRim, 1.5 * scale));
    painter.setBrush(kDarkSide);
    painter.drawEllipse(QPointF(0, 0), r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLitSide);
    painter.drawPath(litPart(static_cast<double>(step) / kMoonPhaseCount, r));
    return image;
}

} // namespace nuvar
