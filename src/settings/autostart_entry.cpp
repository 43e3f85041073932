/*
 * Builds the desktop autostart entry for a command and writes it to disk or removes it.
 * autostartEntryText fills a fixed entry whose Exec value comes from execLineForCommand, which
 * quotes the command but keeps a trailing " -m" outside the quotes. That value is then escaped as
 * a desktop-file string. writeAutostartEntry creates the folder and replaces the file with the
 * entry's UTF-8 bytes, and removeAutostartEntry deletes it; both raise an error number when the
 * file system refuses.
 */
#include "settings/autostart_entry.h"

#include "core/failure.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nuvar {

namespace {

const QString kMinimisedSwitch = QStringLiteral(" -m");

// If any of these characters appears in an argument, the whole argument is wrapped in double
// quotes.
bool isReservedInExec(QChar c) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// A desktop-file string value: backslashes and control characters escaped.
QString escapeStringValue(const QString& value) {
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

// An empty argument starts out needing quotes, so it becomes a pair of double quotes rather than
// vanishing from the line.
QString quoteExecArgument(const QString& argument) {
    QString out;
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) {
        if (isReservedInExec(c))
            needsQuotes = true;
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    // A literal '%' would start a field code.
    out.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // Example: "/opt/my app/nuvar" holds a blank, so it comes out as "\"/opt/my app/nuvar\"" with
    // the quotes included.
    return needsQuotes ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

// Example: for "/opt/my app/nuvar -m" the path part is quoted and " -m" is appended after the
// closing quote, so the switch stays a separate argument.
QString execLineForCommand(const QString& command) {
    if (command.endsWith(kMinimisedSwitch))
        return quoteExecArgument(command.chopped(kMinimisedSwitch.size())) + kMinimisedSwitch;
    return quoteExecArgument(command);
}

// Escaping comes after quoting, so a backslash doubles twice: a\b first becomes "a\\b", which is
// written to the file as "a\\\\b".
QString autostartEntryText(const QString& command) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=nuvar\n"
                          "Comment=Prayer times in the notification area\n"
                          "Exec=%1\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(escapeStringValue(execLineForCommand(command)));
}

void writeAutostartEntry(const QString& file, const QString& command) {
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        raise(ErrorNumber::PathNotFound);
    replaceRegularFile(file, autostartEntryText(command).toUtf8());
}

void removeAutostartEntry(const QString& file) {
    QFile entry(file);
    // A file that is already absent is no error; only a present file that cannot be removed raises
    // PermissionDenied.
    if (entry.exists() && !entry.remove())
        raise(ErrorNumber::PermissionDenied);
}

} // namespace nuvar
