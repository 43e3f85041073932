#pragma once

// Starting the program at login: the value "nuvar" of the machine-wide Run key holds the
// command, mirrored to the desktop's autostart entry. The value is also removed from the two
// places older set-ups used (RunServices and the default user's Run key).
//
// A user who takes the registration away (Uninstall, or "Start at login?" cleared) is
// remembered by a stored value, so the program's own registration at each start leaves it
// alone until the user registers again (the Startup tab or the tray's "Start Minimized").

#include "core/failure.h"

#include <QString>

namespace nuvar {

class ProgramPaths;
class Utility;

class StartupRegistration {
public:
    inline static const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    inline static const QString kRunServicesKey =
        QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\RunServices");
    // Under the users hive.
    inline static const QString kDefaultUserRunKey =
        QStringLiteral(".DEFAULT\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    inline static const QString kValueName = QStringLiteral("nuvar");

    // Under the local machine hive: "declined" = 1 while the user does not want the program to
    // start at login.
    static QString choiceKey(const ProgramPaths& paths);
    inline static const QString kDeclinedValue = QStringLiteral("declined");

    StartupRegistration(Utility& utility, const ProgramPaths& paths);

    // What the desktop does at login now: whether the autostart entry is there, and whether the
    // registered command starts the program minimised.
    struct LoginState {
        bool atLogin = false;
        bool minimised = false;
    };
    LoginState loginState() const;
    // Whether the user took the registration away and has not registered again since.
    bool declined() const;

    // The desktop program's path, and the same with " -m" for a start minimised to the tray.
    QString plainCommand() const;
    QString minimisedCommand() const;

    // Registers the plain command unless a command is registered already (plain or minimised) or
    // the user declined. Failures: "In Install " + description + number through the sink.
    void Install(FailureSink& sink);
    // Removes the value from each of the three places where it is set, and the autostart entry,
    // and remembers that the user declined; a failure at one place ("In uninstall " +
    // description + number) does not stop the others.
    void uninstall(FailureSink& sink);

    // The tray menu's "Start Minimized" item was clicked while it showed `checked`: registers
    // the plain command when it was checked, the minimised one when not, and returns the new
    // check state. Failures are thrown (FailureError) to the caller.
    bool startMinimisedClicked(bool checked);

    // Apply on the settings window's Startup tab. With "Start at login?" checked the Run
    // value holds the minimised or the plain command as "Start Minimised?" says; unchecked, the
    // registration is removed from all three places, nothing is registered again, and the choice
    // is remembered as Uninstall's is. Failures are thrown (FailureError) to the caller.
    void applyStartupTab(bool startWithSystem, bool startMinimised);

private:
    // Registers a command at the user's wish: a declined start is forgotten.
    void registerCommand(const QString& command);
    void rememberDeclined();
    // Each removes the value when it reads as something; the first also the autostart entry.
    void removeRunValue();
    void removeRunServicesValue();
    void removeDefaultUserValue();

    Utility& m_utility;
    QString m_program;
    QString m_autostartFile;
    QString m_choiceKey;
};

} // namespace nuvar
