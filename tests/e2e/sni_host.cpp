// A StatusNotifier watcher and host of its own on the session bus, as KDE's panel or GNOME's
// AppIndicator extension would be: it starts the program given on its command line, sees its tray
// item register, reads the item's tooltip, follows its icon through the NewIcon signals, sends a
// secondary activate and an activate (watching the main window go and come back with xdotool), and
// then clicks "Exit" in the item's menu through com.canonical.dbusmenu. Used by tray_sni_e2e.sh on
// a private bus (dbus-run-session).
//
//   nuvar_e2e_sni_host PROGRAM [ARGUMENT...]
//
// Prints one "name: value" line per finding (registered, tooltip, icons, icon sizes, secondary
// activate, activate, exit item, exit) for the script to check, and ends the program itself when it is still
// running at the end.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");

void report(const QString& name, const QString& value) {
    std::printf("%s: %s\n", qPrintable(name), qPrintable(value));
    std::fflush(stdout);
}

// One picture of an icon as the protocol sends it: width, height and ARGB32 bytes.
struct IconImage {
    int width = 0;
    int height = 0;
    QByteArray data;
};

QList<IconImage> readImages(const QDBusArgument& argument) {
    QList<IconImage> images;
    argument.beginArray();
    while (!argument.atEnd()) {
        IconImage image;
        argument.beginStructure();
        argument >> image.width >> image.height >> image.data;
        argument.endStructure();
        images << image;
    }
    argument.endArray();
    return images;
}

// A menu entry of the dbusmenu layout (id, properties, children), searched for a label.
std::optional<int> findItem(const QDBusArgument& argument, const QString& wanted) {
    int id = 0;
    QVariantMap properties;
    std::optional<int> found;
    argument.beginStructure();
    argument >> id >> properties;
    QString label = properties.value(QStringLiteral("label")).toString();
    label.remove(QLatin1Char('_')).remove(QLatin1Char('&'));
    if (label == wanted)
        found = id;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        const auto inner = findItem(child.variant().value<QDBusArgument>(), wanted);
        if (!found)
            found = inner;
    }
    argument.endArray();
    argument.endStructure();
    return found;
}

} // namespace

// The watcher's side of the protocol: items register here, the host counts as registered.
class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    std::function<void(const QString& service, const QString& path)> onItem;

    QStringList items() const { return m_items; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& serviceOrPath, const QDBusMessage& message) {
        // Either a bus name (the item at the usual path) or a path on the caller's connection.
        const bool isPath = serviceOrPath.startsWith(QLatin1Char('/'));
        const QString service = isPath ? message.service() : serviceOrPath;
        const QString path = isPath ? serviceOrPath : QStringLiteral("/StatusNotifierItem");
        m_items << service + path;
        emit StatusNotifierItemRegistered(service + path);
        if (onItem)
            onItem(service, path);
    }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();

private:
    QStringList m_items;
};

// The host: follows one item through the steps of the test.
class Host : public QObject {
    Q_OBJECT
public:
    void follow(const QString& service, const QString& path) {
        m_service = service;
        m_path = path;
        report(QStringLiteral("registered"), service + path);
        QDBusConnection::sessionBus().connect(service, path, kItemInterface, QStringLiteral("NewIcon"), this,
                                              SLOT(onNewIcon()));
        m_step.start();
        pollTooltip();
    }

public slots:
    void onNewIcon() {
        if (m_phase != Phase::Icons)
            return;
        ++m_newIcons;
        const QVariant pixmaps = property(QStringLiteral("IconPixmap"));
        const QList<IconImage> images = readImages(pixmaps.value<QDBusArgument>());
        if (images.isEmpty())
            return;
        QByteArray all;
        QStringList sizes;
        for (const IconImage& image : images) {
            all += image.data;
            sizes << QStringLiteral("%1x%2").arg(image.width).arg(image.height);
        }
        m_sizes = sizes.join(QLatin1Char(' '));
        m_frames.insert(QCryptographicHash::hash(all, QCryptographicHash::Sha1));
        // Enough to tell an animation from a single picture sent again.
        if (m_newIcons >= 10 || m_step.hasExpired(20000))
            endIcons();
    }

private:
    enum class Phase { Tooltip, Icons, Clicks, Exit };

    QVariant property(const QString& name) const {
        QDBusMessage get = QDBusMessage::createMethodCall(
            m_service, m_path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << kItemInterface << name;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    // The tooltip reads "Starting up..." until the first tick puts the countdown there.
    void pollTooltip() {
        QString title;
        QString text;
        const QVariant tip = property(QStringLiteral("ToolTip"));
        if (tip.canConvert<QDBusArgument>()) {
            const QDBusArgument argument = tip.value<QDBusArgument>();
            QString iconName;
            argument.beginStructure();
            argument >> iconName;
            readImages(argument);
            argument >> title >> text;
            argument.endStructure();
        }
        const QString shown = (title + QLatin1Char(' ') + text).simplified();
        if (shown.contains(QLatin1String(" for ")) || m_step.hasExpired(30000)) {
            report(QStringLiteral("tooltip"), shown);
            m_phase = Phase::Icons;
            m_step.restart();
            // Without signals the icons step still ends.
            QTimer::singleShot(25000, this, [this] {
                if (m_phase == Phase::Icons)
                    endIcons();
            });
            return;
        }
        QTimer::singleShot(200, this, [this] { pollTooltip(); });
    }

    void endIcons() {
        m_phase = Phase::Clicks;
        report(
            QStringLiteral("icons"),
            QStringLiteral("%1 NewIcon signals, %2 different pictures").arg(m_newIcons).arg(m_frames.size()));
        report(QStringLiteral("icon sizes"), m_sizes);
        // The clicks a host reports: the secondary activate (middle click) hides the window,
        // the activate (left click) brings it back.
        callItem(QStringLiteral("SecondaryActivate"));
        waitFor([] { return !windowShown(); },
                [this](bool hidden) {
                    report(QStringLiteral("secondary activate"),
                           hidden ? QStringLiteral("hides the window")
                                  : QStringLiteral("leaves the window shown"));
                    callItem(QStringLiteral("Activate"));
                    waitFor(&windowShown, [this](bool shown) {
                        report(QStringLiteral("activate"), shown
                                                               ? QStringLiteral("shows the window")
                                                               : QStringLiteral("leaves the window hidden"));
                        clickExit();
                    });
                });
    }

    void callItem(const QString& method) const {
        QDBusMessage call = QDBusMessage::createMethodCall(m_service, m_path, kItemInterface, method);
        call << 0 << 0;
        QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    }

    // Whether the main window is on the screen, as the X server knows it.
    static bool windowShown() {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), QStringLiteral("^nuvar$")});
        return search.waitForFinished(5000) && !search.readAllStandardOutput().trimmed().isEmpty();
    }

    // Asks the condition every 200 ms for up to 15 seconds, then says whether it came true.
    void waitFor(std::function<bool()> condition, std::function<void(bool)> then) {
        auto* poll = new QTimer(this);
        auto waited = std::make_shared<QElapsedTimer>();
        waited->start();
        poll->setInterval(200);
        connect(poll, &QTimer::timeout, this, [poll, waited, condition, then] {
            const bool met = condition();
            if (!met && !waited->hasExpired(15000))
                return;
            poll->stop();
            poll->deleteLater();
            then(met);
        });
        poll->start();
    }

    void clickExit() {
        m_phase = Phase::Exit;
        const QString menuPath = property(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        QDBusMessage layout =
            QDBusMessage::createMethodCall(m_service, menuPath, kMenuInterface, QStringLiteral("GetLayout"));
        layout << 0 << -1 << QStringList();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(layout, QDBus::Block, 5000);
        std::optional<int> exitId;
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2)
            exitId = findItem(reply.arguments().at(1).value<QDBusArgument>(), QStringLiteral("Exit"));
        report(QStringLiteral("exit item"),
               exitId ? QStringLiteral("%1 in %2").arg(*exitId).arg(menuPath) : QStringLiteral("none"));
        if (!exitId) {
            QCoreApplication::exit(1);
            return;
        }
        QDBusMessage event =
            QDBusMessage::createMethodCall(m_service, menuPath, kMenuInterface, QStringLiteral("Event"));
        event << *exitId << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
              << static_cast<uint>(QDateTime::currentSecsSinceEpoch());
        QDBusConnection::sessionBus().call(event, QDBus::Block, 5000);
    }

    QString m_service;
    QString m_path;
    Phase m_phase = Phase::Tooltip;
    QElapsedTimer m_step;
    int m_newIcons = 0;
    QSet<QByteArray> m_frames;
    QString m_sizes;
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    Watcher watcher;
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties) ||
        !bus.registerService(kWatcherService)) {
        std::fprintf(stderr, "cannot take %s on the session bus\n", qPrintable(kWatcherService));
        return 2;
    }

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    Host host;
    watcher.onItem = [&host](const QString& service, const QString& path) { host.follow(service, path); };
    QObject::connect(&program, &QProcess::finished, &application, [](int code, QProcess::ExitStatus status) {
        report(QStringLiteral("exit"),
               status == QProcess::NormalExit ? QString::number(code) : QStringLiteral("crashed"));
        QCoreApplication::exit(0);
    });
    program.start(arguments.constFirst(), arguments.mid(1));
    if (!program.waitForStarted(10000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(arguments.constFirst()));
        return 2;
    }
    // A program that never registers or never ends still lets the test finish.
    QTimer::singleShot(120000, &application, [] {
        report(QStringLiteral("timeout"), QStringLiteral("the steps did not finish"));
        QCoreApplication::exit(1);
    });
    const int result = application.exec();
    if (program.state() != QProcess::NotRunning) {
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
    }
    return result;
}

#include "sni_host.moc"
