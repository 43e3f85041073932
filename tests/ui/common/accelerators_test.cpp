// A menu or button caption underlines the letter after its "&". Where that letter is only part of
// what the script draws as one (a Bengali consonant with its vowel sign or conjunct), the text is
// drawn in pieces and the cluster falls apart into dotted circles; such a caption is refused here,
// in every shipped translation.

#include <QDir>
#include <QFile>
#include <QTextBoundaryFinder>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The captions whose "&" underlines part of a cluster, with their source texts.
QStringList splitClusters(const QString& tsPath) {
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read %1").arg(tsPath)};
    QStringList faults;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            continue;
        }
        if (xml.name() != QLatin1String("translation") && xml.name() != QLatin1String("numerusform"))
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
             at = text.indexOf(QLatin1Char('&'), at + 2)) {
            if (text.at(at + 1) == QLatin1Char('&') || text.at(at + 1).isSpace())
                continue; // "&&" is an ampersand, and "& " no mnemonic
            QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
            clusters.setPosition(at + 1);
            const qsizetype letter = text.at(at + 1).isHighSurrogate() ? 2 : 1;
            if (clusters.toNextBoundary() != at + 1 + letter)
                faults << QStringLiteral("%1: \"%2\" for \"%3\"")
                              .arg(QFileInfo(tsPath).fileName(), text, source);
        }
    }
    if (xml.hasError())
        faults << QStringLiteral("%1: %2").arg(tsPath, xml.errorString());
    return faults;
}

} // namespace

class AcceleratorsTest : public QObject {
    Q_OBJECT
private slots:
    void noMnemonicSplitsACluster() {
        const QDir translations(QStringLiteral(NUVAR_SOURCE_DIR "/translations"));
        const QStringList files = translations.entryList({QStringLiteral("nuvar_*.ts")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        QStringList faults;
        for (const QString& name : files)
            faults << splitClusters(translations.filePath(name));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(AcceleratorsTest)
#include "accelerators_test.moc"
