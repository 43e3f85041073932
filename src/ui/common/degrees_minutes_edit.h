#pragma once

// A coordinate typed as degrees and minutes or as a decimal number: a frame with a "Degrees"
// box, a "Minutes" box and the decimal box. Typing in either of the first two joins them into
// the decimal box; a change of the decimal box gives the new coordinate. The decimal box never
// writes back into the other two. Below one degree the minutes carry the sign (-0.5 is 0 degrees
// and -30 minutes), so a coordinate keeps its sign through a split and a join.
//
// As with any text box, setting a box's text from the program runs the same handling as typing
// it, so the order in which a window fills the three boxes matters.

#include <QGroupBox>

class QLabel;
class QLineEdit;

namespace nuvar {

// The minutes box's width and the least width of a frame that shows the three boxes whole, in
// twips; what a window puts to the right of the boxes starts at kDegreesMinutesBoxesEnd.
inline constexpr int kMinutesBoxWidth = 720;
inline constexpr int kDegreesMinutesBoxesEnd = 2280 + kMinutesBoxWidth + 108 + 972;
inline constexpr int kDegreesMinutesFrameWidth = kDegreesMinutesBoxesEnd + 120;

class DegreesMinutesEdit : public QGroupBox {
    Q_OBJECT

public:
    // The boxes are named after their controls: degreesName, minutesName and decimalName.
    DegreesMinutesEdit(const QString& caption, const QString& degreesName, const QString& minutesName,
                       const QString& decimalName, QWidget* parent = nullptr);

    QLineEdit* degreesBox() const { return m_degrees; }
    QLineEdit* minutesBox() const { return m_minutes; }
    QLineEdit* decimalBox() const { return m_decimal; }

    // The two orders in which a window fills the boxes when it opens. Degrees, minutes, then the
    // decimal box with the coordinate as the join left it; or the decimal box with the coordinate
    // as given, then minutes, then degrees. Either way the coordinate ends as the join of its
    // split (rounded to 4 decimals).
    enum class FillOrder { DegreesFirst, DecimalFirst };
    // Fills the three boxes with a coordinate, split after rounding it to 4 decimals.
    void showCoordinate(double coordinate, FillOrder order);
    // The coordinate the decimal box last gave.
    double coordinate() const { return m_coordinate; }

signals:
    // The decimal box changed and reads as this number. A text too large to be a coordinate
    // gives no signal.
    void coordinateChanged(double coordinate);

private:
    void joinIntoDecimal();
    void readDecimal();

    QLabel* m_degreesLabel;
    QLabel* m_minutesLabel;
    QLineEdit* m_degrees;
    QLineEdit* m_minutes;
    QLineEdit* m_decimal;
    double m_coordinate = 0.0;
};

} // namespace nuvar
