#pragma once

// Text boxes whose text must make a value the program can store: a number within its range
// (see core/value_ranges.h) or whatever else a box's own rule accepts. A box is checked as it is
// typed in, and shows a refused text in the error colour with what it takes in its tooltip; a
// window checks all its boxes again before it stores anything, and the first refused one is
// named in one message and gets the focus.

#include "astro/zone_offset.h"
#include "core/value_ranges.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

namespace nuvar {

class CheckedBoxes : public QObject {
    Q_OBJECT
public:
    explicit CheckedBoxes(QObject* parent = nullptr) : QObject(parent) {}

    // A text made each time it is shown, so it is in the program's language at that moment.
    using Text = std::function<QString()>;

    // A box checked by its own rule; refusal is the whole message for a refused text.
    void add(QLineEdit* box, std::function<bool(const QString&)> accepts, Text refusal);
    void add(QLineEdit* box, std::function<bool(const QString&)> accepts, const QString& refusal);
    // A box that takes a number of the range; caption names the field in the message.
    void addRange(QLineEdit* box, Text caption, const ValueRange& range, bool emptyIsZero = false);
    void addRange(QLineEdit* box, const QString& caption, const ValueRange& range, bool emptyIsZero = false);

    // A time zone box (see typedTimeZone).
    void addTimeZone(QLineEdit* box, Text caption);
    void addTimeZone(QLineEdit* box, const QString& caption);

    // Whether the box's present text is accepted (a box not added always is).
    bool accepts(const QLineEdit* box) const;
    // Whether an enabled box holds a refused text.
    bool anyRefused() const;
    // The first enabled box with a refused text: reveal() brings it into sight (a window's tab),
    // its message is shown over parent, and it gets the focus with its text selected. False when
    // every box is accepted.
    bool refuseFirst(QWidget* parent, const std::function<void(QWidget* box)>& reveal = {});

private:
    struct Box {
        QLineEdit* box;
        std::function<bool(const QString&)> accepts;
        Text refusal;
    };
    const Box* find(const QLineEdit* box) const;
    void mark(const Box& box);

    std::vector<Box> m_boxes;
};

// "Latitude takes a number of degrees from -90 to 90." in the program's language, for a field
// shown as caption.
QString translatedRefusal(const QString& caption, const ValueRange& range);

// A time zone as typed in a box (see readTimeZoneEntry), a zone's offset taken on today's date.
std::optional<TimeZoneEntry> typedTimeZone(const QString& text);

} // namespace nuvar
