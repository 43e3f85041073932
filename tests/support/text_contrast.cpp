/*
 * Measures how well each enabled, shown text of a window stands out from what is painted behind
 * it, working on a screenshot of the window. textBoxes walks the window and its descendants and
 * asks each widget's style or font metrics where its letters are painted. measureTexts maps each
 * of those boxes into the screenshot, takes the most common colour inside as the ground and the
 * colour that contrasts most with it as the letters. poorlyContrasted lists those below a
 * threshold, and darkDesktopPalette with ApplicationPalette let a test run the same measure under
 * a dark theme.
 */
#include "support/text_contrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>
#include <vector>

namespace nuvar::test {

namespace {

// A text as a widget paints it: the box around its letters, in the widget's coordinates.
struct TextBox {
    const QWidget* widget;
    QString text;
    // In the painting widget's own coordinates; measureTexts maps it into the grabbed window's.
    QRect box;
};

// Relative luminance of an sRGB colour: each channel is made linear, then the three are weighted,
// so white gives 1.0 and black 0.0. For example, a channel of 255 becomes v = 1 and ((1 + 0.055) /
// 1.055)^2.4 = 1.
double luminance(const QColor& colour) {
    const auto linear = [](int value) {
        const double v = value / 255.0;
        // Dark values lie on the straight part of the curve; values above the threshold follow the
        // power law.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// The letters of a text set in a room with the given alignment.
QRect lettersIn(const QWidget* widget, const QRect& room, int flags, const QString& text) {
    // The box the font metrics give may run past the room when the text does not fit; intersecting
    // it with the room keeps only the part that is actually painted.
    return widget->fontMetrics().boundingRect(room, flags, text).intersected(room);
}

// TextShowMnemonic keeps a "&" marker from being measured as a letter, just as the widget does not
// paint it.
constexpr int kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
constexpr int kCentred = Qt::AlignCenter | Qt::TextShowMnemonic;

void addLabel(std::vector<TextBox>& boxes, const QLabel* label) {
    if (label->text().isEmpty())
        return;
    const int margin = label->margin();
    // The label's margin is taken off all four sides of its contents rectangle.
    const QRect room = label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    // Font metrics cannot lay out markup, so a rich-text label is measured over its whole room
    // instead of its letters.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0) |
                      (label->buddy() ? int(Qt::TextShowMnemonic) : 0);
    boxes.push_back({label, label->text(), rich ? room : lettersIn(label, room, flags, label->text())});
}

void addButton(std::vector<TextBox>& boxes, const QAbstractButton* button) {
    if (button->text().isEmpty())
        return;
    // The option is filled as the button's own painting fills it, so the style returns the same
    // contents rectangle that the button paints into.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle* style = button->style();
    if (qobject_cast<const QCheckBox*>(button)) {
        const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        boxes.push_back({button, button->text(), lettersIn(button, room, kLeftMiddle, button->text())});
    } else if (qobject_cast<const QRadioButton*>(button)) {
        const QRect room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        boxes.push_back({button, button->text(), lettersIn(button, room, kLeftMiddle, button->text())});
    } else if (qobject_cast<const QPushButton*>(button)) {
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        boxes.push_back({button, button->text(), lettersIn(button, room, kCentred, button->text())});
    } else if (const auto* tool = qobject_cast<const QToolButton*>(button);
               tool && tool->toolButtonStyle() != Qt::ToolButtonIconOnly) {
        boxes.push_back(
            {button, button->text(), lettersIn(button, button->rect(), kCentred, button->text())});
    }
}

void addGroupTitle(std::vector<TextBox>& boxes, const QGroupBox* group) {
    if (group->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    // The check box sub-control is included only for checkable groups, because its presence moves
    // where the style places the title.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label =
        group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    boxes.push_back({group, group->title(), label});
}

void addTabs(std::vector<TextBox>& boxes, const QTabBar* bar) {
    for (int i = 0; i < bar->count(); ++i) {
        // Disabled, hidden and blank tabs are skipped, matching the rule for other greyed or
        // hidden texts.
        if (bar->isTabEnabled(i) && bar->isTabVisible(i) && !bar->tabText(i).isEmpty())
            boxes.push_back(
                {bar, bar->tabText(i), lettersIn(bar, bar->tabRect(i), kCentred, bar->tabText(i))});
    }
}

// Menu bar items are measured on their letters centred in the item; menu items, passed with
// lettersOnly false, are measured over their whole item rectangle.
template <class Bar> void addItems(std::vector<TextBox>& boxes, const Bar* bar, bool lettersOnly) {
    for (QAction* action : bar->actions()) {
        if (!action->isVisible() || !action->isEnabled() || action->isSeparator() || action->text().isEmpty())
            continue;
        const QRect item = bar->actionGeometry(action);
        boxes.push_back(
            {bar, action->text(), lettersOnly ? lettersIn(bar, item, kCentred, action->text()) : item});
    }
}

void addLine(std::vector<TextBox>& boxes, const QLineEdit* line) {
    // In any echo mode other than Normal, the painted characters are not the text itself, so such
    // a line edit is skipped.
    if (line->text().isEmpty() || line->echoMode() != QLineEdit::Normal)
        return;
    QStyleOptionFrame option;
    option.initFrom(line);
    option.lineWidth =
        line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
    const QRect room = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
    // The contents room is narrowed by 2 pixels on each side, and the text is laid out with the
    // line edit's own alignment.
    boxes.push_back({line, line->text(),
                     lettersIn(line, room.adjusted(2, 0, -2, 0), int(line->alignment()), line->text())});
}

void addList(std::vector<TextBox>& boxes, const QComboBox* list) {
    if (list->isEditable() || list->currentText().isEmpty())
        return; // an editable list's text is its line edit's
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.currentText = list->currentText();
    const QRect room =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    boxes.push_back({list, list->currentText(), lettersIn(list, room, kLeftMiddle, list->currentText())});
}

std::vector<TextBox> textBoxes(QWidget* window) {
    std::vector<TextBox> boxes;
    // findChildren returns all descendants, not only direct children. The window is put first so
    // that a window which is itself a label, menu or similar is measured as well.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (const QWidget* widget : widgets) {
        // Other windows (menus, dialogs) are measured on their own; greyed texts are meant faint.
        if (widget != window && (widget->isWindow() || !widget->isVisibleTo(window)))
            continue;
        if (!widget->isEnabled())
            continue;
        // Each widget feeds at most one adder: the first cast that matches decides which.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            addLabel(boxes, label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            addButton(boxes, button);
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            addGroupTitle(boxes, group);
        else if (const auto* bar = qobject_cast<const QTabBar*>(widget))
            addTabs(boxes, bar);
        else if (const auto* menuBar = qobject_cast<const QMenuBar*>(widget))
            addItems(boxes, menuBar, true);
        else if (const auto* menu = qobject_cast<const QMenu*>(widget))
            addItems(boxes, menu, false);
        else if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            addLine(boxes, line);
        else if (const auto* list = qobject_cast<const QComboBox*>(widget))
            addList(boxes, list);
    }
    return boxes;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Worked example: white on black gives (1.0 + 0.05) / (0.0 + 0.05) = 21, and two equal colours
    // give 1. The order of the two arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QList<MeasuredText> measureTexts(QWidget* widget) {
    // The image is converted to RGB32 so that every pixel reads back as an opaque QRgb, and equal
    // colours count as one key.
    const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // On a high-density screen the grab has more pixels than the widget has logical units. For
    // example, a box at (10, 5) of 40×12 with a ratio of 2 covers pixels from (20, 10), 80×24.
    const qreal scale = shot.devicePixelRatio();
    QList<MeasuredText> measured;
    for (const TextBox& text : textBoxes(widget)) {
        const QPointF topLeft(text.widget->mapTo(widget, text.box.topLeft()));
        const QRect pixels =
            QRectF(topLeft * scale, QSizeF(text.box.size()) * scale).toAlignedRect() & shot.rect();
        if (pixels.isEmpty())
            continue;
        QHash<QRgb, int> counts;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                ++counts[shot.pixel(x, y)];
        // The ground is the most frequent colour. On a tie, the colour the hash happens to visit
        // first wins, and that order is unspecified. counts is never empty here, because pixels is
        // not empty.
        QRgb ground = counts.constBegin().key();
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
            if (it.value() > counts.value(ground))
                ground = it.key();
        // The letters start as the ground with a ratio of 1, so a box painted in one colour only
        // reports 1.0.
        MeasuredText result{text.widget->objectName(), text.text, QColor(ground), QColor(ground), 1.0};
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
            const double ratio = contrastRatio(QColor(it.key()), result.ground);
            // The comparison is strict, so among colours with equal contrast the first one visited
            // is kept.
            if (ratio > result.ratio) {
                result.ratio = ratio;
                result.letters = QColor(it.key());
            }
        }
        measured << result;
    }
    return measured;
}

QStringList poorlyContrasted(QWidget* widget, double minimumRatio) {
    QStringList poor;
    for (const MeasuredText& text : measureTexts(widget)) {
        // A text exactly at the minimum passes; only ratios below it are listed.
        if (text.ratio < minimumRatio)
            poor << QStringLiteral("%1 \"%2\" (%3: text %4 on %5)")
                        .arg(text.control, text.text, QString::number(text.ratio, 'f', 2),
                             text.letters.name(), text.ground.name());
    }
    return poor;
}

QPalette darkDesktopPalette() {
    const QColor ground(53, 53, 53);
    // QPalette(button, window) sets both the button and the window colour to the dark grey, and
    // derives the other roles from them before the lines below override them.
    QPalette palette(ground, ground);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(42, 42, 42));
    palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::BrightText, QColor(255, 80, 80));
    palette.setColor(QPalette::ToolTipBase, QColor(66, 66, 66));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Disabled texts get a middle grey on all three text roles, so greyed controls look faint, as
    // on a real dark theme.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return palette;
}

// The current application palette is saved before it is replaced, and the destructor puts it back.
ApplicationPalette::ApplicationPalette(const QPalette& palette) : m_before(QApplication::palette()) {
    QApplication::setPalette(palette);
}

ApplicationPalette::~ApplicationPalette() {
    QApplication::setPalette(m_before);
}

} // namespace nuvar::test
