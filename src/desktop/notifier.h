#pragma once

// Desktop notifications, behind a small interface so that what the program notifies can be
// checked without a notification service.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace nuvar {

struct NotificationAction {
    QString key;   // what comes back when the user picks it
    QString label; // what the button says
};

class Notifier {
public:
    virtual ~Notifier() = default;
    // Shows a notification; one with the same tag replaces the one shown before. Nothing
    // happens, and nothing is reported, where no notification service runs.
    virtual void notify(const QString& tag, const QString& summary, const QString& body,
                        const QList<NotificationAction>& actions) = 0;
    // Takes the notification of a tag away, when one is shown.
    virtual void withdraw(const QString& tag) = 0;
    // Called with the tag and the action's key when the user picks an action.
    void setActionHandler(std::function<void(const QString& tag, const QString& key)> handler) {
        m_actionHandler = std::move(handler);
    }

protected:
    void actionPicked(const QString& tag, const QString& key) const {
        if (m_actionHandler)
            m_actionHandler(tag, key);
    }

private:
    std::function<void(const QString&, const QString&)> m_actionHandler;
};

// The freedesktop notification service (org.freedesktop.Notifications) on the session bus. The
// calls are asynchronous: a slow or missing service never holds up the program.
class FreedesktopNotifier : public QObject, public Notifier {
    Q_OBJECT
public:
    explicit FreedesktopNotifier(QObject* parent = nullptr);

    void notify(const QString& tag, const QString& summary, const QString& body,
                const QList<NotificationAction>& actions) override;
    void withdraw(const QString& tag) override;

private slots:
    void onActionInvoked(uint id, const QString& key);
    void onNotificationClosed(uint id, uint reason);

private:
    QHash<QString, uint> m_shown; // tag -> the service's id of its notification
};

} // namespace nuvar
