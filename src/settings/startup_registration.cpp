/*
 * Reads, adds and removes the program's login registration, kept in two places: the command in the
 * "nuvar" value of the machine-wide Run key, and the desktop autostart file. Install and uninstall
 * hand each step to runStep with their own failure style. The tray and the Startup tab call the
 * same private helpers directly. registerCommand clears the remembered "declined" choice, and
 * rememberDeclined sets it; Install checks that choice before it registers anything.
 */
#include "settings/startup_registration.h"

#include "settings/autostart_entry.h"
#include "settings/program_paths.h"
#include "settings/utility.h"

#include <QFileInfo>

namespace nuvar {

namespace {

// Prefix given to runStep for Install's failures.
const FailureStyle kInstallStyle{"In Install "};
// Prefix given to runStep for each of uninstall's four steps.
const FailureStyle kUninstallStyle{"In uninstall "};

} // namespace

// Builds the per-program key that holds the "declined" value from the program name, so two
// programs on one registry file keep separate choices.
QString StartupRegistration::choiceKey(const ProgramPaths& paths) {
    return QStringLiteral("Software\\brenlo\\") + paths.programName() + QStringLiteral("\\startup");
}

StartupRegistration::StartupRegistration(Utility& utility, const ProgramPaths& paths)
    : m_utility(utility), m_program(paths.desktopProgramFile()), m_autostartFile(paths.autostartFile()),
      m_choiceKey(choiceKey(paths)) {}

// The two fields come from different sources: atLogin from the autostart file only, minimised from
// the Run value only. A missing Run value reads as empty text, so minimised is false.
StartupRegistration::LoginState StartupRegistration::loginState() const {
    LoginState state;
    state.atLogin = QFileInfo::exists(m_autostartFile);
    state.minimised = m_utility.ReadRegValue(kRunKey, kValueName).toString().endsWith(QStringLiteral(" -m"));
    return state;
}

// Only the exact text "1" counts as declined. A missing value reads as empty text and counts as
// not declined.
bool StartupRegistration::declined() const {
    return m_utility.ReadRegValue(m_choiceKey, kDeclinedValue).toString() == QStringLiteral("1");
}

QString StartupRegistration::plainCommand() const {
    return m_program;
}

QString StartupRegistration::minimisedCommand() const {
    return m_program + QStringLiteral(" -m");
}

// Any non-empty Run value, plain or minimised, is left as it is, so the user's minimised choice
// survives the registration done at each start.
void StartupRegistration::Install(FailureSink& sink) {
    runStep(sink, kInstallStyle, [&] {
        if (!declined() && isEmptyText(m_utility.ReadRegValue(kRunKey, kValueName)))
            registerCommand(plainCommand());
    });
}

void StartupRegistration::uninstall(FailureSink& sink) {
    // Each removal is its own runStep call with the same style, in the order Run, RunServices,
    // default user, then the remembered choice.
    runStep(sink, kUninstallStyle, [&] { removeRunValue(); });
    runStep(sink, kUninstallStyle, [&] { removeRunServicesValue(); });
    runStep(sink, kUninstallStyle, [&] { removeDefaultUserValue(); });
    runStep(sink, kUninstallStyle, [&] { rememberDeclined(); });
}

// Inverts the shown state: clicked while checked (true) registers the plain command and returns
// false; clicked while unchecked registers the " -m" command and returns true.
bool StartupRegistration::startMinimisedClicked(bool checked) {
    registerCommand(checked ? plainCommand() : minimisedCommand());
    return !checked;
}

void StartupRegistration::applyStartupTab(bool startWithSystem, bool startMinimised) {
    if (startWithSystem) {
        registerCommand(startMinimised ? minimisedCommand() : plainCommand());
        return;
    }
    // These are the same steps as uninstall but called without runStep, so an exception from one
    // step skips the steps after it.
    removeRunValue();
    removeRunServicesValue();
    removeDefaultUserValue();
    rememberDeclined();
}

void StartupRegistration::registerCommand(const QString& command) {
    // The entry first: a value stored for an entry that could not be written would tell every
    // later start that the program is registered, and the entry would never be written.
    writeAutostartEntry(m_autostartFile, command);
    m_utility.WriteRegValue(kRunKey, kValueName, command);
    // The declined value is deleted only when it reads as "1", so no delete is attempted on a
    // value that is not there.
    if (declined())
        m_utility.registry().deleteValue(Hive::LocalMachine, m_choiceKey, kDeclinedValue);
}

void StartupRegistration::rememberDeclined() {
    m_utility.WriteRegValue(m_choiceKey, kDeclinedValue, QStringLiteral("1"));
}

void StartupRegistration::removeRunValue() {
    // Reading first means a missing or empty value is never deleted.
    if (!isEmptyText(m_utility.ReadRegValue(kRunKey, kValueName)))
        m_utility.registry().deleteValue(Hive::LocalMachine, kRunKey, kValueName);
    // Also an entry left behind without its value: nothing should start the program any more.
    removeAutostartEntry(m_autostartFile);
}

void StartupRegistration::removeRunServicesValue() {
    if (!isEmptyText(m_utility.ReadRegValue(kRunServicesKey, kValueName)))
        m_utility.registry().deleteValue(Hive::LocalMachine, kRunServicesKey, kValueName);
}

void StartupRegistration::removeDefaultUserValue() {
    if (!isEmptyText(m_utility.ReadUsersRegValue(kDefaultUserRunKey, kValueName)))
        m_utility.registry().deleteValue(Hive::Users, kDefaultUserRunKey, kValueName);
}

} // namespace nuvar
