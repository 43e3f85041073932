/*
 * Checks a laid-out window's texts against the room they get. cutTexts measures each control's
 * text in its own font and compares it with the width its style gives it. cutByOutline tests
 * whether label texts and named controls lie inside the window's mask. overlappingTexts finds
 * caption rectangles that intersect. Each returns one string per finding and an empty list when
 * there are none. ReadingDirection sets the application's layout direction and installs a
 * mirroring event filter, and puts both back when it is destroyed.
 */
#include "support/cut_texts.h"

#include "ui/common/right_to_left.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>

namespace nuvar::test {

namespace {
// The room QLineEdit keeps on either side of its text, inside the contents rectangle.
constexpr int kLineEditHorizontalMargin = 2;
} // namespace

QStringList cutTexts(QWidget* window) {
    QStringList cut;
    // One finding per control and text, as "objectName \"text\"".
    const auto note = [&](const QWidget* control, const QString& text) {
        cut << QStringLiteral("%1 \"%2\"").arg(control->objectName(), text);
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // A caption with a buddy shows its mnemonic's "&" as an underline.
        const QString text = label->buddy() ? QString(label->text()).remove(QLatin1Char('&')) : label->text();
        if (text.isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // Measured at the room's width with a 10000-pixel height limit, so the height shows
            // how many wrapped lines are needed. The text is cut if it is taller than the room, or
            // wider when one word does not fit on a line.
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
            if (needed.width() > room.width() || needed.height() > room.height())
                note(label, text);
        } else if (metrics.horizontalAdvance(text) > room.width()) {
            note(label, text);
        }
    }
    // A check box's or option's size hint is its indicator, the spacing and its caption.
    for (QAbstractButton* box : window->findChildren<QAbstractButton*>()) {
        // The hint covers indicator, spacing and caption, so a hint wider than the box means the
        // caption is cut.
        if ((qobject_cast<QCheckBox*>(box) || qobject_cast<QRadioButton*>(box)) &&
            box->sizeHint().width() > box->width())
            note(box, box->text());
        if (qobject_cast<QPushButton*>(box) && !box->text().isEmpty()) {
            // A push button needs its caption without the "&", plus the style's button margin on
            // both sides.
            const int margin = box->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, box);
            if (box->fontMetrics().horizontalAdvance(QString(box->text()).remove(QLatin1Char('&'))) +
                    2 * margin >
                box->width())
                note(box, box->text());
        }
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (QFontMetrics(frame->font()).horizontalAdvance(frame->title()) > frame->width() - 16)
            note(frame, frame->title());
    }
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        // The room is the style's edit field, not the whole box. Every item is checked, not just
        // the current one, because any of them can be chosen.
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) {
            // An item with an icon also needs the icon's width plus 4 pixels.
            const int icon = list->itemIcon(i).isNull() ? 0 : list->iconSize().width() + 4;
            if (list->fontMetrics().horizontalAdvance(list->itemText(i)) + icon > field.width())
                note(list, list->itemText(i));
        }
    }
    for (const QTabBar* bar : window->findChildren<QTabBar*>()) {
        for (int i = 0; i < bar->count(); ++i) {
            // Each tab's caption is compared with its own rectangle.
            if (bar->fontMetrics().horizontalAdvance(bar->tabText(i)) > bar->tabRect(i).width())
                note(bar, bar->tabText(i));
        }
    }
    // A number in a box is cut when it is wider than the line the box draws it on (a name may
    // scroll: its box has the design's width, whatever the name's length).
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        bool isNumber = false;
        box->text().toDouble(&isNumber);
        // Only text that reads as a number is checked. A combo box's own line edit is skipped,
        // because its items were measured above.
        if (!isNumber || qobject_cast<const QComboBox*>(box->parentWidget()))
            continue;
        QStyleOptionFrame option;
        option.initFrom(box);
        // The frame width is set up so that SE_LineEditContents leaves out the frame.
        option.lineWidth =
            box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const QMargins margins = box->textMargins();
        // For example, contents 100 wide with text margins of 3 and 3 give a line of 100 - 6 - 4 =
        // 90 pixels.
        const int line = contents.width() - margins.left() - margins.right() - 2 * kLineEditHorizontalMargin;
        if (box->fontMetrics().horizontalAdvance(box->text()) > line)
            note(box, box->text());
    }
    return cut;
}

QStringList cutByOutline(QWidget* window, QWidget* area, const QStringList& wholeControls) {
    QStringList cut;
    // A window without a mask is outlined by its whole rectangle.
    const QRegion outline = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();
    const auto inside = [&](const QWidget* control, const QRect& rect) {
        const QRect inWindow(control->mapTo(window, rect.topLeft()), rect.size());
        // The rectangle is moved into window coordinates and counts as inside only when no part of
        // it is left outside the outline.
        return QRegion(inWindow).subtracted(outline).isEmpty();
    };
    for (const QLabel* label : area->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        // The text's bounding box is placed by its alignment within the contents rectangle. A
        // label can therefore reach past the mask while its text stays inside.
        const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        if (!inside(label, text))
            cut << QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text());
    }
    for (const QString& name : wholeControls) {
        // A named control that is missing or hidden is skipped without a finding.
        const QWidget* control = area->findChild<QWidget*>(name);
        if (control && control->isVisibleTo(window) && !inside(control, control->rect()))
            cut << QStringLiteral("%1 (whole)").arg(name);
    }
    return cut;
}

QStringList overlappingTexts(QWidget* window) {
    struct Caption {
        const QWidget* control;
        QString text;
        QRect box; // in the window
    };
    QList<Caption> captions;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window))
            continue;
        QRect box;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            // A caption with a buddy shows its mnemonic's "&" as an underline.
            text = label->buddy() ? QString(label->text()).remove(QLatin1Char('&')) : label->text();
            if (text.isEmpty())
                continue;
            // Where QLabel draws it: its alignment, mirrored for a text that reads right to left.
            const Qt::LayoutDirection reads = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            const int flags = int(QStyle::visualAlignment(reads, label->alignment())) |
                              (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            box = label->fontMetrics().boundingRect(label->contentsRect(), flags, text);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
            if (text.isEmpty())
                continue;
            // A button counts as its whole rectangle, whatever its caption's width.
            box = button->rect();
        } else {
            continue;
        }
        captions.append({control, text, QRect(control->mapTo(window, box.topLeft()), box.size())});
    }
    QStringList overlapping;
    // Each pair is tested once, in the order findChildren gave, so a pair is listed as "a / b" and
    // never also as "b / a".
    for (qsizetype i = 0; i < captions.size(); ++i) {
        for (qsizetype j = i + 1; j < captions.size(); ++j) {
            const Caption& a = captions[i];
            const Caption& b = captions[j];
            if (a.box.intersects(b.box))
                overlapping << QStringLiteral("%1 \"%2\" / %3 \"%4\"")
                                   .arg(a.control->objectName(), a.text, b.control->objectName(), b.text);
        }
    }
    return overlapping;
}

// For a QTest data function. Each row supplies one direction to the test.
void addReadingDirectionRows() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// The old direction is saved before the change, and the filter is installed before the new
// direction is set.
ReadingDirection::ReadingDirection(Qt::LayoutDirection direction)
    : m_previous(QApplication::layoutDirection()), m_mirror(new HandPlacedMirror(qApp)) {
    qApp->installEventFilter(m_mirror);
    QApplication::setLayoutDirection(direction);
}

// The direction is restored before the filter is deleted. Deleting the filter also takes it off
// qApp's children.
ReadingDirection::~ReadingDirection() {
    QApplication::setLayoutDirection(m_previous);
    delete m_mirror;
}

} // namespace nuvar::test
