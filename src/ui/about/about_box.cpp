/*
 * Builds the fixed-size About dialog from twip coordinates and fills its translated texts through
 * WindowTexts. On its first show it places itself with Utility::PlaceWindow. The System Info
 * button runs StartSysInfo, which tries two registry values through GetKeyValue, then the named
 * tools in the search folders, and shows a message when none can be started. aboutBoxFactory packs
 * the title, version, registry and PATH folders into AboutServices for each new box.
 */
#include "ui/about/about_box.h"

#include "settings/utility.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"
#include "ui/common/window_texts.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>

namespace nuvar {

namespace {

// The design, in twips. The window is taller than the notice alone needs: the credits of the
// city data and the libraries stand under it.
constexpr int kWindowWidth = 5910;
// Converted to pixels in the constructor with setFixedSize, so the window cannot be resized.
constexpr int kWindowHeight = 4860;
// The separator's top; the disclaimer below it starts at 2265.
constexpr int kSeparatorTop = 2040;

// The tool's path is read into a buffer of this many bytes, its closing NUL included.
constexpr qsizetype kValueBufferBytes = 1024;

const QColor kGround(240, 240, 240);
const QColor kIconGround(192, 192, 192);
const QColor kEtchShadow(128, 128, 128);

const QString kMessageTitle = QStringLiteral("nuvar");
const QString kMsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kMsinfoLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// Each label's font is built through the shared design-font helper from the sans-serif family
// list.
QFont sansSerif(double points, bool bold) {
    return designFont(sansSerifFamilies(), points, bold);
}

// The etched line under the description: a grey line, and a white one just below it that
// starts and ends a little further right. Drawn in the window's twips from the widget's left.
class EtchedSeparator : public QWidget {
public:
    // The separator widget's left edge in window twips; paintEvent subtracts it so it can draw in
    // window coordinates.
    static constexpr int kLeft = 225;
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        // Maps a window twip position to a pixel in this widget, so window twip 225 (the widget's
        // own left) becomes 0.
        const auto x = [this](int twips) { return twipsToPixels(this, twips - kLeft); };
        QPainter painter(this);
        painter.setPen(QPen(kEtchShadow, 1));
        // The grey line runs on the widget's first pixel row and the white one on the second,
        // shifted right, which gives the etched look. The white line ends at 5777, the widget's
        // right edge.
        painter.drawLine(x(225), 0, x(5657), 0);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(x(360), 1, x(5777), 1);
    }
};

// Returns the first folder's match, in list order, that is a regular executable file, as an
// absolute path; with no match it returns an empty text.
QString findTool(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        const QFileInfo candidate(folder + QLatin1Char('/') + name);
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return {};
}

} // namespace

// The three numbers come from the NUVAR_VERSION_* macros set at build time.
ProgramVersion builtVersion() {
    return {NUVAR_VERSION_MAJOR, NUVAR_VERSION_MINOR, NUVAR_VERSION_PATCH};
}

QString versionText(const ProgramVersion& version) {
    //: %1.%2.%3: the program's version numbers
    return AboutBox::tr("Version %1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision);
}

bool GetKeyValue(const Registry& registry, Hive root, const QString& keyPath, const QString& valueName,
                 QString& value) {
    // Cleared first, so every false return leaves the output empty.
    value.clear();
    try {
        if (!registry.keyExists(root, keyPath) || !registry.valueExists(root, keyPath, valueName))
            return false;
        const QVariant stored = registry.readValue(root, keyPath, valueName);
        // Only a stored string is accepted; a number is not converted to text.
        if (stored.typeId() != QMetaType::QString)
            return false;
        QString text = stored.toString();
        // The UTF-8 size plus one byte for the NUL must fit: a 1023-byte text passes, and a
        // 1024-byte text returns false.
        if (text.toUtf8().size() + 1 > kValueBufferBytes)
            return false;
        const qsizetype nul = text.indexOf(QChar(0));
        if (nul >= 0)
            text.truncate(nul);
        value = text;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QStringList systemInformationTools() {
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor"), QStringLiteral("xfce4-taskmanager")};
}

// WA_DeleteOnClose makes the dialog delete itself once closed, so the raw pointer from
// aboutBoxFactory must not be used after that.
AboutBox::AboutBox(AboutServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixels(this, kWindowWidth), twipsToPixels(this, kWindowHeight));
    setFont(sansSerif(8.25, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kGround);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    const auto place = setTwipsGeometry;
    const auto label = [this, place](const char* name, int left, int top, int width, int height) {
        auto* control = new QLabel(this);
        control->setObjectName(QString::fromLatin1(name));
        control->setWordWrap(true);
        control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(control, left, top, width, height);
        return control;
    };

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAutoFillBackground(true);
    QPalette iconPalette = picIcon->palette();
    iconPalette.setColor(QPalette::Window, kIconGround);
    picIcon->setPalette(iconPalette);
    place(picIcon, 0, 120, 1440, 1440);
    // Set after place(), so the icon is rendered at the label's pixel size.
    picIcon->setPixmap(QIcon(QStringLiteral(":/nuvar/icon.svg")).pixmap(picIcon->size()));

    m_lblTitle = label("lblTitle", 1680, 240, 4095, 480);
    m_lblTitle->setFont(sansSerif(13.5, true));
    m_lblVersion = label("lblVersion", 1680, 780, 4095, 225);
    m_lblDescription = label("lblDescription", 1680, 1125, 4095, 810);

    auto* separator = new EtchedSeparator(this);
    separator->setObjectName(QStringLiteral("Line1"));
    // The width runs from kLeft to 5777 twips, the white line's end, so both lines fit inside the
    // widget.
    place(separator, EtchedSeparator::kLeft, kSeparatorTop, 5777 - EtchedSeparator::kLeft, 30);

    m_lblDisclaimer = label("lblDisclaimer", 255, 2265, 3870, 1545);
    m_lblCredits = label("lblCredits", 255, 3840, 5400, 900);

    m_cmdOK = new QPushButton(this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    place(m_cmdOK, 4245, 2625, 1467, 345);
    m_cmdSysInfo = new QPushButton(this);
    m_cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    m_cmdSysInfo->setAutoDefault(false);
    place(m_cmdSysInfo, 4260, 3075, 1452, 345);

    // Escape closes through QDialog's reject, as OK does.
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Only the button triggers StartSysInfo; its bool result is dropped here.
    connect(m_cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });

    // The load step.
    m_lblTitle->setText(m_services.title.toUpper());
    (new WindowTexts(this))->add([this] {
        m_cmdOK->setText(tr("OK"));
        m_cmdSysInfo->setText(tr("&System Info..."));
        m_lblVersion->setText(versionText(m_services.version));
        //: The window's title; %1 is the program's name
        setWindowTitle(tr("About %1").arg(m_services.executableName));
        m_lblDescription->setText(tr(" Nuvar Timings and Qibla direction for anywhere in the Universe.Also "
                                     "calculates Lunar Phase for any day in this century or the next "));
        m_lblDisclaimer->setText(
            tr(" If you like this software Please make Dua for the author. \nIf you would "
               "like to show your appreciation, a gift to the author is welcome."));
        m_lblCredits->setText(
            tr("City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.\nBuilt on "
               "Qt (LGPL 3), ICU (Unicode licence), SQLite (public domain) and flite "
               "(BSD-style licence)."));
    });
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_placed)
        return;
    // Set before the screen checks, so the box is placed only on its first show, and a later show
    // keeps wherever the user moved it. With no screen it is not placed at all.
    m_placed = true;
    // Centred on its owner; opened without one (or with the owner in the tray), on the screen.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QWidget* owner = parentWidget();
    // A hidden owner, for example one sitting in the tray, falls back to the available area, so
    // the box is centred on the screen.
    const QRect around = owner && owner->isVisible() ? owner->frameGeometry() : available;
    move(Utility::PlaceWindow(around, frameGeometry(), available).topLeft());
}

// Short-circuit: true only when a non-empty program was started; an empty path or a failed start
// shows the message and returns false.
bool AboutBox::startTool(const QString& program) {
    // The program is started by itself, never through a shell: a stored path is one file name,
    // whatever characters it holds.
    return (!program.isEmpty() && QProcess::startDetached(program, {})) || unavailable();
}

bool AboutBox::unavailable() {
    MessageBox::information(this, kMessageTitle, tr(kSysInfoUnavailable));
    return false;
}

// Runs through three sources in order. A usable MSINFO PATH value is started as it stands, with no
// fallback if the start fails. The location key appends MSINFO32.EXE, and a missing file there
// ends with the message without searching the folders. Only when neither value exists are the
// listed tools searched.
bool AboutBox::StartSysInfo() {
    QString value;
    if (m_services.registry) {
        if (GetKeyValue(*m_services.registry, Hive::LocalMachine, kMsinfoKey, QStringLiteral("PATH"), value))
            return startTool(value);
        if (GetKeyValue(*m_services.registry, Hive::LocalMachine, kMsinfoLocationKey,
                        QStringLiteral("MSINFO"), value)) {
            const QFileInfo tool(value + QStringLiteral("/MSINFO32.EXE"));
            return tool.isFile() ? startTool(tool.absoluteFilePath()) : unavailable();
        }
    }
    for (const QString& name : systemInformationTools()) {
        const QString tool = findTool(m_services.searchFolders, name);
        if (!tool.isEmpty())
            return startTool(tool);
    }
    return unavailable();
}

WindowFactory aboutBoxFactory(const QString& title, const QString& executableName, const Registry& registry) {
    // The registry is captured by reference, so it must outlive the factory and every box the
    // factory makes.
    return [title, executableName, &registry](QWidget* mainWindow) -> QWidget* {
        AboutServices services;
        services.title = title;
        services.executableName = executableName;
        services.version = builtVersion();
        services.registry = &registry;
        // Splits PATH on ':' and drops empty entries; the folder order is kept for findTool.
        services.searchFolders = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        return new AboutBox(std::move(services), mainWindow);
    };
}

} // namespace nuvar
