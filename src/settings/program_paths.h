#pragma once

// Where the program's files are. The one module that knows: nothing else builds these paths.
//
// Program folder: the executable's folder when the assets (adan/, moon/, clocks/,
// nuvarhelp.html) stand beside it (a build tree or a portable copy), else the installed data
// folder <prefix>/share/nuvar. The database shipped there is never written: the user's own copy
// lives in the data folder, $XDG_DATA_HOME/nuvar (~/.local/share/nuvar), copied on first run.
// Reports go to the program folder when it is writable, else to the data folder.
//
// Environment overrides, for tests and portable set-ups:
//   NUVAR_PROGRAM_DIR    the program folder
//   NUVAR_DATA_DIR       the writable data folder
//   NUVAR_REGISTRY_FILE  the registry layer's file (else $XDG_CONFIG_HOME/brenlo/registry.ini)

#include <QString>

namespace nuvar {

class ProgramPaths {
public:
    // Paths for the running executable (QCoreApplication::applicationFilePath, or /proc/self/exe
    // before an application object exists).
    static ProgramPaths forCurrentExecutable();
    // Paths for a given executable path; the environment overrides still apply.
    static ProgramPaths forExecutable(const QString& executablePath);

    // Why the user's own folders cannot be found (HOME unset or not an absolute path, and no
    // XDG folder given in its place), or empty text when they can. Without a home folder they
    // would fall to the root folder; a program that would use them stops with this message.
    static QString missingHomeFolder();

    QString executableName() const; // file name without extension: "nuvar", "nuvar-cli"
    // The name both executables share for their settings key and database: the executable's
    // name with a trailing "-cli" dropped ("nuvar").
    QString programName() const;
    // The desktop program beside this executable (the command that start-at-login registers).
    QString desktopProgramFile() const;
    QString executablePath() const;
    QString programFolder() const; // no trailing '/'
    QString soundFolder() const;   // programFolder + "/adan"
    QString moonFolder() const;    // programFolder + "/moon"
    QString clockFolder() const;   // programFolder + "/clocks"
    QString helpFile() const;      // programFolder + "/nuvarhelp.html"
    QString dataFolder() const;    // writable; created on demand by the callers that write
    // $XDG_DOCUMENTS_DIR/nuvar (the documents folder's "nuvar"), else ~/nuvar-reports; created
    // by the writer.
    QString reportFolder() const;
    // The database shipped with the program and the user's copy in the data folder. Both are
    // named after the program ("nuvar.db"), whichever of its executables asks.
    QString shippedDatabaseFile() const;
    QString databaseFile() const;
    // A sound setting as a file path: a full path when it is absolute or contains ':',
    // otherwise a bare name in the sound folder.
    QString soundFile(const QString& setting) const;
    // The registry layer's file, ~/.config/brenlo/registry.ini.
    QString registryFile() const;
    // The freedesktop autostart entry that mirrors the start-at-login registration.
    QString autostartFile() const;

private:
    QString m_executablePath;
    QString m_executableName;
    QString m_programFolder;
    QString m_dataFolder;
    QString m_configFolder;
    QString m_registryFile;
};

} // namespace nuvar
