/*
 * Writes a copy of an HTML page with its first title element's text replaced. When the title
 * already matches, or any step fails, the original path is returned instead.
 */
#include "ui/main_window/help_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace nuvar {

QString helpPageTitled(const QString& pagePath, const QString& title, const QString& folder) {
    QFile page(pagePath);
    if (!page.open(QIODevice::ReadOnly))
        return pagePath;
    QString text = QString::fromUtf8(page.readAll());
    static const QRegularExpression titleElement(QStringLiteral("<title>([^<]*)</title>"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = titleElement.match(text);
    if (!match.hasMatch() || match.captured(1) == title)
        return pagePath;
    // Only the captured text is replaced; the tags around it stay.
    text.replace(match.capturedStart(1), match.capturedLength(1), title.toHtmlEscaped());
    if (!QDir().mkpath(folder))
        return pagePath;
    const QString copyPath = QDir(folder).filePath(QFileInfo(pagePath).fileName());
    QSaveFile copy(copyPath);
    // QSaveFile replaces the copy only on commit, so a failed write leaves any earlier copy whole.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text.toUtf8()) < 0 || !copy.commit())
        return pagePath;
    return copyPath;
}

} // namespace nuvar
