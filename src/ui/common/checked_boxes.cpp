/*
 * Keeps a list of text boxes, each with a rule and a refusal text, and checks them as they are
 * typed in and again before a window stores. add() records a box and connects its textChanged to
 * mark(), which recolours the box and swaps its tooltip only when its state flips. anyRefused()
 * and refuseFirst() walk the boxes in the order they were added and skip disabled ones.
 * refuseFirst() warns about the first refused box and gives it the focus. Range and time zone
 * boxes build their rules and refusals from the core's value ranges and readTimeZoneEntry.
 */
#include "ui/common/checked_boxes.h"

#include "ui/common/message_box.h"

#include "core/datetime.h"

#include <QDate>
#include <QLineEdit>

#include <array>
#include <string_view>

namespace nuvar {

namespace {

// The ranges' descriptions, in the order of kValueRanges, for the translations.
constexpr std::array<const char*, kValueRanges.size()> kRangeDescriptions{
    QT_TRANSLATE_NOOP("nuvar::CheckedBoxes", "a number of degrees from -90 to 90"),
    QT_TRANSLATE_NOOP("nuvar::CheckedBoxes", "a number of degrees from -180 to 180"),
    QT_TRANSLATE_NOOP("nuvar::CheckedBoxes",
                      "a number of hours from -12 to 14 or a time zone name such as Asia/Karachi"),
    QT_TRANSLATE_NOOP("nuvar::CheckedBoxes", "a number of metres from -500 to 9000"),
    QT_TRANSLATE_NOOP("nuvar::CheckedBoxes", "a whole number from 0 to 255"),
};

// Checked at compile time, so the translatable descriptions cannot drift from the core table's own
// text; a mismatch stops the build at the static_assert below.
constexpr bool describedAsInTheTable() {
    for (std::size_t i = 0; i < kValueRanges.size(); ++i) {
        if (std::string_view(kRangeDescriptions[i]) != kValueRanges[i].what)
            return false;
    }
    return true;
}
static_assert(describedAsInTheTable(), "the descriptions follow kValueRanges word for word");

} // namespace

QString translatedRefusal(const QString& caption, const ValueRange& range) {
    // The range's value is taken as its position in kValueRanges, the order the descriptions
    // follow.
    const auto index = static_cast<std::size_t>(range.value);
    //: %1 names a box ("Latitude"), %2 what it takes ("a number of degrees from -90 to 90")
    return CheckedBoxes::tr("%1 takes %2.").arg(caption, CheckedBoxes::tr(kRangeDescriptions[index]));
}

void CheckedBoxes::add(QLineEdit* box, std::function<bool(const QString&)> accepts, Text refusal) {
    m_boxes.push_back({box, std::move(accepts), std::move(refusal)});
    // The connection keeps an index rather than a pointer, because later push_backs may move the
    // vector's elements.
    const std::size_t index = m_boxes.size() - 1;
    connect(box, &QLineEdit::textChanged, this, [this, index] { mark(m_boxes[index]); });
}

void CheckedBoxes::add(QLineEdit* box, std::function<bool(const QString&)> accepts, const QString& refusal) {
    add(box, std::move(accepts), Text([refusal] { return refusal; }));
}

void CheckedBoxes::addRange(QLineEdit* box, Text caption, const ValueRange& range, bool emptyIsZero) {
    add(
        box,
        [range, emptyIsZero](const QString& text) {
            // emptyIsZero is passed on to numberInRange, which decides what an empty text reads
            // as.
            return numberInRange(range, text.toStdString(), emptyIsZero).has_value();
        },
        Text([caption, range] { return translatedRefusal(caption(), range); }));
}

void CheckedBoxes::addRange(QLineEdit* box, const QString& caption, const ValueRange& range,
                            bool emptyIsZero) {
    addRange(box, Text([caption] { return caption; }), range, emptyIsZero);
}

void CheckedBoxes::addTimeZone(QLineEdit* box, Text caption) {
    add(
        box, [](const QString& text) { return typedTimeZone(text).has_value(); },
        Text([caption] { return translatedRefusal(caption(), valueRange(RangedValue::TimeZone)); }));
}

void CheckedBoxes::addTimeZone(QLineEdit* box, const QString& caption) {
    addTimeZone(box, Text([caption] { return caption; }));
}

std::optional<TimeZoneEntry> typedTimeZone(const QString& text) {
    const QDate today = QDate::currentDate();
    // The date is taken afresh on each check, so a zone's offset is the one in force today.
    return readTimeZoneEntry(text.toStdString(), toDateValue(today.year(), today.month(), today.day()));
}

const CheckedBoxes::Box* CheckedBoxes::find(const QLineEdit* box) const {
    for (const Box& entry : m_boxes) {
        if (entry.box == box)
            return &entry;
    }
    return nullptr;
}

bool CheckedBoxes::accepts(const QLineEdit* box) const {
    const Box* entry = find(box);
    // A box that was never added counts as accepted, so callers may ask about any box.
    return !entry || entry->accepts(box->text());
}

bool CheckedBoxes::anyRefused() const {
    for (const Box& entry : m_boxes) {
        if (entry.box->isEnabled() && !entry.accepts(entry.box->text()))
            return true;
    }
    return false;
}

bool CheckedBoxes::refuseFirst(QWidget* parent, const std::function<void(QWidget* box)>& reveal) {
    for (const Box& entry : m_boxes) {
        // Disabled boxes are skipped, so a field the window has switched off never blocks storing.
        if (!entry.box->isEnabled() || entry.accepts(entry.box->text()))
            continue;
        if (reveal)
            reveal(entry.box);
        //: %1 says what the box takes ("Latitude takes a number of degrees from -90 to 90.")
        MessageBox::warning(parent, QStringLiteral("nuvar"),
                            tr("%1 Nothing was stored.").arg(entry.refusal()));
        entry.box->setFocus();
        entry.box->selectAll();
        return true;
    }
    return false;
}

void CheckedBoxes::mark(const Box& box) {
    const bool refused = !box.accepts(box.box->text());
    // The property holds the last state. Nothing is done unless that state flips, so a second
    // refusal does not save the refusal text as the earlier tooltip.
    if (refused == box.box->property("refused").toBool())
        return;
    box.box->setProperty("refused", refused);
    if (refused) {
        QPalette warning = box.box->palette();
        warning.setColor(QPalette::Base, QColor(255, 200, 200));
        warning.setColor(QPalette::Text, Qt::black);
        box.box->setPalette(warning);
        box.box->setProperty("toolTipBeforeRefusal", box.box->toolTip());
        box.box->setToolTip(box.refusal());
    } else {
        // Resetting to a default palette drops the warning colours, and the tooltip saved at the
        // refusal comes back.
        box.box->setPalette(QPalette());
        box.box->setToolTip(box.box->property("toolTipBeforeRefusal").toString());
    }
}

} // namespace nuvar
