#include "ui/common/degrees_minutes_edit.h"

#include "astro/degrees.h"
#include "core/numbers.h"
#include "ui/common/window_helpers.h"
#include "ui/common/window_texts.h"

#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace nuvar {

namespace {

Fixed4 boxNumber(const QLineEdit* box) {
    return Fixed4::fromDouble(leadingNumber(box->text().toStdString()));
}

} // namespace

DegreesMinutesEdit::DegreesMinutesEdit(const QString& caption, const QString& degreesName,
                                       const QString& minutesName, const QString& decimalName,
                                       QWidget* parent)
    : QGroupBox(caption, parent), m_degreesLabel(new QLabel(this)), m_minutesLabel(new QLabel(this)),
      m_degrees(new QLineEdit(this)), m_minutes(new QLineEdit(this)), m_decimal(new QLineEdit(this)) {
    m_degrees->setObjectName(degreesName);
    m_minutes->setObjectName(minutesName);
    m_decimal->setObjectName(decimalName);
    (new WindowTexts(this))->add([this] {
        m_degreesLabel->setText(tr("Degrees"));
        m_minutesLabel->setText(tr("Minutes"));
    });
    // The captions fit their design widths in a plain face, whatever the window's font.
    for (QLabel* label : {m_degreesLabel, m_minutesLabel}) {
        QFont plain = label->font();
        plain.setBold(false);
        label->setFont(plain);
    }

    // Places within the frame, in twips: left, top, width, height. The minutes box gets the room
    // of its longest value ("59.999", which the design's box cut to "9.99"), taken from the
    // captions' spare room, so the boxes end about where the design's did.
    const auto place = setTwipsGeometry;
    place(m_degreesLabel, 120, 240, 780, 288);
    place(m_degrees, 900, 240, 492, 288);
    place(m_minutesLabel, 1500, 240, 780, 288);
    place(m_minutes, 2280, 240, kMinutesBoxWidth, 288);
    place(m_decimal, 2280 + kMinutesBoxWidth + 108, 240, 972, 288);

    connect(m_degrees, &QLineEdit::textChanged, this, &DegreesMinutesEdit::joinIntoDecimal);
    connect(m_minutes, &QLineEdit::textChanged, this, &DegreesMinutesEdit::joinIntoDecimal);
    connect(m_decimal, &QLineEdit::textChanged, this, &DegreesMinutesEdit::readDecimal);
}

void DegreesMinutesEdit::showCoordinate(double coordinate, FillOrder order) {
    const DegreesMinutes split = splitDegrees(Fixed4::fromDouble(coordinate));
    const QString degrees = QString::fromStdString(split.degrees.toString());
    const QString minutes = QString::fromStdString(split.minutes.toString());
    m_coordinate = coordinate;
    if (order == FillOrder::DegreesFirst) {
        m_degrees->setText(degrees);
        m_minutes->setText(minutes);
        m_decimal->setText(QString::fromStdString(formatGeneral(m_coordinate)));
    } else {
        m_decimal->setText(QString::fromStdString(formatGeneral(coordinate)));
        m_minutes->setText(minutes);
        m_degrees->setText(degrees);
    }
}

// A text that does not make a coordinate ends the handling without a message; the boxes keep
// their texts.
void DegreesMinutesEdit::joinIntoDecimal() {
    try {
        const Fixed4 joined = joinDegrees({boxNumber(m_degrees), boxNumber(m_minutes)});
        m_decimal->setText(QString::fromStdString(joined.toString()));
    } catch (const std::exception&) {
    }
}

void DegreesMinutesEdit::readDecimal() {
    try {
        m_coordinate = leadingNumber(m_decimal->text().toStdString());
        emit coordinateChanged(m_coordinate);
    } catch (const std::exception&) {
    }
}

} // namespace nuvar
