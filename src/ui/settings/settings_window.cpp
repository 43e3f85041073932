#include "ui/settings/settings_window.h"

#include "astro/methods/methods.h"
#include "astro/zone_offset.h"
#include "audio/sound_player.h"
#include "core/numbers.h"
#include "core/value_ranges.h"
#include "locations/store/city_rows.h"
#include "locations/store/current_place.h"
#include "locations/store/location_store.h"
#include "settings/file_lister.h"
#include "settings/method_titles.h"
#include "settings/program_paths.h"
#include "settings/setting_fields.h"
#include "settings/settings_model.h"
#include "settings/settings_store.h"
#include "settings/startup_registration.h"
#include "settings/utility.h"
#include "ui/common/checked_boxes.h"
#include "ui/common/degrees_minutes_edit.h"
#include "ui/common/failure_text.h"
#include "ui/common/message_box.h"
#include "ui/common/program_language.h"
#include "ui/common/window_helpers.h"
#include "ui/common/window_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace nuvar {

namespace {

const QString kMessageTitle = QStringLiteral("nuvar");
constexpr FailureStyle kApplyStyle{"In cmdApply_Click "};

// The stored name of the setting a Method tab box edits.
constexpr char kFieldProperty[] = "settingField";

// The design's width of a tab's OK, Cancel and Apply, and the right edge of the Method tab's lists
// (twips).
constexpr int kButtonWidth = 1095;
constexpr int kListsRight = 6300;

// Item data of the sound lists' last entry; every other entry holds its setting as text.
constexpr int kOtherFileRole = Qt::UserRole + 1;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// Colours are stored with red in the low byte, then green, then blue.
QColor colourOf(std::int32_t stored) {
    const auto value = static_cast<std::uint32_t>(stored);
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

std::int32_t storedColour(const QColor& colour) {
    return std::int32_t(colour.red()) | (std::int32_t(colour.green()) << 8) |
           (std::int32_t(colour.blue()) << 16);
}

// The Method tab's offset boxes: their captions, translated where shown, and the stored names of
// their fields.
struct OffsetBox {
    const char* caption;
    const char* boxName;
    const char* field;
};
constexpr std::array<OffsetBox, 6> kOffsetBoxes{{
    {QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "Fajr"), "txtOffsetFajr", "offsetfajr"},
    {QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "Sunrise"), "txtOffsetSunrise", "offsetsunrise"},
    {QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "Zuhr"), "txtOffsetZuhr", "offsetzuhr"},
    {QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "Asr"), "txtOffsetAsr", "offsetasr"},
    {QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "Maghrib"), "txtOffsetMaghrib", "offsetmaghrib"},
    {QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "Isha"), "txtOffsetIsha", "offsetisha"},
}};

constexpr HighLatitudeRule kRules[] = {
    HighLatitudeRule::MethodDefault,     HighLatitudeRule::None,          HighLatitudeRule::MiddleOfTheNight,
    HighLatitudeRule::SeventhOfTheNight, HighLatitudeRule::TwilightAngle, HighLatitudeRule::Seasonal};

const CalculationField& calculationField(const char* name) {
    const CalculationField* field = findCalculationField(QString::fromLatin1(name));
    Q_ASSERT(field);
    return *field;
}

// The clock faces the program ships, by the colour of their rim; any other face by its file name.
QString faceTitle(const QString& fileName) {
    static const std::pair<const char*, const char*> kShipped[] = {
        {"EWHIT140.BMP", QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "White")},
        {"ECREM140.BMP", QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "Cream")},
        {"EMINT140.BMP", QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "Mint")},
        {"EROSE140.BMP", QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "Rose")},
        {"ESILV140.BMP", QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "Silver")},
        {"ESKY140.BMP", QT_TRANSLATE_NOOP("nuvar::SettingsWindow", "Sky blue")},
    };
    for (const auto& [file, title] : kShipped) {
        if (fileName.compare(QLatin1String(file), Qt::CaseInsensitive) == 0)
            return SettingsWindow::tr(title);
    }
    return fileName;
}

QFont designFont(const char* family, bool bold = true) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(9.75);
    font.setBold(bold);
    return font;
}

} // namespace

// The tabs in their order: a tab is one entry here with its builder.
const std::vector<SettingsWindow::Tab>& SettingsWindow::tabs() {
    // The titles are the tabs' names (showPage); their captions are translated where shown.
    static const std::vector<Tab> list{
        {QT_TR_NOOP("Location"),
         QT_TR_NOOP("Location"),
         5160,
         {240, 840, 1440},
         &SettingsWindow::buildLocationTab},
        {QT_TR_NOOP("Sounds"),
         QT_TR_NOOP("Set Sounds"),
         4920,
         {480, 1080, 1680},
         &SettingsWindow::buildSoundsTab},
        {QT_TR_NOOP("Calculation"),
         QT_TR_NOOP("Calculation"),
         4800,
         {720, 1320, 1920},
         &SettingsWindow::buildCalculationTab},
        {QT_TR_NOOP("Interface"),
         QT_TR_NOOP("Interface Settings"),
         4800,
         {480, 1080, 1680},
         &SettingsWindow::buildInterfaceTab},
        {QT_TR_NOOP("Clock"),
         QT_TR_NOOP("Clock Settings"),
         5040,
         {360, 960, 1560},
         &SettingsWindow::buildClockTab},
        {QT_TR_NOOP("Startup"),
         QT_TR_NOOP("Startup options"),
         4800,
         {600, 1200, 1800},
         &SettingsWindow::buildStartupTab},
        // Last, so the six tabs before it keep their places and their buttons' indexes.
        {QT_TR_NOOP("Method"),
         QT_TR_NOOP("Calculation method"),
         // Below the two lists, which take the whole width for the methods' long names.
         5040,
         {1260, 1800, 2340},
         &SettingsWindow::buildMethodTab},
    };
    return list;
}

QStringList SettingsWindow::tabTitles() {
    QStringList titles;
    for (const Tab& tab : tabs())
        titles << QString::fromLatin1(tab.title);
    return titles;
}

int SettingsWindow::tabIndex(const QString& title) {
    return int(tabTitles().indexOf(title));
}

// The three buttons of a tab keep the design's width unless a caption needs more; then they
// widen together, their right edge at most where the Method tab's lists end: every tab leaves the
// column left of that edge clear beside its buttons.
void SettingsWindow::fitButtons(std::size_t tab, int designedLeft) {
    const std::array<QPushButton*, 3> buttons{m_ok[tab], m_cancel[tab], m_apply[tab]};
    int needed = twipsToPixels(this, kButtonWidth);
    for (const QPushButton* button : buttons) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        needed = std::max(needed, button->fontMetrics().horizontalAdvance(
                                      QString(button->text()).remove(QLatin1Char('&'))) +
                                      2 * margin);
    }
    const int left = std::min(twipsToPixels(this, designedLeft), twipsToPixels(this, kListsRight) - needed);
    for (QPushButton* button : buttons)
        button->setGeometry(left, button->y(), needed, button->height());
}

QString SettingsWindow::otherFileText() {
    return tr("Other file...");
}

SettingsWindow::SettingsWindow(SettingsWindowServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_services(std::move(services)), m_state(*m_services.state), m_checked(new CheckedBoxes(this)),
      m_texts(new WindowTexts(this)) {
    setObjectName(QStringLiteral("frmSettings"));
    m_texts->add([this] { setWindowTitle(tr("Settings")); });
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(designFont("Arial"));
    setFixedSize(twipsToPixels(this, 6600), twipsToPixels(this, 4200));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    const std::vector<Tab>& list = tabs();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Tab& tab = list[i];
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(2, 2, 2, 2);
        auto* frame = new QGroupBox(page);
        frame->setObjectName(QStringLiteral("Frame_%1").arg(i));
        pageLayout->addWidget(frame);
        m_tabs->addTab(page, QString());
        m_texts->add([this, i, frame, tab] {
            frame->setTitle(tr(tab.frameCaption));
            m_tabs->setTabText(int(i), tr(tab.title));
        });

        const auto button = [&](const char* caption, const char* name, int top) {
            auto* b = new QPushButton(frame);
            b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            b->setAutoDefault(false);
            setTwipsGeometry(b, tab.buttonLeft, top, kButtonWidth, 375);
            m_texts->add([b, caption] { b->setText(tr(caption)); });
            return b;
        };
        m_ok.push_back(button(QT_TR_NOOP("OK"), "cmdOK", tab.buttonTops[0]));
        m_cancel.push_back(button(QT_TR_NOOP("Cancel"), "cmdCancel", tab.buttonTops[1]));
        m_apply.push_back(button(QT_TR_NOOP("&Apply"), "cmdApply", tab.buttonTops[2]));
        m_texts->add([this, i, left = tab.buttonLeft] { fitButtons(i, left); });
        connect(m_ok.back(), &QPushButton::clicked, this, [this] { applyTab(true); });
        connect(m_cancel.back(), &QPushButton::clicked, this, [this] { close(); });
        connect(m_apply.back(), &QPushButton::clicked, this, [this] { applyTab(false); });
        (this->*tab.build)(frame);
    }
    // One row of tabs, each as wide as its caption needs, sharing out what is left.
    m_tabs->tabBar()->setUsesScrollButtons(false);
    m_tabs->tabBar()->setExpanding(true);
    m_tabs->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    // Enter is the shown tab's OK.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && std::size_t(index) < m_ok.size())
            m_ok[std::size_t(index)]->setDefault(true);
    });
    showPage(QStringLiteral("Calculation"));

    m_previewWatch.setInterval(250);
    connect(&m_previewWatch, &QTimer::timeout, this, [this] { showPreviewButtons(); });

    connectHandlers();
    load();

    // Centred on the screen; an opener that places the window moves it afterwards.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

SettingsWindow::~SettingsWindow() {
    // Not the adhan of a prayer time: only what the play buttons started.
    if (m_preview && m_services.player->isPlaying())
        m_services.player->stop();
}

QLineEdit* SettingsWindow::addBox(QWidget* frame, const char* name, int left, int top, int width) {
    auto* box = new QLineEdit(frame);
    box->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(box, left, top, width, 288);
    return box;
}

QLabel* SettingsWindow::addLabel(QWidget* frame, const char* caption, int left, int top, int width,
                                 int height) {
    auto* label = new QLabel(frame);
    label->setWordWrap(true);
    setTwipsGeometry(label, left, top, width, height);
    m_texts->add([label, caption, top, height] {
        label->setText(tr(caption));
        // A script whose letters stand taller than the design's lines (Urdu's) gets as many of
        // its own lines as the design has room for, centred on the design's row; a caption that
        // needs more lines than that still shows as cut.
        const int designTop = twipsToPixels(label, top);
        const int designHeight = twipsToPixels(label, height);
        const QFontMetrics metrics = label->fontMetrics();
        const int designLines = std::max(1, designHeight / metrics.height());
        const int line = metrics.boundingRect(label->text()).height();
        const int wrapped =
            metrics.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text())
                .height();
        const int shown =
            (wrapped + line / 2) / line <= designLines ? std::max(designHeight, wrapped) : designHeight;
        label->setGeometry(label->x(), designTop - (shown - designHeight) / 2, label->width(), shown);
    });
    return label;
}

template <class Control>
Control* SettingsWindow::addCaptioned(QWidget* frame, const char* name, const char* caption) {
    auto* control = new Control(frame);
    control->setObjectName(QString::fromLatin1(name));
    m_texts->add([control, caption] { control->setText(tr(caption)); });
    return control;
}

// Layout: positions are the design's, in twips within the tab's frame; labels stand left of
// their boxes.

void SettingsWindow::buildLocationTab(QGroupBox* frame) {
    // The second column's captions take a little of its boxes' width, so that "Time Zone" stays
    // on one line in the languages that write it longer.
    addLabel(frame, QT_TR_NOOP("City Name"), 120, 240, 1140);
    m_cityName = addBox(frame, "txtcityname", 1320, 240, 1092);
    addLabel(frame, QT_TR_NOOP("Region"), 2460, 240, 1380);
    m_region = addBox(frame, "txtRegion", 3870, 240, 942);
    addLabel(frame, QT_TR_NOOP("Country"), 120, 720, 1140);
    m_country = addBox(frame, "txtCountry", 1320, 720, 1092);
    addLabel(frame, QT_TR_NOOP("Time Zone"), 2460, 720, 1380);
    m_timeZone = addBox(frame, "txtTimezone", 3870, 720, 942);
    m_texts->add([this] { m_timeZone->setToolTip(tr("Negative Values for West ")); });

    m_longitude = new DegreesMinutesEdit(QString(), QStringLiteral("Text1_5"), QStringLiteral("Text1_4"),
                                         QStringLiteral("Text1_3"), frame);
    m_longitude->setObjectName(QStringLiteral("Frame1_1"));
    setTwipsGeometry(m_longitude, 120, 1080, kDegreesMinutesFrameWidth, 732);
    m_latitude = new DegreesMinutesEdit(QString(), QStringLiteral("Text1_0"), QStringLiteral("Text1_1"),
                                        QStringLiteral("Text1_2"), frame);
    m_latitude->setObjectName(QStringLiteral("Frame1_0"));
    setTwipsGeometry(m_latitude, 120, 1920, 6300, 732);
    m_texts->add([this] {
        m_longitude->setTitle(tr("Longitude"));
        m_latitude->setTitle(tr("Latitude"));
    });
    m_hemisphere = addCaptioned<QCheckBox>(m_latitude, "chkHemisphere", QT_TR_NOOP("Northern Hemisphere"));
    // The frame is narrow for its caption in the window's bold font.
    QFont small = font();
    small.setBold(false);
    small.setPointSizeF(8.25);
    m_hemisphere->setFont(small);
    setTwipsGeometry(m_hemisphere, kDegreesMinutesBoxesEnd + 60, 240, 2100, 288);

    addLabel(frame, QT_TR_NOOP("Height in metres above sea level"), 120, 2760, 1620, 540);
    m_msl = addBox(frame, "txtMSL", 1800, 2880, 852);
    addLabel(frame, QT_TR_NOOP("Twilight Angle"), 2760, 2760, 900, 540);
    m_twilight = addBox(frame, "txtTwilight", 3720, 2880, 615);
    m_hanafi = addCaptioned<QCheckBox>(frame, "chkHanafi", QT_TR_NOOP("Hanafi Asr"));
    // Room for the caption in every language, clear of the twilight box.
    setTwipsGeometry(m_hanafi, 4620, 2880, kListsRight - 4620, 288);
}

void SettingsWindow::buildSoundsTab(QGroupBox* frame) {
    //: Adan: the call to prayer
    m_adanEnabled = addCaptioned<QCheckBox>(frame, "Check1", QT_TR_NOOP("Enable Adan"));
    m_adanEnabled->setChecked(true);
    setTwipsGeometry(m_adanEnabled, 120, 360, 2400, 288);

    const auto soundRow = [&](const char* caption, const char* listName, const char* playName, int top) {
        addLabel(frame, caption, 120, top, 1740, 315);
        auto* list = new QComboBox(frame);
        list->setObjectName(QString::fromLatin1(listName));
        setTwipsGeometry(list, 1920, top, 1980, 315);
        auto* play = new QPushButton(frame);
        play->setObjectName(QString::fromLatin1(playName));
        play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        play->setAutoDefault(false);
        //: The play button's name, for a screen reader; %1 is its list's caption ("Select Adan")
        m_texts->add([play, caption] { play->setAccessibleName(tr("Play %1").arg(tr(caption))); });
        setTwipsGeometry(play, 3960, top, 480, 315);
        m_play[m_adan ? 1 : 0] = play;
        connect(play, &QPushButton::clicked, this, [this, list] { playShown(list); });
        connect(list, &QComboBox::activated, this, [this, list](int index) { soundChosen(list, index); });
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] {
            if (list->currentData(kOtherFileRole).toBool())
                return;
            // What "Other file..." goes back to when its dialog is cancelled.
            list->setProperty("lastSetting", list->currentData());
            list->setToolTip(list->currentData().toString());
            setSetting(list == m_fajrAdan ? &SettingsRecord::fajradan : &SettingsRecord::adan,
                       utf8(list->currentData().toString()));
        });
        return list;
    };
    m_adan = soundRow(QT_TR_NOOP("Select Adan"), "cmbAdan", "cmdPlayAdan", 720);
    m_fajrAdan = soundRow(QT_TR_NOOP("Select Fajr Adan"), "cmbFAdan", "cmdPlayFAdan", 1200);
    // The play buttons' tooltips (Play or Stop), and the lists' last entry.
    m_texts->add([this] {
        showPreviewButtons();
        for (QComboBox* list : {m_adan, m_fajrAdan}) {
            const int last = list->count() - 1;
            if (last >= 0 && list->itemData(last, kOtherFileRole).toBool())
                list->setItemText(last, otherFileText());
        }
    });

    m_warningEnabled = addCaptioned<QCheckBox>(frame, "Check2", QT_TR_NOOP("Enable Warning"));
    m_warningEnabled->setChecked(true);
    setTwipsGeometry(m_warningEnabled, 120, 1680, 2400, 288);
    addLabel(frame, QT_TR_NOOP("Warning Minutes before Adan"), 120, 2280, 3060);
    m_warningMinutes = addBox(frame, "Text2", 3240, 2280, 615);
    m_warningMinutes->setText(QStringLiteral("10"));
    addLabel(frame, QT_TR_NOOP("Warning Text"), 120, 2760, 3060);
    m_warningText = addBox(frame, "txtWarningtxt", 3240, 2760, 1560);
    m_warningText->setText(QStringLiteral(" Minutes to Adan"));
}

void SettingsWindow::buildCalculationTab(QGroupBox* frame) {
    addLabel(frame, QT_TR_NOOP("Default Twilight Angle"), 240, 600, 2220);
    m_defaultAngle = addBox(frame, "Text3", 2520, 600, 615);
    addLabel(frame, QT_TR_NOOP("Twilight Angle for Fajr"), 240, 1200, 2220);
    m_fajrAngle = addBox(frame, "txtTAFajr", 2520, 1200, 615);
    addLabel(frame, QT_TR_NOOP("Twilight Angle for Isha"), 240, 1800, 2220);
    m_ishaAngle = addBox(frame, "txtTAIsha", 2520, 1800, 615);
    for (QLineEdit* box : {m_defaultAngle, m_fajrAngle, m_ishaAngle})
        box->setText(QStringLiteral("18"));
    // A location from the city database knows its zone; this box decides whether its clocks'
    // changes are followed or its stored offset holds all year.
    m_followDaylightSaving =
        addCaptioned<QCheckBox>(frame, "chkDaylightSaving", QT_TR_NOOP("Follow daylight saving time"));
    m_followDaylightSaving->setChecked(true);
    setTwipsGeometry(m_followDaylightSaving, 240, 2400, 3600, 300);
}

void SettingsWindow::buildInterfaceTab(QGroupBox* frame) {
    // The language: the desktop's, or one of those nuvar speaks by its own name (never translated).
    QLabel* languageCaption = addLabel(frame, QT_TR_NOOP("&Language"), 360, 330, 1200);
    m_language = new QComboBox(frame);
    m_language->setObjectName(QStringLiteral("cmbLanguage"));
    m_language->addItem(QString(), QString());
    for (const LanguageChoice& choice : languageChoices())
        m_language->addItem(QString::fromUtf8(choice.ownName), QString::fromLatin1(choice.code));
    setTwipsGeometry(m_language, 1560, 300, 2775, 345);
    languageCaption->setBuddy(m_language);
    m_texts->add([this] {
        m_language->setItemText(0, tr("System default"));
        m_language->setAccessibleName(tr("Language"));
    });

    auto* label = addLabel(frame, QT_TR_NOOP("Transparency Level"), 240, 840, 4200);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(designFont("Courier New"));
    m_transparency = new QSlider(Qt::Horizontal, frame);
    m_transparency->setObjectName(QStringLiteral("sliTransparency"));
    m_transparency->setRange(1, 255);
    m_transparency->setSingleStep(1);
    m_transparency->setPageStep(5);
    setTwipsGeometry(m_transparency, 360, 1200, 3975, 300);
    auto* strip = new QFrame(frame);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, Qt::black);
    strip->setPalette(palette);
    setTwipsGeometry(strip, 450, 1440, 3780, 45);
    m_speakGreeting =
        addCaptioned<QCheckBox>(frame, "chkSpeakGreeting", QT_TR_NOOP("Speak the greeting at start"));
    setTwipsGeometry(m_speakGreeting, 360, 1800, 4200, 300);
    m_animateTrayIcon =
        addCaptioned<QCheckBox>(frame, "chkAnimateTrayIcon", QT_TR_NOOP("Animate the tray icon"));
    setTwipsGeometry(m_animateTrayIcon, 360, 2220, 4200, 300);
    m_desktopNotifications =
        addCaptioned<QCheckBox>(frame, "chkDesktopNotifications", QT_TR_NOOP("&Desktop notifications"));
    m_texts->add([this] {
        m_desktopNotifications->setAccessibleName(tr("Desktop notifications"));
        m_desktopNotifications->setToolTip(tr("The warning and the adhan also show as notifications"));
    });
    setTwipsGeometry(m_desktopNotifications, 360, 2640, 4200, 300);
    // Unticked or ticked by the user, the clock is stored as 12 or 24 hours; until then it is the
    // language's own.
    m_twentyFourHours = addCaptioned<QCheckBox>(frame, "chkTwentyFourHours", QT_TR_NOOP("24-hour clock"));
    setTwipsGeometry(m_twentyFourHours, 360, 3060, 2280, 300);
    m_latinDigits = addCaptioned<QCheckBox>(frame, "chkLatinDigits", QT_TR_NOOP("Latin digits"));
    //: Tooltip of "Latin digits": times and dates in 0-9 rather than the language's own digits
    m_texts->add([this] {
        m_latinDigits->setToolTip(tr("Times and dates in the digits 0 to 9 in every language"));
        // Not yet chosen, the clock follows the language.
        showClock();
    });
    setTwipsGeometry(m_latinDigits, 2700, 3060, 2160, 300);
}

void SettingsWindow::buildClockTab(QGroupBox* frame) {
    const char* captions[3] = {QT_TR_NOOP("Hour Hand Color"), QT_TR_NOOP("Minute Hand Color"),
                               QT_TR_NOOP("Second Hand Color")};
    const int labelTops[3] = {360, 840, 1320};
    const int buttonTops[3] = {240, 720, 1200};
    for (int i = 0; i < 3; ++i) {
        addLabel(frame, captions[i], 480, labelTops[i], 3360);
        auto* button = new QPushButton(frame);
        button->setObjectName(QStringLiteral("cmdColor_%1").arg(i));
        button->setAutoDefault(false);
        setTwipsGeometry(button, 4080, buttonTops[i], 735, 420);
        connect(button, &QPushButton::clicked, this, [this, i] { chooseHandColour(i); });
        m_colour[std::size_t(i)] = button;
    }
    addLabel(frame, QT_TR_NOOP("Clock Face "), 480, 2040, 1620);
    m_clockFace = new QComboBox(frame);
    m_clockFace->setObjectName(QStringLiteral("cmbClock"));
    setTwipsGeometry(m_clockFace, 2160, 1920, 2700, 315);
    m_texts->add([this] {
        for (int i = 0; i < m_clockFace->count(); ++i) {
            if (const QString title = faceTitle(m_clockFace->itemData(i).toString());
                title != m_clockFace->itemData(i).toString())
                m_clockFace->setItemText(i, title);
        }
    });
}

void SettingsWindow::buildStartupTab(QGroupBox* frame) {
    const char* captions[2] = {QT_TR_NOOP("Start at login?"), QT_TR_NOOP("Start Minimised?")};
    const int tops[2] = {600, 1200};
    for (int i = 0; i < 2; ++i) {
        const QByteArray name = QByteArrayLiteral("chkStartup_") + QByteArray::number(i);
        auto* box = addCaptioned<QCheckBox>(frame, name.constData(), captions[i]);
        box->setFont(designFont("MS Sans Serif"));
        setTwipsGeometry(box, 960, tops[i], 3600, 372);
        m_startup[std::size_t(i)] = box;
    }
}

void SettingsWindow::buildMethodTab(QGroupBox* frame) {
    QLabel* methodCaption = addLabel(frame, QT_TR_NOOP("&Method"), 120, 300, 1380);
    m_method = new QComboBox(frame);
    m_method->setObjectName(QStringLiteral("cmbMethod"));
    m_method->addItem(QString(),
                      QString::fromLatin1(kClassicMethod.data(), qsizetype(kClassicMethod.size())));
    for (const MethodDefinition& method : namedMethods())
        m_method->addItem(QString(), QString::fromLatin1(method.name.data(), qsizetype(method.name.size())));
    setTwipsGeometry(m_method, 1500, 270, kListsRight - 1500, 345);
    methodCaption->setBuddy(m_method);

    QLabel* ruleCaption = addLabel(frame, QT_TR_NOOP("&High latitudes"), 120, 720, 1380);
    m_highLatitude = new QComboBox(frame);
    m_highLatitude->setObjectName(QStringLiteral("cmbHighLat"));
    for (const HighLatitudeRule rule : kRules)
        m_highLatitude->addItem(QString(), QString::fromLatin1(highLatitudeRuleName(rule).data(),
                                                               qsizetype(highLatitudeRuleName(rule).size())));
    setTwipsGeometry(m_highLatitude, 1500, 690, kListsRight - 1500, 345);
    ruleCaption->setBuddy(m_highLatitude);

    addLabel(frame, QT_TR_NOOP("Custom angles: Fajr"), 120, 1140, 2340);
    m_customFajr = addBox(frame, "txtCustomFajr", 2520, 1140, 615);
    addLabel(frame, QT_TR_NOOP("Isha"), 3180, 1140, 660);
    m_customIsha = addBox(frame, "txtCustomIsha", 3840, 1140, 615);
    addLabel(frame, QT_TR_NOOP("or Isha minutes after Maghrib"), 120, 1500, 3600);
    m_customIshaMinutes = addBox(frame, "txtCustomIshaMinutes", 3840, 1500, 615);

    addLabel(frame, QT_TR_NOOP("Minutes added to each time"), 120, 1920, 3600);
    for (std::size_t i = 0; i < kOffsetBoxes.size(); ++i) {
        const int left = 120 + int(i % 3) * 1620;
        const int top = 2220 + int(i / 3) * 360;
        addLabel(frame, kOffsetBoxes[i].caption, left, top, 1000);
        m_offsets[i] = addBox(frame, kOffsetBoxes[i].boxName, left + 1000, top, 495);
    }

    addLabel(frame, QT_TR_NOOP("Hijri date adjustment (days)"), 120, 3060, 3600);
    m_hijriAdjustment = addBox(frame, "txtHijriAdjust", 3840, 3060, 615);
    m_texts->add([this] {
        for (QLineEdit* box : m_offsets)
            box->setToolTip(tr("Whole minutes from -30 to 30"));
        m_hijriAdjustment->setToolTip(tr("Whole days from -2 to 2, after the local sighting"));
        // The stored name stays in each entry's data; only the shown title is translated.
        m_method->setItemText(0, tr("Classic (the Calculation tab's angles)"));
        for (int i = 1; i < m_method->count(); ++i) {
            if (const MethodDefinition* method = findMethod(utf8(m_method->itemData(i).toString())))
                m_method->setItemText(i, methodTitle(*method));
        }
        showRuleTitles();
    });

    connect(m_method, &QComboBox::currentIndexChanged, this, [this] { methodChosen(); });
}

// Handlers that take effect at once.

void SettingsWindow::guarded(const char* location, const std::function<void()>& handler) {
    runStep(*m_services.failures, FailureStyle{location}, handler);
}

template <class Value> void SettingsWindow::setSetting(Value SettingsRecord::*member, const Value& value) {
    m_values.*member = value;
    m_state.settings.*member = value;
}

void SettingsWindow::setCalculation(const char* field, const QVariant& value) {
    const CalculationField& setting = calculationField(field);
    try {
        for (CalculationSettings* calculation : {&m_values.calculation, &m_state.settings.calculation}) {
            CalculationSettings changed = *calculation;
            setting.set(changed, value);
            *calculation = changed;
        }
    } catch (const std::exception&) {
        // Refused: the box shows it, and no Apply stores while it does.
    }
}

void SettingsWindow::addByteBox(QLineEdit* box, const std::function<QString()>& caption,
                                std::uint8_t SettingsRecord::*member) {
    const ValueRange& range = *settingField(member).range;
    m_checked->addRange(box, caption, range);
    connect(box, &QLineEdit::textChanged, this, [this, box, member, range](const QString& text) {
        if (const std::optional<double> number = numberInRange(range, utf8(text)))
            setSetting(member, static_cast<std::uint8_t>(*number));
    });
}

void SettingsWindow::connectHandlers() {
    // The Location tab's boxes write the copy that its Apply stores: what the user sees is saved.
    connect(m_cityName, &QLineEdit::textChanged, this, [this](const QString& t) { m_copy.city = utf8(t); });
    connect(m_region, &QLineEdit::textChanged, this, [this](const QString& t) { m_copy.Region = utf8(t); });
    connect(m_country, &QLineEdit::textChanged, this, [this](const QString& t) { m_copy.country = utf8(t); });
    // A checked box changes the copy only while it is accepted: a refused text leaves the copy at
    // the last accepted value, as the settings are.
    connect(m_timeZone, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_checked->accepts(m_timeZone))
            m_copy.TimeZone = utf8(t);
    });
    // The height takes effect while it is one the earth has.
    m_checked->addRange(
        m_msl, [] { return tr("Height in metres above sea level"); }, valueRange(RangedValue::Height), true);
    connect(m_msl, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (const auto height = numberInRange(valueRange(RangedValue::Height), utf8(t), true)) {
            editCurrentCity([&](CityRecord& city) { city.MSL = *height; });
            m_copy.MSL = *height;
        }
    });
    m_checked->addTimeZone(m_timeZone, [] { return tr("Time Zone"); });
    m_checked->addRange(
        m_latitude->decimalBox(), [] { return tr("Latitude"); }, valueRange(RangedValue::Latitude));
    m_checked->addRange(
        m_longitude->decimalBox(), [] { return tr("Longitude"); }, valueRange(RangedValue::Longitude));
    addByteBox(
        m_twilight, [] { return tr("Twilight Angle"); }, &SettingsRecord::twilightangle);
    connect(m_latitude, &DegreesMinutesEdit::coordinateChanged, this, [this](double v) {
        if (m_checked->accepts(m_latitude->decimalBox()))
            m_copy.Latitude = v;
    });
    connect(m_longitude, &DegreesMinutesEdit::coordinateChanged, this, [this](double v) {
        if (m_checked->accepts(m_longitude->decimalBox()))
            m_copy.Longitude = v;
    });
    // The user's clicks only, whatever the boxes show: one inverts the Asr reckoning, the other
    // flips the current location's latitude to the other side of the equator.
    connect(m_hanafi, &QCheckBox::clicked, this,
            [this] { editCurrentCity([](CityRecord& city) { city.isHanafi = !city.isHanafi; }); });
    connect(m_hemisphere, &QCheckBox::clicked, this,
            [this] { editCurrentCity([](CityRecord& city) { city.Latitude = -city.Latitude; }); });

    connect(m_adanEnabled, &QCheckBox::toggled, this,
            [this](bool on) { setSetting(&SettingsRecord::adanenabled, on); });
    connect(m_warningEnabled, &QCheckBox::toggled, this,
            [this](bool on) { setSetting(&SettingsRecord::warningenabled, on); });
    addByteBox(
        m_warningMinutes, [] { return tr("Warning Minutes before Adan"); }, &SettingsRecord::warningminutes);
    connect(m_warningText, &QLineEdit::textChanged, this,
            [this](const QString& t) { setSetting(&SettingsRecord::warningtxt, utf8(t)); });

    addByteBox(
        m_defaultAngle, [] { return tr("Default Twilight Angle"); }, &SettingsRecord::twilightangle);
    addByteBox(
        m_fajrAngle, [] { return tr("Twilight Angle for Fajr"); }, &SettingsRecord::twilightanglefajr);
    addByteBox(
        m_ishaAngle, [] { return tr("Twilight Angle for Isha"); }, &SettingsRecord::twilightangleisha);
    connect(m_followDaylightSaving, &QCheckBox::toggled, this,
            [this](bool on) { setSetting(&SettingsRecord::followdaylightsaving, on); });
    connect(m_speakGreeting, &QCheckBox::toggled, this,
            [this](bool on) { setSetting(&SettingsRecord::speakgreeting, on); });
    connect(m_animateTrayIcon, &QCheckBox::toggled, this,
            [this](bool on) { setSetting(&SettingsRecord::animatetrayicon, on); });
    connect(m_desktopNotifications, &QCheckBox::toggled, this,
            [this](bool on) { setSetting(&SettingsRecord::desktopnotifications, on); });
    connect(m_language, &QComboBox::currentIndexChanged, this,
            [this] { setSetting(&SettingsRecord::language, utf8(m_language->currentData().toString())); });
    // Only the user's click stores a clock; what the box shows before is the language's custom.
    connect(m_twentyFourHours, &QCheckBox::clicked, this, [this](bool on) {
        setSetting(&SettingsRecord::clockhours, static_cast<std::uint8_t>(on ? 24 : 12));
    });
    connect(m_latinDigits, &QCheckBox::toggled, this,
            [this](bool on) { setSetting(&SettingsRecord::latindigits, on); });

    connect(m_transparency, &QSlider::valueChanged, this, [this](int value) {
        setSetting(&SettingsRecord::transparency, static_cast<std::uint8_t>(value));
    });
    connect(m_clockFace, &QComboBox::currentIndexChanged, this,
            [this] { setSetting(&SettingsRecord::clockface, utf8(m_clockFace->currentData().toString())); });

    // The Method tab: each box is checked by its setting's own rule and takes effect while it is
    // accepted; the boxes the chosen method does not use are disabled and not checked.
    const auto methodBox = [this](QLineEdit* box, const char* field, const CheckedBoxes::Text& caption) {
        const CalculationField& setting = calculationField(field);
        m_checked->add(
            box,
            [&setting](const QString& text) {
                CalculationSettings scratch;
                try {
                    setting.set(scratch, text);
                    return true;
                } catch (const std::exception&) {
                    return false;
                }
            },
            CheckedBoxes::Text([caption, &setting] {
                //: %1 names a box ("The custom Fajr angle"), %2 what it takes
                return tr("%1 takes %2.").arg(caption(), QString::fromLatin1(setting.accepts));
            }));
        connect(box, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { setCalculation(field, text); });
        box->setProperty(kFieldProperty, QString::fromLatin1(field));
    };
    methodBox(m_customFajr, "customfajrangle", [] { return tr("The custom Fajr angle"); });
    methodBox(m_customIsha, "customishaangle", [] { return tr("The custom Isha angle"); });
    methodBox(m_customIshaMinutes, "customishaminutes", [] { return tr("The custom Isha minutes"); });
    for (std::size_t i = 0; i < kOffsetBoxes.size(); ++i)
        methodBox(m_offsets[i], kOffsetBoxes[i].field, [i] {
            //: %1 is a prayer time's name ("Fajr")
            return tr("The %1 offset").arg(tr(kOffsetBoxes[i].caption));
        });
    methodBox(m_hijriAdjustment, "hijriadjust", [] { return tr("The Hijri date adjustment"); });
    connect(m_method, &QComboBox::currentIndexChanged, this,
            [this] { setCalculation("method", m_method->currentData()); });
    connect(m_highLatitude, &QComboBox::currentIndexChanged, this,
            [this] { setCalculation("highlatrule", m_highLatitude->currentData()); });
}

void SettingsWindow::loadStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        MessageBox::information(this, kMessageTitle, shownDescription(failureOf(error)));
    }
}

void SettingsWindow::load() {
    const ProgramPaths& paths = *m_services.paths;
    LocationStore& store = *m_services.store;
    loadStep([&] {
        m_copy = store.getcity(m_services.place->city().CityID, QString::fromLatin1(kCurrentLocTable));
        if (m_copy.CityID == 0)
            m_copy = store.getcity(m_services.place->city().CityID, QString::fromLatin1(kLocationsTable));
    });
    // Filling a box runs its handler as typing would: the copy and the settings follow.
    const CityRecord loaded = m_copy;
    loadStep([&] { m_cityName->setText(text(loaded.city)); });
    loadStep([&] { m_country->setText(text(loaded.country)); });
    loadStep([&] { m_msl->setText(text(formatGeneral(loaded.MSL))); });
    loadStep([&] { m_region->setText(text(loaded.Region)); });
    loadStep([&] { m_timeZone->setText(text(loaded.TimeZone)); });
    loadStep([&] { m_twilight->setText(text(m_state.defaultTwilightAngle.toString())); });
    // Setting the two boxes here runs none of their click handlers.
    loadStep([&] { m_hanafi->setChecked(m_copy.isHanafi); });
    loadStep([&] { m_hemisphere->setChecked(m_copy.Latitude >= 0.0); });
    loadStep(
        [&] { m_latitude->showCoordinate(m_copy.Latitude, DegreesMinutesEdit::FillOrder::DegreesFirst); });
    loadStep(
        [&] { m_longitude->showCoordinate(m_copy.Longitude, DegreesMinutesEdit::FillOrder::DecimalFirst); });
    // The window opens on the settings as stored: an edit a closed window left in force is undone.
    loadStep([&] { m_services.settings->putStoredInForce(); });
    m_values = m_state.settings;
    // The controls show what was read; filling a list runs its handler for every entry added.
    const SettingsRecord stored = m_state.settings;
    loadStep([&] { m_transparency->setValue(stored.transparency); });
    loadStep([&] {
        fillSoundList(m_adan);
        fillSoundList(m_fajrAdan);
        showSound(m_adan, text(stored.adan));
        showSound(m_fajrAdan, text(stored.fajradan));
    });
    loadStep([&] {
        const QString folder = paths.clockFolder();
        for (QString name = getNextFile(folder, QStringLiteral(".bmp"), *m_services.failures);
             !name.isEmpty(); name = getNextFile(folder, QStringLiteral(".bmp"), *m_services.failures))
            m_clockFace->addItem(faceTitle(name), name);
        const QString face = text(stored.clockface);
        if (face.isEmpty())
            return;
        int shown = m_clockFace->findData(face);
        if (shown < 0 && QFileInfo(face).absolutePath() == QFileInfo(folder).absoluteFilePath())
            shown = m_clockFace->findData(QFileInfo(face).fileName());
        if (shown < 0) {
            // A face elsewhere, or one that is gone: shown by its name and kept as stored.
            m_clockFace->addItem(Utility::FileNamePart(face), face);
            shown = m_clockFace->count() - 1;
        }
        m_clockFace->setCurrentIndex(shown);
    });
    loadStep([&] { m_fajrAngle->setText(QString::number(stored.twilightanglefajr)); });
    loadStep([&] { m_ishaAngle->setText(QString::number(stored.twilightangleisha)); });
    loadStep([&] { m_defaultAngle->setText(QString::number(stored.twilightangle)); });
    loadStep([&] { m_followDaylightSaving->setChecked(stored.followdaylightsaving); });
    loadStep([&] { m_speakGreeting->setChecked(stored.speakgreeting); });
    loadStep([&] { m_animateTrayIcon->setChecked(stored.animatetrayicon); });
    loadStep([&] { m_desktopNotifications->setChecked(stored.desktopnotifications); });
    loadStep([&] {
        const QString language = text(stored.language);
        int shown = m_language->findData(language);
        if (shown < 0) {
            // A language stored elsewhere (nuvar-cli) that the list does not offer: kept as stored.
            m_language->addItem(language, language);
            shown = m_language->count() - 1;
        }
        m_language->setCurrentIndex(shown);
    });
    loadStep([&] { showClock(); });
    loadStep([&] { m_latinDigits->setChecked(stored.latindigits); });
    loadStep([&] { m_warningText->setText(text(stored.warningtxt)); });
    loadStep([&] { m_adanEnabled->setChecked(stored.adanenabled); });
    loadStep([&] { m_warningEnabled->setChecked(stored.warningenabled); });
    loadStep([&] { m_warningMinutes->setText(QString::number(stored.warningminutes)); });
    loadStep([&] { showCalculation(stored.calculation); });
    showHandColours();
    // The Startup tab shows what the desktop will do at the next login.
    loadStep([&] {
        const StartupRegistration::LoginState login = m_services.registration->loginState();
        m_startup[0]->setChecked(login.atLogin);
        m_startup[1]->setChecked(login.minimised);
    });
    // Long texts show from their start.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setCursorPosition(0);
    // What the window opened with: changes are counted from here.
    m_baseline = m_values;
    m_copyBaseline = m_copy;
    m_flagsBaseline = {m_hanafi->isChecked(), m_hemisphere->isChecked()};
    m_startupBaseline = {m_startup[0]->isChecked(), m_startup[1]->isChecked()};
}

// Sounds: the sound folder's files of every format the player plays, then the user's own sound
// folder's, then "Other file...". An entry holds the setting it stands for: a bare name for the
// sound folder, a full path for anything else.
void SettingsWindow::fillSoundList(QComboBox* list) {
    const ProgramPaths& paths = *m_services.paths;
    const QString ownFolder = paths.dataFolder() + QStringLiteral("/adan");
    for (const QString& folder : {paths.soundFolder(), ownFolder}) {
        for (const QString& extension : QtSoundPlayer::playableExtensions()) {
            for (QString name = getNextFile(folder, extension, *m_services.failures); !name.isEmpty();
                 name = getNextFile(folder, extension, *m_services.failures))
                list->addItem(name, folder == ownFolder ? folder + QLatin1Char('/') + name : name);
        }
    }
    list->addItem(otherFileText());
    list->setItemData(list->count() - 1, true, kOtherFileRole);
}

void SettingsWindow::showSound(QComboBox* list, const QString& setting) {
    const ProgramPaths& paths = *m_services.paths;
    const QString file = QFileInfo(paths.soundFile(setting)).absoluteFilePath();
    for (int i = 0; i < list->count(); ++i) {
        const QVariant entry = list->itemData(i);
        if (entry.isValid() && QFileInfo(paths.soundFile(entry.toString())).absoluteFilePath() == file) {
            list->setCurrentIndex(i);
            return;
        }
    }
    // Not listed (a file elsewhere, or one that is gone): shown by its name and kept as stored.
    const int at = list->count() - 1;
    list->insertItem(at, Utility::FileNamePart(setting), setting);
    list->setCurrentIndex(at);
}

void SettingsWindow::soundChosen(QComboBox* list, int index) {
    if (!list->itemData(index, kOtherFileRole).toBool())
        return;
    const QString previous = list->property("lastSetting").toString();
    QString file;
    if (m_services.chooseSoundFile) {
        file = m_services.chooseSoundFile(this, m_services.paths->dataFolder());
    } else {
        QStringList patterns;
        for (const QString& extension : QtSoundPlayer::playableExtensions())
            patterns << QLatin1Char('*') + extension;
        //: The file dialog's filter; %1 lists the patterns (*.mp3 *.wav ...)
        file = QFileDialog::getOpenFileName(this, tr("Select Adan"), m_services.paths->dataFolder(),
                                            tr("Sounds (%1)").arg(patterns.join(QLatin1Char(' '))));
    }
    if (file.isEmpty()) {
        showSound(list, previous);
        return;
    }
    showSound(list, QFileInfo(file).absoluteFilePath());
}

QString SettingsWindow::shownSetting(const QComboBox* list) const {
    return list->currentData().toString();
}

void SettingsWindow::playShown(QComboBox* list) {
    guarded("In cmdPlayAdan_Click ", [&] {
        SoundPlayer& player = *m_services.player;
        if (m_preview == list && player.isPlaying()) {
            stopPreview();
            return;
        }
        const QString setting = shownSetting(list);
        if (setting.isEmpty())
            return;
        player.play(utf8(m_services.paths->soundFile(setting)));
        m_preview = list;
        m_previewWatch.start();
        showPreviewButtons();
    });
}

// The button of the playing list shows Stop until its sound ends.
void SettingsWindow::showPreviewButtons() {
    if (m_preview && !m_services.player->isPlaying())
        m_preview = nullptr;
    if (!m_preview)
        m_previewWatch.stop();
    const std::array<QComboBox*, 2> lists{m_adan, m_fajrAdan};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const bool stops = m_preview == lists[i];
        m_play[i]->setIcon(style()->standardIcon(stops ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
        m_play[i]->setToolTip(stops ? tr("Stop") : tr("Play"));
    }
}

void SettingsWindow::stopPreview() {
    if (m_preview && m_services.player->isPlaying())
        m_services.player->stop();
    m_preview = nullptr;
    showPreviewButtons();
}

void SettingsWindow::showHandColours() {
    const std::int32_t colours[3] = {m_state.settings.hourhandcolor, m_state.settings.minutehandcolor,
                                     m_state.settings.secondhandcolor};
    for (int i = 0; i < 3; ++i) {
        QPixmap swatch(twipsToPixels(this, 480), twipsToPixels(this, 240));
        swatch.fill(colourOf(colours[i]));
        QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
        m_colour[std::size_t(i)]->setIcon(swatch);
        m_colour[std::size_t(i)]->setIconSize(swatch.size());
    }
}

void SettingsWindow::chooseHandColour(int hand) {
    std::int32_t SettingsRecord::*const members[3] = {
        &SettingsRecord::hourhandcolor, &SettingsRecord::minutehandcolor, &SettingsRecord::secondhandcolor};
    const std::int32_t current = m_values.*members[hand];
    std::optional<QColor> chosen;
    if (m_services.chooseColor) {
        chosen = m_services.chooseColor(colourOf(current), this);
    } else {
        const QColor colour = QColorDialog::getColor(colourOf(current), this);
        if (colour.isValid())
            chosen = colour;
    }
    // A cancelled dialog keeps the hand's colour.
    if (!chosen)
        return;
    setSetting(members[hand], storedColour(*chosen));
    showHandColours();
}

// Apply, OK and Cancel: one rule for every tab.

void SettingsWindow::revealBox(QWidget* box) {
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->widget(i)->isAncestorOf(box))
            m_tabs->setCurrentIndex(i);
    }
}

bool SettingsWindow::locationChanged() const {
    return m_copy != m_copyBaseline || m_hanafi->isChecked() != m_flagsBaseline[0] ||
           m_hemisphere->isChecked() != m_flagsBaseline[1];
}

bool SettingsWindow::startupChanged() const {
    return m_startup[0]->isChecked() != m_startupBaseline[0] ||
           m_startup[1]->isChecked() != m_startupBaseline[1];
}

QList<QPair<QString, QVariant>> SettingsWindow::changedSettings() const {
    QList<QPair<QString, QVariant>> changed;
    for (const SettingField& field : settingFields()) {
        const QVariant value = fieldValue(m_values, field);
        if (value != fieldValue(m_baseline, field))
            changed.append({field.qname(), value});
    }
    for (const CalculationField& field : calculationFields()) {
        const QVariant value = field.get(m_values.calculation);
        if (value != field.get(m_baseline.calculation))
            changed.append({field.qname(), value});
    }
    return changed;
}

bool SettingsWindow::hasUnappliedChanges() const {
    return !changedSettings().isEmpty() || locationChanged() || startupChanged() || m_checked->anyRefused();
}

void SettingsWindow::applyTab(bool thenClose) {
    // Nothing is stored while a box holds what cannot be: memory keeps the last accepted value.
    if (m_checked->refuseFirst(this, [this](QWidget* box) { revealBox(box); }))
        return;
    const bool ran = runStep(*m_services.failures, kApplyStyle, [&] {
        if (locationChanged())
            ApplyVals();
        if (startupChanged()) {
            m_services.registration->applyStartupTab(m_startup[0]->isChecked(), m_startup[1]->isChecked());
            m_startupBaseline = {m_startup[0]->isChecked(), m_startup[1]->isChecked()};
        }
        storeSettings();
    });
    if (!ran) {
        // The status panel may be out of sight behind this window: say it here too. The window
        // stays open with everything as it was, so nothing is lost.
        MessageBox::warning(this, kMessageTitle, tr("The settings were not stored."));
        return;
    }
    m_applied = true;
    if (thenClose)
        close();
}

void SettingsWindow::editCurrentCity(const std::function<void(CityRecord&)>& change) {
    CityRecord city = m_services.place->city();
    change(city);
    m_services.place->set(city);
}

void SettingsWindow::ApplyVals() {
    CityRecord city = m_copy;
    city.isHanafi = m_hanafi->isChecked();
    city.isNorthernHemisphere = m_hemisphere->isChecked();
    if (const std::optional<TimeZoneEntry> zone = typedTimeZone(m_timeZone->text()))
        applyTimeZoneEntry(city, *zone);
    const CityRowsStored stored =
        storeCityRows(m_services.store->database(), city, m_state.defaultTwilightAngle);
    m_copy = city;
    if (stored == CityRowsStored::Both)
        m_services.place->setStoredEdit(
            m_services.store->getcity(m_copy.CityID, QString::fromLatin1(kCurrentLocTable)));
    m_copyBaseline = m_copy;
    m_flagsBaseline = {m_hanafi->isChecked(), m_hemisphere->isChecked()};
}

// The fields this window changed go over what is stored now, so a setting changed elsewhere
// while the window was open (nuvar-cli settings set) stays; the settings in force then become
// what is stored, the other program's changes included.
void SettingsWindow::storeSettings() {
    m_services.settings->storeChanges(changedSettings());
    m_values = m_state.settings;
    m_baseline = m_values;
}

void SettingsWindow::showCalculation(const CalculationSettings& calculation) {
    const auto shown = [&](const char* field) { return calculationField(field).get(calculation).toString(); };
    m_method->setCurrentIndex(std::max(0, m_method->findData(shown("method"))));
    m_highLatitude->setCurrentIndex(std::max(0, m_highLatitude->findData(shown("highlatrule"))));
    m_customFajr->setText(shown("customfajrangle"));
    m_customIsha->setText(shown("customishaangle"));
    m_customIshaMinutes->setText(shown("customishaminutes"));
    for (std::size_t i = 0; i < kOffsetBoxes.size(); ++i)
        m_offsets[i]->setText(shown(kOffsetBoxes[i].field));
    m_hijriAdjustment->setText(shown("hijriadjust"));
    methodChosen();
}

// The custom angles count only for "custom", a high-latitude rule only for a named method: the
// boxes that do not count are shown as stored and cannot be edited.
void SettingsWindow::methodChosen() {
    const std::string name = utf8(m_method->currentData().toString());
    const MethodDefinition* method = findMethod(name);
    const bool custom = method && method->name == kCustomMethod;
    for (QLineEdit* box : {m_customFajr, m_customIsha, m_customIshaMinutes}) {
        box->setEnabled(custom);
        // A box that no longer counts shows the value in force: a refused text left in it would
        // stay on screen while Apply stores a value it never changed.
        if (!custom && !m_checked->accepts(box)) {
            const QString field = box->property(kFieldProperty).toString();
            box->setText(calculationField(field.toLatin1().constData()).get(m_values.calculation).toString());
        }
    }
    m_highLatitude->setEnabled(method != nullptr);
    showRuleTitles();
}

void SettingsWindow::showClock() {
    const std::uint8_t hours = m_values.clockhours;
    m_twentyFourHours->setChecked(hours == 24 || (hours != 12 && languageUsesTwentyFourHours(QLocale())));
}

// The first rule names the chosen method's own rule.
void SettingsWindow::showRuleTitles() {
    for (std::size_t i = 1; i < std::size(kRules); ++i)
        m_highLatitude->setItemText(int(i), capitalisedRuleTitle(kRules[i]));
    const MethodDefinition* method = findMethod(utf8(m_method->currentData().toString()));
    //: The high-latitude rule that the chosen method uses; %1 is that rule ("middle of the night")
    m_highLatitude->setItemText(0, method ? tr("Method's own: %1").arg(ruleTitle(method->defaultRule))
                                          : capitalisedRuleTitle(HighLatitudeRule::MethodDefault));
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    if (hasUnappliedChanges() &&
        MessageBox::question(this, kMessageTitle, tr("This will cancel all setting changes!"),
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        event->ignore();
        return;
    }
    // A sound the play buttons started ends with the window; closing undoes nothing else: what
    // took effect at once stays in force.
    stopPreview();
    event->accept();
}

void SettingsWindow::showPage(const QString& title) {
    const int index = tabIndex(title);
    if (index < 0)
        return;
    m_tabs->setCurrentIndex(index);
    m_ok[std::size_t(index)]->setDefault(true);
    // The tab the window opens on is ready to type in.
    if (title == QLatin1String("Calculation"))
        m_defaultAngle->setFocus();
}

void SettingsWindow::reject() {
    m_cancel[std::size_t(tabIndex(QStringLiteral("Startup")))]->click();
}

} // namespace nuvar
