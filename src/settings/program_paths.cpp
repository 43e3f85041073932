#include "settings/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace nuvar {

namespace {

const QString kCliSuffix = QStringLiteral("-cli");

// An environment variable's value, or empty text when it is unset.
QString environment(const char* name) {
    return qEnvironmentVariable(name);
}

// A folder path in the form the program joins names to: cleaned, without a trailing '/'
// (the root folder stays "/").
QString folderPath(const QString& path) {
    QString clean = QDir::cleanPath(path);
    if (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    return clean;
}

// An XDG base folder: the variable when it holds an absolute path (the base-directory rules
// ignore relative ones), else the fallback below the home folder.
QString xdgFolder(const char* variable, const QString& homeRelativeFallback) {
    const QString value = environment(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return folderPath(value);
    return folderPath(QDir::homePath() + QLatin1Char('/') + homeRelativeFallback);
}

// Whether the program's own files stand in a folder: a build tree or a portable copy keeps
// them beside the executable.
bool holdsProgramFiles(const QString& folder, const QString& programName) {
    const QDir dir(folder);
    const QStringList markers{programName + QStringLiteral(".db"), QStringLiteral("adan"),
                              QStringLiteral("moon"), QStringLiteral("clocks"),
                              QStringLiteral("nuvarhelp.html")};
    for (const QString& marker : markers) {
        if (QFileInfo::exists(dir.filePath(marker)))
            return true;
    }
    return false;
}

QString runningExecutablePath() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

QString ProgramPaths::missingHomeFolder() {
    const auto absolute = [](const char* variable) {
        const QString value = environment(variable);
        return !value.isEmpty() && QDir::isAbsolutePath(value);
    };
    if (absolute("HOME") ||
        (absolute("XDG_CONFIG_HOME") && (absolute("XDG_DATA_HOME") || absolute("NUVAR_DATA_DIR"))))
        return {};
    return QCoreApplication::translate(
        "ProgramPaths", "HOME is not set to a folder, so there is no place for the settings "
                        "and the city database (set HOME, or XDG_CONFIG_HOME and XDG_DATA_HOME)");
}

ProgramPaths ProgramPaths::forCurrentExecutable() {
    return forExecutable(runningExecutablePath());
}

ProgramPaths ProgramPaths::forExecutable(const QString& executablePath) {
    ProgramPaths paths;
    const QFileInfo executable(executablePath);
    paths.m_executablePath = executable.absoluteFilePath();

    QString name = executable.fileName();
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    paths.m_executableName = name;

    const QString programName = paths.programName();
    const QString executableFolder = folderPath(executable.absolutePath());

    const QString programOverride = environment("NUVAR_PROGRAM_DIR");
    if (!programOverride.isEmpty()) {
        paths.m_programFolder = folderPath(QDir(programOverride).absolutePath());
    } else if (holdsProgramFiles(executableFolder, programName)) {
        paths.m_programFolder = executableFolder;
    } else if (QFileInfo(executableFolder).fileName() == QStringLiteral("bin")) {
        // An installed copy: <prefix>/bin/nuvar keeps its files in <prefix>/share/nuvar.
        paths.m_programFolder = folderPath(executableFolder + QStringLiteral("/../share/") + programName);
    } else {
        paths.m_programFolder = executableFolder;
    }

    const QString dataOverride = environment("NUVAR_DATA_DIR");
    if (!dataOverride.isEmpty())
        paths.m_dataFolder = folderPath(QDir(dataOverride).absolutePath());
    else
        paths.m_dataFolder =
            xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QLatin1Char('/') + programName;

    paths.m_configFolder = xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));

    const QString registryOverride = environment("NUVAR_REGISTRY_FILE");
    if (!registryOverride.isEmpty())
        paths.m_registryFile = QDir::cleanPath(QDir(registryOverride).absolutePath());
    else
        paths.m_registryFile = paths.m_configFolder + QStringLiteral("/brenlo/registry.ini");
    return paths;
}

QString ProgramPaths::executableName() const {
    return m_executableName;
}

QString ProgramPaths::programName() const {
    QString name = m_executableName;
    if (name.endsWith(kCliSuffix) && name.size() > kCliSuffix.size())
        name.chop(kCliSuffix.size());
    return name;
}

QString ProgramPaths::desktopProgramFile() const {
    // The executable's own folder, not the program folder: an installed copy keeps its files in
    // <prefix>/share/nuvar but its executables in <prefix>/bin.
    return folderPath(QFileInfo(m_executablePath).absolutePath()) + QLatin1Char('/') + programName();
}

QString ProgramPaths::executablePath() const {
    return m_executablePath;
}

QString ProgramPaths::programFolder() const {
    return m_programFolder;
}

QString ProgramPaths::soundFolder() const {
    return m_programFolder + QStringLiteral("/adan");
}

QString ProgramPaths::moonFolder() const {
    return m_programFolder + QStringLiteral("/moon");
}

QString ProgramPaths::clockFolder() const {
    return m_programFolder + QStringLiteral("/clocks");
}

QString ProgramPaths::helpFile() const {
    return m_programFolder + QStringLiteral("/nuvarhelp.html");
}

QString ProgramPaths::dataFolder() const {
    return m_dataFolder;
}

QString ProgramPaths::reportFolder() const {
    // The user's documents folder as the desktop names it (XDG_DOCUMENTS_DIR, or the one the
    // user-dirs file names, when it is there); without one, a folder of its own in the home.
    QString documents = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
    if (documents.isEmpty()) {
        const QString named = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!named.isEmpty() && QFileInfo(named).isDir() && QDir(named) != QDir::home())
            documents = named;
    }
    if (!documents.isEmpty())
        return QDir::cleanPath(documents) + QStringLiteral("/nuvar");
    return QDir::homePath() + QStringLiteral("/nuvar-reports");
}

QString ProgramPaths::shippedDatabaseFile() const {
    return m_programFolder + QLatin1Char('/') + programName() + QStringLiteral(".db");
}

QString ProgramPaths::databaseFile() const {
    return m_dataFolder + QLatin1Char('/') + programName() + QStringLiteral(".db");
}

QString ProgramPaths::soundFile(const QString& setting) const {
    if (setting.startsWith(QLatin1Char('/')) || setting.contains(QLatin1Char(':')))
        return setting;
    return soundFolder() + QLatin1Char('/') + setting;
}

QString ProgramPaths::registryFile() const {
    return m_registryFile;
}

QString ProgramPaths::autostartFile() const {
    // Named after the start-up value, which is "nuvar" whatever the executable is called.
    return m_configFolder + QStringLiteral("/autostart/nuvar.desktop");
}

} // namespace nuvar
