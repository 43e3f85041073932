#pragma once

// Small widgets of the main window: the compass picture, the Qibla line drawn over it (kept in
// twips like the rest of the design) and the clickable status-bar panel.

#include <QLabel>
#include <QLineF>
#include <QWidget>

#include <functional>
#include <utility>

class QSvgRenderer;

namespace nuvar {

// Draws an SVG picture stretched over the widget.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* m_renderer;
};

// A straight line between two points given in twips of its parent; it covers the parent and
// lets the mouse through.
class LineShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double x1 READ x1)
    Q_PROPERTY(double y1 READ y1)
    Q_PROPERTY(double x2 READ x2)
    Q_PROPERTY(double y2 READ y2)
    Q_PROPERTY(int lineWidth READ lineWidth)
public:
    LineShape(const QColor& color, int widthPixels, QWidget* parent);

    void setEnds(const QLineF& twips);
    void setLineWidth(int pixels);
    double x1() const { return m_twips.x1(); }
    double y1() const { return m_twips.y1(); }
    double x2() const { return m_twips.x2(); }
    double y2() const { return m_twips.y2(); }
    int lineWidth() const { return m_widthPixels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    int m_widthPixels;
    QLineF m_twips;
};

// Empty room of a set width, for a place that takes its room from the size hint (a menu bar's
// corner).
class Room : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setRoomWidth(int pixels);
    QSize sizeHint() const override { return QSize(m_width, 1); }

private:
    int m_width = 0;
};

// A status-bar panel: a label that reports a click. Its text may be kept inside the shape of its
// window (the window's mask): it is then drawn in the part of the panel that the shape leaves on
// the rows it is written on, set smaller from the status bar's font down to three quarters of it,
// and if it is still too long, cut with "…". text() stays the whole text, as do the tooltip and
// the accessible description that setNotice gives it.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // A text shown whole in its tooltip and accessible description, and fitted.
    void setNotice(const QString& text);
    void keepInsideWindowShape();
    // Worked out again for the text, the panel's place and the window's shape as they are now.
    void fitText();
    // What the panel draws of its text.
    QString shownText() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // From the panel's left edge, the part of it inside the window's shape on the rows that its
    // text takes in a font, two pixels clear of the shape's edge.
    std::pair<int, int> roomInShape(const QFontMetrics& metrics) const;

    bool m_insideShape = false;
};

// Qt's XEmbed tray icon reports a right press but drops a right double click (its second press
// arrives as a double-click event that the icon ignores). Installed on the application, this
// reads that event and calls back as for a second right press.
class TrayRightDoubleClick : public QObject {
    Q_OBJECT
public:
    TrayRightDoubleClick(std::function<void()> onSecondPress, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onSecondPress;
};

} // namespace nuvar
