#pragma once

// The freedesktop autostart entry (~/.config/autostart/nuvar.desktop) that makes the desktop
// start the registered command at login.

#include <QString>
#include <QStringList>

namespace nuvar {

// One argument of an Exec line: quoted when it holds a blank or another reserved character,
// with '"', '`', '$' and '\' escaped inside the quotes.
QString quoteExecArgument(const QString& argument);

// The Exec value for a registered command: the program path, then " -m" when the command
// ends with it (the path itself is not quoted in the command, so it may hold blanks).
QString execLineForCommand(const QString& command);

// The whole entry, with the Exec value escaped as a desktop-file string.
QString autostartEntryText(const QString& command);

// Writes the entry in one rename, creating the folder; removes it when present (a link in its
// place is removed, never written through). Both throw FailureError when the file system refuses.
void writeAutostartEntry(const QString& file, const QString& command);
void removeAutostartEntry(const QString& file);

} // namespace nuvar
