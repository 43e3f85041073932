#pragma once

// The star clock: a small frameless window cut to a five-pointed star in bright green, with a
// round clock face in its middle on which the hour, minute and second hands are drawn once a
// second. A click shows the next face of the clock folder, a double click makes the window jump
// to a random place on the screen, and a drag moves it. The main window shows, hides and
// minimises it together with itself (see StarClockLink).

#include "astro/records.h"
#include "clock/clock_placement.h"
#include "clock/picture_lister.h"
#include "core/clock.h"
#include "core/failure.h"

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <random>

namespace nuvar {

// The face picture box: holds the face picture with the hands drawn on it, sized to the picture.
// Its coordinates run from -100 to 100 across and down whatever its size, (0, 0) at its centre.
class FacePicture : public QWidget {
    Q_OBJECT
public:
    explicit FacePicture(QWidget* parent);

    // Shows a new picture, wiping what was drawn before; the box takes the picture's size. On a
    // screen of more than one pixel per point the canvas holds the picture scaled up to the
    // screen's pixels, so that the hands are drawn as finely as the screen shows them.
    void setPicture(const QImage& picture);
    // What the box shows: the picture and the hands drawn on it, in the screen's pixels.
    const QImage& canvas() const { return m_canvas; }
    // Face units to the canvas's pixels.
    QPointF toPixels(QPointF faceUnits) const;
    // A straight line from the centre to (x, y) in face units, width in the box's pixels.
    void drawLine(QPoint end, int width, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_canvas;
    qreal m_scale = 1.0;     // canvas pixels per pixel of the box
    qint64 m_pictureKey = 0; // the picture the canvas was made from
    QRegion m_lines;         // the box's pixels under the lines drawn on the canvas
    // The last picture scaled up, kept while the same picture comes again every second.
    qint64 m_scaledFrom = 0;
    QImage m_scaled;
};

// The built-in face (the program's picture resource 101), shown when a face file is missing.
const QImage& builtInClockFace();
// The default face's file name in the clock folder.
inline constexpr const char* kDefaultClockFace = "EWHIT140.BMP";

// A colour as the settings keep it: red in the low byte, then green, then blue.
QColor colourFromSetting(std::int32_t value);

// A main window as the clock keeps clear of it (see clock_placement.h): its frame, its outline,
// its caption and menus and the controls it marks with kKeptClearOfClock, in screen pixels.
MainWindowArea mainWindowArea(const QWidget* mainWindow);

class StarWindow : public QWidget {
    Q_OBJECT
public:
    // mainWindow is the window the clock goes with (its inner size places the clock); settings
    // are read at every tick, so the hands take a new colour on the next second.
    StarWindow(const Clock& clock, const SettingsRecord& settings, FailureSink& sink, QString clockFolder,
               QWidget* mainWindow);

    // Shapes the window and the face for the present size.
    void CreateStar();
    // Loads the face and draws the three hands for the present time.
    void ClockTick();
    // Draws one hand on the face; failures are reported and drawing goes on.
    void clockHandRotate(FacePicture& surface, double angle, int length, int width, std::int32_t colour);

    // One timer tick: a new jump position, then ClockTick.
    void tick();
    // A click on the window or the face: the next face shows at the next tick.
    void nextFace();
    // The face of the settings (the one just chosen in the settings window) shows at once, when
    // its file is there.
    void showStoredFace();
    // A double click outside the face: to the jump position of the last tick.
    void jump();
    // Moves the window where the program wants it. For a moment after the window shows, a move
    // the window system makes of its own accord is undone (see moveEvent).
    void placeAt(QPoint topLeft);

    QString facePath() const { return m_facePath; }
    QPoint jumpPosition() const { return m_jumpPosition; }
    FacePicture* face() const { return m_face; }
    QTimer& timer() { return m_timer; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void load();
    void handleResize();
    void placeBesideMainWindow();
    void loadFacePicture();
    void computeJumpPosition();
    template <class Step> void guarded(Step&& step);

    const Clock& m_clock;
    const SettingsRecord& m_settings;
    FailureSink& m_sink;
    QString m_clockFolder;
    QPointer<QWidget> m_mainWindow;
    PictureLister m_lister;
    FacePicture* m_face = nullptr;
    QTimer m_timer;
    std::mt19937 m_random;
    QString m_facePath;
    // The face shown last, and the file it came from as it was when it was read.
    struct FaceFile {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const FaceFile&) const = default;
    };
    QImage m_lastFace;
    FaceFile m_lastFaceFile;
    QPoint m_jumpPosition;
    // Where the program last put the window, held while m_holdPlace runs.
    QPoint m_heldPlace;
    QTimer m_holdPlace;

    // A press becomes a click on release, or a move of the window once it travels far enough.
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_afterDoubleClick = false;
    QPoint m_pressGlobal;
    QPoint m_pressFrameOffset;
};

} // namespace nuvar
