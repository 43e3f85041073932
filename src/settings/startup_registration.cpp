#include "settings/startup_registration.h"

#include "settings/autostart_entry.h"
#include "settings/program_paths.h"
#include "settings/utility.h"

namespace nuvar {

namespace {

const FailureStyle kInstallStyle{"In Install "};
const FailureStyle kUninstallStyle{"In uninstall "};

} // namespace

StartupRegistration::StartupRegistration(Utility& utility, const ProgramPaths& paths)
    : m_utility(utility), m_program(paths.desktopProgramFile()), m_autostartFile(paths.autostartFile()) {}

QString StartupRegistration::plainCommand() const {
    return m_program;
}

QString StartupRegistration::minimisedCommand() const {
    return m_program + QStringLiteral(" -m");
}

void StartupRegistration::Install(FailureSink& sink) {
    runStep(sink, kInstallStyle, [&] {
        if (isEmptyText(m_utility.ReadRegValue(kRunKey, kValueName)))
            registerCommand(plainCommand());
    });
}

void StartupRegistration::uninstall(FailureSink& sink) {
    runStep(sink, kUninstallStyle, [&] { removeRunValue(); });
    runStep(sink, kUninstallStyle, [&] { removeRunServicesValue(); });
    runStep(sink, kUninstallStyle, [&] { removeDefaultUserValue(); });
}

bool StartupRegistration::startMinimisedClicked(bool checked) {
    registerCommand(checked ? plainCommand() : minimisedCommand());
    return !checked;
}

void StartupRegistration::applyStartupTab(bool startWithSystem, bool startMinimised) {
    if (startWithSystem) {
        registerCommand(startMinimised ? minimisedCommand() : plainCommand());
        return;
    }
    removeRunValue();
    removeRunServicesValue();
    removeDefaultUserValue();
}

void StartupRegistration::registerCommand(const QString& command) {
    // The entry first: a value stored for an entry that could not be written would tell every
    // later start that the program is registered, and the entry would never be written.
    writeAutostartEntry(m_autostartFile, command);
    m_utility.WriteRegValue(kRunKey, kValueName, command);
}

void StartupRegistration::removeRunValue() {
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
