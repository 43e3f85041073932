// The user's own adhan, end to end: the settings window's "Other file..." picks a sound file
// (the file dialog answered with the given path), the Sounds tab's Apply stores it, and then it
// is played as the program plays it, through the real player and the paths of the stored setting:
//
//   own_adhan_probe FILE preview MILLISECONDS   the play button beside the list
//   own_adhan_probe FILE adhan MILLISECONDS     the stored setting, as the adhan plays it
//
// The program folder, data folder and registry file come from the environment (NUVAR_*).
// Exits 1 when the stored setting is not the file's full path, 2 on wrong arguments.

#include "audio/sound_paths.h"
#include "audio/sound_player.h"
#include "locations/store/current_place.h"
#include "locations/store/location_store.h"
#include "settings/program_paths.h"
#include "settings/settings_model.h"
#include "settings/settings_store.h"
#include "settings/startup_registration.h"
#include "settings/utility.h"
#include "ui/common/message_box.h"
#include "ui/settings/settings_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

class NoMessages : public nuvar::StoreMessages {
public:
    void showMessage(const QString&) override {}
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool validTime = false;
    const int milliseconds = arguments.size() == 4 ? arguments[3].toInt(&validTime) : 0;
    if (!validTime || (arguments[2] != QLatin1String("preview") && arguments[2] != QLatin1String("adhan"))) {
        std::fprintf(stderr, "usage: own_adhan_probe FILE preview|adhan MILLISECONDS\n");
        return 2;
    }
    const QString file = QFileInfo(arguments[1]).absoluteFilePath();

    using namespace nuvar;
    MessageBox::setNextAnswer(QMessageBox::Ok);
    const ProgramPaths paths = ProgramPaths::forCurrentExecutable();
    Utility utility(paths.registryFile());
    StartupRegistration registration(utility, paths);
    RecordingFailureSink failures;
    NoMessages messages;
    LocationStore store(failures, messages); // no database: the Sounds tab does not need one
    QtSoundPlayer player;
    ProgramState state;
    SettingsModel settings(state.settings, utility, paths, failures);
    CurrentPlace place(state.currentCity, store);
    settings.load();

    SettingsWindowServices services;
    services.state = &state;
    services.settings = &settings;
    services.place = &place;
    services.store = &store;
    services.utility = &utility;
    services.paths = &paths;
    services.registration = &registration;
    services.player = &player;
    services.failures = &failures;
    services.chooseSoundFile = [&](QWidget*, const QString&) { return file; };

    auto* window = new SettingsWindow(services);
    auto* list = window->findChild<QComboBox*>(QStringLiteral("cmbAdan"));
    const int other = list->findText(SettingsWindow::otherFileText());
    list->setCurrentIndex(other);
    emit list->activated(other);
    window->findChild<QPushButton*>(QStringLiteral("cmdApply_1"))->click();

    const SettingsRecord stored = loadSettings(utility, paths, failures);
    if (QString::fromStdString(stored.adan) != file) {
        std::fprintf(stderr, "stored adan: %s\n", stored.adan.c_str());
        return 1;
    }
    std::printf("stored adan: %s\n", stored.adan.c_str());
    if (arguments[2] == QLatin1String("preview")) {
        window->findChild<QPushButton*>(QStringLiteral("cmdPlayAdan"))->click();
    } else {
        const ProgramSoundPaths soundPaths(paths);
        player.play(soundPaths.soundFile(stored.adan));
    }
    QTimer::singleShot(milliseconds, &app, &QCoreApplication::quit);
    app.exec();
    player.stop();
    delete window;
    return player.status() == QtSoundPlayer::Error ? 1 : 0;
}
