#include "ui/main_window/main_window.h"

// The controls of the main window as designed: positions in twips, colours, fonts, menus,
// toolbar, status panels and the tray icon. What they do lives in main_window.cpp.

#include "clock/clock_placement.h"
#include "ui/common/action_guard.h"
#include "ui/common/caption_band.h"
#include "ui/common/window_helpers.h"
#include "ui/main_window/main_window_widgets.h"
#include "ui/main_window/moon_icons.h"
#include "ui/main_window/prayer_words.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace nuvar {

namespace {

// The design, in twips.
constexpr int kWindowWidth = 6435;
constexpr int kWindowHeight = 5805;
constexpr int kToolBarHeight = 420;
constexpr int kStatusBarHeight = 270;
constexpr int kWaqtLefts[6] = {0, 1080, 2160, 3240, 4320, 5400};
constexpr int kWaqtNamesTop = 2520;
constexpr int kWaqtTimesTop = 2880;
constexpr int kWaqtWidth = 1050;
constexpr int kWaqtHeight = 300;

const QColor kWindowBackground(192, 255, 192);
const QColor kLocationText(0, 128, 0);
const QColor kWaqtText(255, 0, 0);
const QColor kCountdownText(0, 0, 255);
const QColor kQiblaLine(0, 128, 0);

// Where an item or a toolbar button keeps its untranslated caption or tooltip.
constexpr char kCaptionProperty[] = "sourceCaption";
constexpr char kTipProperty[] = "sourceTip";

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// The window's ground is fixed, so are the colours of everything drawn on it: a palette made
// from the ground (dark texts on it) whatever the desktop's palette is. The menus that drop from
// the menu bar are windows of their own and keep the desktop's palette.
QPalette fixedPalette() {
    QPalette palette(kWindowBackground, kWindowBackground);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        palette.setColor(group, QPalette::Highlight, QColor(0, 84, 147));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return palette;
}

} // namespace

void MainWindow::buildWindow() {
    setFixedSize(twipsToPixels(this, kWindowWidth), twipsToPixels(this, kWindowHeight));
    setFont(designFont(
        {QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans Condensed")}, 9.75,
        true));
    setPalette(fixedPalette());
    setAutoFillBackground(true);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);

    m_lblLoc = new QLabel(m_client);
    m_lblLoc->setObjectName(QStringLiteral("lblLoc"));
    m_lblLoc->setWordWrap(true);
    m_lblLoc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(m_lblLoc, kLocationText);
    setTwipsGeometry(m_lblLoc, 840, 600, 3255, 1815);
    m_lblLoc->setProperty(kKeptClearOfClock, true);

    const QFont waqtFont = designFont(arialFamilies(), 10.5, true);
    for (int i = 0; i < 12; ++i) {
        auto* label = new QLabel(QStringLiteral("Waqt"), m_client);
        label->setObjectName(QStringLiteral("lblWaqt%1").arg(i));
        label->setProperty("index", i);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(waqtFont);
        setTextColor(label, kWaqtText);
        label->setProperty(kKeptClearOfClock, true);
        setTwipsGeometry(label, kWaqtLefts[i % 6], i < 6 ? kWaqtNamesTop : kWaqtTimesTop, kWaqtWidth,
                         kWaqtHeight);
        m_lblWaqt[static_cast<std::size_t>(i)] = label;
    }

    const QFont smallFont = designFont(sansSerifFamilies(), 8.25, false);
    m_lblNextNuvar = new QLabel(m_client);
    m_lblNextNuvar->setObjectName(QStringLiteral("lblNextNuvar"));
    m_lblNextNuvar->setAlignment(Qt::AlignCenter);
    m_lblNextNuvar->setWordWrap(true);
    m_lblNextNuvar->setFont(smallFont);
    setTextColor(m_lblNextNuvar, kCountdownText);
    setTwipsGeometry(m_lblNextNuvar, 1080, 3240, 4215, 375);
    m_lblNextNuvar->setProperty(kKeptClearOfClock, true);

    m_lblQibla = new QLabel(m_client);
    m_lblQibla->setObjectName(QStringLiteral("lblQibla"));
    m_lblQibla->setAlignment(Qt::AlignCenter);
    m_lblQibla->setWordWrap(true);
    m_lblQibla->setFont(smallFont);
    setTextColor(m_lblQibla, Qt::black);
    setTwipsGeometry(m_lblQibla, 120, 3600, 6135, 375);

    // Offered in the times' row while no city is chosen.
    // Its text comes again with every change of language (setTexts); its height from this one.
    m_selectCity = new QPushButton(tr("Select Country, Region, City"), m_client);
    m_selectCity->setObjectName(QStringLiteral("cmdSelectCity"));
    m_selectCity->setGeometry(twipsToPixels(this, 1080), twipsToPixels(this, kWaqtTimesTop),
                              twipsToPixels(this, 4215), m_selectCity->sizeHint().height());
    m_selectCity->setProperty(kKeptClearOfClock, true);
    m_selectCity->hide();
    connect(m_selectCity, &QPushButton::clicked, this,
            guarded(*this, "cmdSelectCity", [this] { runWindowCommand("mnuLocationsselect"); }));

    m_image1 = new PictureBox(QStringLiteral(":/nuvar/compass.svg"), m_client);
    m_image1->setObjectName(QStringLiteral("Image1"));
    setTwipsGeometry(m_image1, static_cast<int>(kCompassTwips.left), static_cast<int>(kCompassTwips.top),
                     static_cast<int>(kCompassTwips.width), static_cast<int>(kCompassTwips.height));

    m_line1 = new LineShape(kQiblaLine, 5, m_client);
    m_line1->setObjectName(QStringLiteral("Line1"));
    m_line1->setEnds(QLineF(3240, 4560, 3720, 3960));
    m_line1->setGeometry(0, 0, width(), height());
    m_line1->raise();
}

QAction* MainWindow::addItem(QMenu* menu, const char* name, const char* caption, void (MainWindow::*slot)()) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty(kCaptionProperty, QByteArray(caption));
    if (slot)
        connect(action, &QAction::triggered, this, guarded(*this, name, [this, slot] { (this->*slot)(); }));
    else
        addWindowCommand(action, name);
    return action;
}

void MainWindow::buildMenus() {
    // The caption band above the menu bar, inside the outline as a title bar would be; it and
    // the window's bare surface are the handles by which the window is dragged.
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("captionAndMenus"));
    auto* stack = new QVBoxLayout(top);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_caption = new CaptionBand(windowTitle(), top);
    stack->addWidget(m_caption);
    m_menuBar = new QMenuBar(top);
    // Menus read in the system's small menu font, not in the window's bold display font, and
    // sit close together: the outline leaves them the band between its left edge and its bite.
    m_menuBandFont = designFont(sansSerifFamilies(), 8.25, false);
    m_menuBar->setFont(m_menuBandFont);
    m_menuBar->setStyleSheet(
        QStringLiteral("QMenuBar { spacing: 3px; padding: 0px 7px; } QMenuBar::item { padding: 1px 2px; }"));
    // A style sheet cuts a widget off from its window's palette: the titles would stand in boxes
    // of the desktop's ground (black ones under a dark theme) on the band. They keep the window's.
    m_menuBar->setPalette(fixedPalette());
    stack->addWidget(m_menuBar);
    setMenuWidget(top);
    auto* dragger = new WindowDragger(this);
    dragger->addHandle(m_caption);
    dragger->addHandle(m_client);
    connect(m_caption, &CaptionBand::doubleClicked, this,
            guarded(*this, "captionBand", [this] { minimiseToTray(); }));

    QMenuBar* bar = m_menuBar;
    auto addMenu = [bar](const char* name, const char* caption) {
        QMenu* menu = bar->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setProperty(kCaptionProperty, QByteArray(caption));
        return menu;
    };

    // The program's name, widened by blanks to hold the band's left part.
    QMenu* program = bar->addMenu(QStringLiteral("nuvar") + QString(23, QLatin1Char(' ')));
    program->setObjectName(QStringLiteral("mnudummynuvar"));
    program->menuAction()->setObjectName(QStringLiteral("mnudummynuvar"));
    m_programMenu = program->menuAction();
    m_biteRoom = new Room(m_menuBar);
    m_biteRoom->setObjectName(QStringLiteral("menuBiteRoom"));
    m_biteRoom->hide();
    // The band's leading corner: the right one when the window reads right to left.
    m_menuBar->setCornerWidget(m_biteRoom, Qt::TopLeftCorner);
    addItem(program, "mnuexit", QT_TR_NOOP("E&xit"), &MainWindow::exitAtOnce);

    QMenu* locations = addMenu("mnuLocations", QT_TR_NOOP("Location"));
    addItem(locations, "mnuLocationsNew", QT_TR_NOOP("New (Your Latitude and  Longitude)"), nullptr)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    addItem(locations, "mnuLocationsOpen", QT_TR_NOOP("Open from Database"), nullptr)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    addItem(locations, "mnuLocationsselect", QT_TR_NOOP("Select Country, Region, City"), nullptr)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    addItem(locations, "mnuLocationsEdit", QT_TR_NOOP("Edit Existing Location"), nullptr)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    locations->addSeparator();
    addItem(locations, "mnuFileExit", "1012", &MainWindow::fileExit);

    QMenu* view = addMenu("mnuview", "1019");
    m_viewToolbar = addItem(view, "mnuViewToolbar", "1020", &MainWindow::viewToolbar);
    m_viewToolbar->setCheckable(true);
    m_viewStatusBar = addItem(view, "mnuViewStatusBar", "1021", &MainWindow::viewStatusBar);
    m_viewStatusBar->setCheckable(true);
    view->addSeparator();
    addItem(view, "mnuViewRefresh", "1022", &MainWindow::viewRefresh);
    addItem(view, "mnuViewOptions", "1023", nullptr);
    addItem(view, "mnureports", QT_TR_NOOP("Reports"), nullptr);
    m_viewWebBrowser = addItem(view, "mnuViewWebBrowser", "1024", &MainWindow::viewWebBrowser);
    view->addSeparator();
    addItem(view, "mnuviewminimise", QT_TR_NOOP("Minimise to System Tray"), &MainWindow::minimiseToTray);
    m_viewTop = addItem(view, "mnuviewtop", QT_TR_NOOP("Always on top"), &MainWindow::viewTop);
    m_viewTop->setCheckable(true);
    m_viewStarClock =
        addItem(view, "mnuviewstarclock", QT_TR_NOOP("Star &Clock"), &MainWindow::viewStarClock);
    m_viewStarClock->setCheckable(true);
    m_viewStarClock->setChecked(true);
    m_viewToolbar->setChecked(true);
    m_viewStatusBar->setChecked(true);

    QMenu* tools = addMenu("mnutools", "1025");
    addItem(tools, "mnuToolsOptions", "1026", nullptr);
    m_uninstall = addItem(tools, "mnuuninstall", QT_TR_NOOP("Uninstall"), &MainWindow::uninstallCommand);
    addItem(tools, "mnusounds", QT_TR_NOOP("Sounds"), nullptr);
    tools->addSeparator();
    addItem(tools, "mnutoolsmoonphase", QT_TR_NOOP("Moon Phase"), nullptr);

    QMenu* help = addMenu("mnuHelp", "1027");
    addItem(help, "mnuHelpContents", "1028", &MainWindow::helpContents);
    addItem(help, "mnuHelpSearchForHelpOn", "1029", &MainWindow::helpContents);
    help->addSeparator();
    addItem(help, "mnuHelpAbout", "1030", nullptr);

    // The tray's menu belongs to the window but never shows in its menu bar.
    m_trayMenu = new QMenu(this);
    m_trayMenu->setObjectName(QStringLiteral("mpopsys"));
    m_trayMenu->menuAction()->setProperty(kCaptionProperty, QByteArray(QT_TR_NOOP("&SysTray")));
    addItem(m_trayMenu, "mpopsysoptions", QT_TR_NOOP("&Options"), nullptr);
    m_popupStopSound =
        addItem(m_trayMenu, "mpopsysstopsound", QT_TR_NOOP("&Stop Sound"), &MainWindow::popupStopSound);
    m_popupStartMinimised = addItem(m_trayMenu, "mpopsysstartminimized", QT_TR_NOOP("S&tart Minimized"),
                                    &MainWindow::popupStartMinimised);
    m_popupStartMinimised->setCheckable(true);
    m_trayMenu->addSeparator();
    addItem(m_trayMenu, "msyslunar", QT_TR_NOOP("Lunar Phase"), nullptr);
    m_trayMenu->addSeparator();
    m_popupRestore = addItem(m_trayMenu, "mpopsysrestore", QT_TR_NOOP("&Restore"), &MainWindow::popupRestore);
    m_popupMinimise =
        addItem(m_trayMenu, "mpopsysminimize", QT_TR_NOOP("&Minimize"), &MainWindow::minimiseFromPopup);
    m_trayMenu->addSeparator();
    //: A tray menu item that opens the About window.
    addItem(m_trayMenu, "mpopabout", QT_TR_NOOP("About"), nullptr);
    m_trayMenu->addSeparator();
    addItem(m_trayMenu, "mpopsysexit", QT_TR_NOOP("E&xit"), &MainWindow::exitAtOnce);
}

void MainWindow::setTexts() {
    const auto items = findChildren<QAction*>();
    for (QAction* item : items) {
        const QByteArray caption = item->property(kCaptionProperty).toByteArray();
        if (!caption.isEmpty()) {
            bool numbered = false;
            caption.toInt(&numbered);
            item->setText(numbered ? QString::fromLatin1(caption) : tr(caption.constData()));
        }
        const QByteArray tip = item->property(kTipProperty).toByteArray();
        if (!tip.isEmpty()) {
            item->setText(tr(tip.constData()));
            item->setToolTip(item->text());
        }
    }
    m_selectCity->setText(tr("Select Country, Region, City"));
    m_selectCity->setAccessibleName(m_selectCity->text());
    // The cycle writes these at every tick while no city is chosen: made once per language.
    m_noLocationText = tr("Select a City from database");
    for (int i = 0; i < 6; ++i)
        m_columnNames[std::size_t(i)] = prayerColumnName(i);
}

void MainWindow::buildToolBar() {
    m_toolBar = new QToolBar(m_client);
    m_toolBar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setGeometry(0, 0, width(), twipsToPixels(this, kToolBarHeight));
    const int iconSide = twipsToPixels(this, kToolBarHeight) - 8;
    m_toolBar->setIconSize(QSize(iconSide, iconSide));
    QStyle* style = this->style();
    const struct {
        const char* key;
        const char* tip;
        QIcon icon;
    } buttons[] = {
        {"one", QT_TR_NOOP("Options..."), style->standardIcon(QStyle::SP_FileDialogDetailedView)},
        {"two", QT_TR_NOOP("Internet Browser"), style->standardIcon(QStyle::SP_DriveNetIcon)},
        {"three", QT_TR_NOOP("Select City from Database"), style->standardIcon(QStyle::SP_DirOpenIcon)},
        {"four", QT_TR_NOOP("Edit Current City"), style->standardIcon(QStyle::SP_FileDialogContentsView)},
        {"five", QT_TR_NOOP("Create Reports of Nuvar Times"), style->standardIcon(QStyle::SP_FileIcon)},
        {"moon", QT_TR_NOOP("View Lunar Phases for Two Centuries"), moonIcon(10)},
        {"nine", QT_TR_NOOP("About Nuvar"), style->standardIcon(QStyle::SP_MessageBoxInformation)},
    };
    for (const auto& button : buttons) {
        QAction* action = m_toolBar->addAction(button.icon, QString());
        const QString key = QString::fromLatin1(button.key);
        action->setObjectName(QStringLiteral("Toolbar1_") + key);
        action->setProperty("key", key);
        action->setProperty(kTipProperty, QByteArray(button.tip));
        const std::string control = action->objectName().toStdString();
        if (key == QLatin1String("two")) {
            m_toolbarWebBrowser = action;
            connect(action, &QAction::triggered, this, guarded(*this, control, [this] { viewWebBrowser(); }));
        } else {
            addWindowCommand(action, control);
        }
    }
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setFixedHeight(twipsToPixels(this, kStatusBarHeight));
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        auto* panel = new StatusPanel(bar);
        panel->setObjectName(QStringLiteral("sbStatusBarPanel%1").arg(i + 1));
        connect(panel, &StatusPanel::clicked, this,
                guarded(*this, panel->objectName().toStdString(), [this, panel] { onPanelClicked(panel); }));
        m_panels[static_cast<std::size_t>(i)] = panel;
    }
    // The notices: the outline cuts the status bar's ends, so they are fitted inside it.
    m_panels[0]->keepInsideWindowShape();
    m_panels[0]->setNotice(tr("Nuvar Timings Software Brenlo Software Zododurazid"));
    m_panels[0]->setMinimumWidth(1);
    bar->addWidget(m_panels[0], 1);
    bar->addPermanentWidget(m_panels[1]);
    bar->addPermanentWidget(m_panels[2]);
}

// The next event's column: its name and time on the palette's highlight, so the eye finds it.
void MainWindow::markNextColumn(int column) {
    if (column == m_markedColumn)
        return;
    const auto style = [this](int index, bool marked) {
        if (index < 0)
            return;
        for (QLabel* label : {m_lblWaqt[std::size_t(index)], m_lblWaqt[std::size_t(index + 6)]}) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
            palette.setColor(QPalette::WindowText,
                             marked ? palette.color(QPalette::HighlightedText) : kWaqtText);
            label->setPalette(palette);
            label->setAutoFillBackground(marked);
        }
    };
    style(m_markedColumn, false);
    style(column, true);
    m_markedColumn = column;
}

void MainWindow::buildTrayIcon() {
    m_tray = new QSystemTrayIcon(this);
    m_tray->setObjectName(QStringLiteral("trayIcon"));
    if (m_trayClicks.kind() == TrayKind::StatusNotifier) {
        // The host shows the menu itself from what Qt publishes of it; the greeting goes with
        // its opening there. An XEmbed tray's menu is opened by the window (handleTrayActivation).
        m_tray->setContextMenu(m_trayMenu);
        connect(m_trayMenu, &QMenu::aboutToShow, this, [this] {
            try {
                speak(trayGreeting());
            } catch (const std::exception&) {
            }
        });
    }
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        runAction(*this, "trayIcon", [&] { handleTrayActivation(reason); });
    });
}

} // namespace nuvar
