/*
 * Builds the frameless, stay-on-top splash square, 7500 twips a side and centred, and fills it in
 * two steps. The constructor lays out the rose frame, the logo and seven named dark red labels in
 * twips. load, called before showing, finds those labels by name, sets their fonts and texts,
 * widens four of them to fit, then applies the outline and the opacity read from the given
 * callback.
 */
#include "app/splash_window.h"

#include "ui/common/window_helpers.h"
#include "ui/main_window/main_window_widgets.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace nuvar {

namespace {
// One side of the square window in twips, converted to pixels for this window's screen in the
// constructor. The frame and labels are placed in the same unit.
constexpr int kSplashSide = 7500; // twips
const QColor kFrameBackground(255, 192, 192);
const QColor kDarkRed(128, 0, 0);

QFont arial(double points, bool bold) {
    return designFont(arialFamilies(), points, bold);
}
} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    // Never shown (no title bar); it keeps the main window's name free for the desktop's tools.
    setWindowTitle(tr("nuvar is starting"));
    const int side = twipsToPixels(this, kSplashSide);
    setFixedSize(side, side);
    centreOnScreen(this);

    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("fraMainFrame"));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, kFrameBackground);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    // The frame is created before the logo and labels, so those later siblings stack above it.
    setTwipsGeometry(frame, 45, -15, 7380, 7450);

    auto* logo = new PictureBox(QStringLiteral(":/nuvar/logo.svg"), this);
    logo->setObjectName(QStringLiteral("picLogo"));
    setTwipsGeometry(logo, 960, 1440, 3015, 2376);

    addLabel("lblCompanyProduct", 1800, 3960, 3000, 435)->setFont(arial(14, true));
    addLabel("lblProductName", 1800, 4440, 2190, 720)->setFont(arial(14, true));
    addLabel("lblPlatform", 3120, 5040, 3420, 360)->setFont(arial(12, true));
    addLabel("lblVersion", 3840, 5520, 2610, 300)->setFont(arial(12, true));
    addLabel("lblCopyright", 1800, 5880, 3855, 255);
    addLabel("lblCompany", 1800, 6120, 3855, 255);
    addLabel("lblWarning", 1800, 6480, 3735, 795)->setWordWrap(true);
    // findChild works because addLabel named each label. These two are right-aligned before load,
    // so fitText widens them toward the left.
    findChild<QLabel*>(QStringLiteral("lblPlatform"))->setAlignment(Qt::AlignRight | Qt::AlignTop);
    findChild<QLabel*>(QStringLiteral("lblVersion"))->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

// Creates a dark red label that is a child of the window, placed in twips. Callers set the font
// and text; load finds the label again by its object name.
QLabel* SplashWindow::addLabel(const char* name, int left, int top, int width, int height) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kDarkRed);
    label->setPalette(palette);
    setTwipsGeometry(label, left, top, width, height);
    return label;
}

void SplashWindow::load(const std::function<int()>& readTransparency) {
    const auto label = [this](const char* name) { return findChild<QLabel*>(QString::fromLatin1(name)); };
    // Labels sized to their text grow to the right (or to the left when right-aligned).
    const auto fitText = [](QLabel* text) {
        const QSize wanted = text->sizeHint();
        if (wanted.width() <= text->width())
            return;
        QRect area = text->geometry();
        if (text->alignment().testFlag(Qt::AlignRight))
            area.setLeft(area.right() - wanted.width());
        else
            area.setWidth(wanted.width());
        text->setGeometry(area);
    };

    QLabel* product = label("lblProductName");
    product->setFont(arial(14, true));
    product->setText(QStringLiteral("NUVAR"));
    QLabel* version = label("lblVersion");
    version->setFont(arial(12, false));
    version->setText(
        tr("Version %1.%2.%3").arg(NUVAR_VERSION_MAJOR).arg(NUVAR_VERSION_MINOR).arg(NUVAR_VERSION_PATCH));
    QLabel* company = label("lblCompany");
    QFont companyFont = company->font();
    companyFont.setPointSize(10);
    companyFont.setBold(true);
    company->setFont(companyFont);
    company->setText(QStringLiteral("Brenlo Software"));
    QLabel* slogan = label("lblCompanyProduct");
    slogan->setFont(arial(14, true));
    slogan->setText(tr("Every prayer in its time"));
    QLabel* copyright = label("lblCopyright");
    copyright->setFont(companyFont);
    copyright->setText(tr("Copyright (C) Brenlo Software"));
    QLabel* platform = label("lblPlatform");
    QFont platformFont = platform->font();
    platformFont.setPointSize(12);
    platform->setFont(platformFont);
    platform->setText(tr("Linux desktop"));
    label("lblWarning")
        ->setText(tr("Free to use and to share. The times are computed from the Sun's position; "
                     "check them against your local mosque before you rely on them."));
    // Only these four are fitted; the rest keep their designed size, and the warning wraps
    // instead.
    for (const char* name : {"lblProductName", "lblVersion", "lblCompanyProduct", "lblPlatform"})
        fitText(label(name));

    // The outline and opacity are applied last, after every child has its final geometry.
    shapeWindow(this);
    setWindowTransparency(this, readTransparency());
}

} // namespace nuvar
