// What the alerts' sound and speech notify on the desktop, and what the notification's action
// does, against a notifier that records.

#include "desktop/alert_notifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nuvar {
namespace {

class RecordingNotifier : public Notifier {
public:
    struct Shown {
        QString tag;
        QString body;
        QList<NotificationAction> actions;
    };
    void notify(const QString& tag, const QString&, const QString& body,
                const QList<NotificationAction>& actions) override {
        shown.push_back({tag, body, actions});
    }
    void withdraw(const QString& tag) override { withdrawn.push_back(tag); }
    void pick(const QString& tag, const QString& key) const { actionPicked(tag, key); }

    std::vector<Shown> shown;
    std::vector<QString> withdrawn;
};

class RecordingPlayer : public SoundPlayer {
public:
    void play(const std::string& path) override { played.push_back(path); }
    void stop() override { ++stops; }
    bool isPlaying() const override { return false; }
    std::vector<std::string> played;
    int stops = 0;
};

struct Notifications : ::testing::Test {
    RecordingPlayer player;
    RecordingNotifier notifier;
    bool enabled = true;
    AlertNotifications notifications{player, notifier, [this] { return enabled; }};
};

TEST_F(Notifications, TheAdhanComesWithAStopActionThatStopsTheSound) {
    notifications.player().play("/sounds/adan.wav");
    EXPECT_EQ(player.played, std::vector<std::string>{"/sounds/adan.wav"});
    ASSERT_EQ(notifier.shown.size(), 1u);
    ASSERT_EQ(notifier.shown[0].actions.size(), 1);
    EXPECT_EQ(notifier.shown[0].actions[0].label, QStringLiteral("Stop adhan"));

    notifier.pick(notifier.shown[0].tag, QStringLiteral("nothing-known"));
    EXPECT_EQ(player.stops, 0);
    notifier.pick(notifier.shown[0].tag, notifier.shown[0].actions[0].key);
    EXPECT_EQ(player.stops, 1);
    // The notification goes with the sound it was about.
    EXPECT_EQ(notifier.withdrawn, std::vector<QString>{notifier.shown[0].tag});
}

// Each warning given is one notification, with no action; the same text given again (the
// next day's warning) is notified again.
TEST_F(Notifications, EachWarningGivenIsNotified) {
    for (int i = 0; i < 2; ++i)
        notifications.notifyWarning("10 minutes remain for Asr");
    ASSERT_EQ(notifier.shown.size(), 2u);
    EXPECT_EQ(notifier.shown[0].body, QStringLiteral("10 minutes remain for Asr"));
    EXPECT_TRUE(notifier.shown[0].actions.isEmpty());
}

TEST_F(Notifications, TurnedOffNothingIsNotifiedAndTheSoundStays) {
    enabled = false;
    notifications.player().play("/sounds/adan.wav");
    notifications.notifyWarning("10 minutes remain for Asr");
    EXPECT_TRUE(notifier.shown.empty());
    EXPECT_EQ(player.played.size(), 1u);
}

} // namespace
} // namespace nuvar
