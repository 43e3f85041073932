#include "ui/common/checked_boxes.h"

#include "ui/common/message_box.h"

#include "core/datetime.h"

#include <QDate>
#include <QLineEdit>

namespace nuvar {

void CheckedBoxes::add(QLineEdit* box, std::function<bool(const QString&)> accepts, QString refusal) {
    m_boxes.push_back({box, std::move(accepts), std::move(refusal)});
    const std::size_t index = m_boxes.size() - 1;
    connect(box, &QLineEdit::textChanged, this, [this, index] { mark(m_boxes[index]); });
}

void CheckedBoxes::addRange(QLineEdit* box, const QString& caption, const ValueRange& range,
                            bool emptyIsZero) {
    add(
        box,
        [range, emptyIsZero](const QString& text) {
            return numberInRange(range, text.toStdString(), emptyIsZero).has_value();
        },
        QString::fromStdString(refusalText(caption.toStdString(), range)));
}

void CheckedBoxes::addTimeZone(QLineEdit* box, const QString& caption) {
    add(
        box, [](const QString& text) { return typedTimeZone(text).has_value(); },
        QString::fromStdString(refusalText(caption.toStdString(), valueRange(RangedValue::TimeZone))));
}

std::optional<TimeZoneEntry> typedTimeZone(const QString& text) {
    const QDate today = QDate::currentDate();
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
        if (!entry.box->isEnabled() || entry.accepts(entry.box->text()))
            continue;
        if (reveal)
            reveal(entry.box);
        MessageBox::warning(parent, QStringLiteral("nuvar"),
                            entry.refusal + QStringLiteral(" Nothing was stored."));
        entry.box->setFocus();
        entry.box->selectAll();
        return true;
    }
    return false;
}

void CheckedBoxes::mark(const Box& box) {
    const bool refused = !box.accepts(box.box->text());
    if (refused == box.box->property("refused").toBool())
        return;
    box.box->setProperty("refused", refused);
    if (refused) {
        QPalette warning = box.box->palette();
        warning.setColor(QPalette::Base, QColor(255, 200, 200));
        warning.setColor(QPalette::Text, Qt::black);
        box.box->setPalette(warning);
        box.box->setProperty("toolTipBeforeRefusal", box.box->toolTip());
        box.box->setToolTip(box.refusal);
    } else {
        box.box->setPalette(QPalette());
        box.box->setToolTip(box.box->property("toolTipBeforeRefusal").toString());
    }
}

} // namespace nuvar
