#pragma once

// The About box: the program's title, version, a short description and notice, the credits of
// the city data and of the libraries, and a button that starts the desktop's system
// information tool.

#include "settings/registry.h"
#include "ui/main_window/main_window.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;

namespace nuvar {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// The version the program was built as (the project's version in CMake).
ProgramVersion builtVersion();
// "Version 2.3.17": each number in plain decimal, none padded.
QString versionText(const ProgramVersion& version);

// A text value of the registry: false with an empty text when the key or the value is missing,
// the value is not text, does not fit the 1024-byte buffer the tool's path is read into, or
// cannot be read. A text is cut at its first NUL.
bool GetKeyValue(const Registry& registry, Hive root, const QString& keyPath, const QString& valueName,
                 QString& value);

// The desktop system-information tools looked for on the PATH, in this order, after the two
// registry values.
QStringList systemInformationTools();

struct AboutServices {
    QString title;          // the program's title; shown in capitals
    QString executableName; // the caption is "About " + this
    ProgramVersion version;
    const Registry* registry = nullptr; // where the two tool values are looked up
    // The folders searched for the tools, in order (the PATH, in the program).
    QStringList searchFolders;
};

inline constexpr char kSysInfoUnavailable[] =
    QT_TRANSLATE_NOOP("nuvar::AboutBox", "System Information Is Unavailable At This Time");

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(AboutServices services, QWidget* parent = nullptr);

    // Starts the system information tool, or says that it cannot. Returns whether a tool was
    // started.
    bool StartSysInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool startTool(const QString& program);
    // The message that no tool can be started; always false.
    bool unavailable();

    AboutServices m_services;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_lblDescription = nullptr;
    QLabel* m_lblDisclaimer = nullptr;
    QLabel* m_lblCredits = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdSysInfo = nullptr;
    bool m_placed = false;
};

// The About box as the main window opens it, for the program's executable and registry.
WindowFactory aboutBoxFactory(const QString& title, const QString& executableName, const Registry& registry);

} // namespace nuvar
