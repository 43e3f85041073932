// Plays a sound file or speaks a text through the program's own player and speaker, for a set
// time, so a check can record what reaches the sound server.
//
//   audio_probe play FILE MILLISECONDS
//   audio_probe say TEXT MILLISECONDS
//
// Exits 1 when a failure was reported (no sound back end or output among them), 2 on wrong
// arguments.

#include "audio/sound_player.h"
#include "audio/speaker.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool validTime = false;
    const int milliseconds = arguments.size() == 4 ? arguments[3].toInt(&validTime) : 0;
    if (!validTime || (arguments[1] != QLatin1String("play") && arguments[1] != QLatin1String("say"))) {
        std::fprintf(stderr, "usage: audio_probe play FILE MILLISECONDS | say TEXT MILLISECONDS\n");
        return 2;
    }

    nuvar::RecordingFailureSink failures;
    nuvar::QtSoundPlayer player(&failures);
    nuvar::QtSpeaker speaker(failures);
    if (arguments[1] == QLatin1String("play"))
        player.play(arguments[2].toStdString());
    else
        nuvar::readIt(speaker, failures, arguments[2].toStdString());

    QTimer::singleShot(milliseconds, &app, &QCoreApplication::quit);
    app.exec();
    player.stop();
    speaker.stopSpeaking();

    for (const std::string& text : failures.texts)
        std::fprintf(stderr, "%s\n", text.c_str());
    return failures.texts.empty() ? 0 : 1;
}
