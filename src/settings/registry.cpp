/*
 * Keeps a registry in one INI-like file. Each key is a section named by a hive name plus a
 * backslash path, and each value is stored as encoded text. Reads go through RegistrySnapshot,
 * which holds a parsed document behind a shared pointer; every Registry read parses the whole file
 * anew. Every change goes through update, which locks, rereads, applies the change and rewrites
 * the file only when something changed or damaged lines were found. RegistryEdit gathers several
 * changes into one such update.
 */
#include "settings/registry.h"

#include "core/failure.h"
#include "platform/regular_file.h"
#include "settings/registry_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nuvar {

namespace {

// How long a change waits for another program's change to finish.
constexpr int kLockWaitMs = 5000;

// The section path of a key: the hive's name, then the key path's parts. A path with an empty
// part ("Software\\brenlo") or no part at all names no key.
QString sectionPath(Hive hive, const QString& keyPath) {
    // Leading and trailing backslashes are dropped, so "\\Software\\brenlo\\" and
    // "Software\\brenlo" name the same section.
    QString path = keyPath;
    while (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    const QStringList parts = path.split(QLatin1Char('\\'));
    for (const QString& part : parts) {
        if (part.isEmpty())
            raise(ErrorNumber::InvalidProcedureCall);
    }
    // Example: Hive::Users with "Software\\brenlo" gives "HKEY_USERS\\Software\\brenlo".
    return hiveName(hive) + QLatin1Char('\\') + parts.join(QLatin1Char('\\'));
}

// Whenever readRegularFile yields no bytes, the file is parsed as empty bytes instead of failing.
QByteArray readWholeFile(const QString& filePath) {
    return readRegularFile(filePath, Registry::kMaxFileBytes).value_or(QByteArray());
}

// An absent value reads as empty text, the form isEmptyText checks for. A value that is present
// but cannot be decoded raises TypeMismatch.
QVariant decodedOrThrow(const std::optional<QString>& raw) {
    if (!raw)
        return QVariant(QString());
    std::optional<QVariant> value = decodeRegistryValue(*raw);
    if (!value)
        raise(ErrorNumber::TypeMismatch);
    return *value;
}

} // namespace

QString hiveName(Hive hive) {
    switch (hive) {
    case Hive::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Hive::Users:
        return QStringLiteral("HKEY_USERS");
    }
    // Reached only by a value outside the enum's two members, which falls back to the
    // local-machine name.
    return QStringLiteral("HKEY_LOCAL_MACHINE");
}

bool isEmptyText(const QVariant& value) {
    // False for an empty value of any type other than QString.
    return value.typeId() == QMetaType::QString && value.toString().isEmpty();
}

// The default snapshot holds an empty document rather than a null pointer, so reads on it go
// through the same code.
RegistrySnapshot::RegistrySnapshot() : m_document(std::make_shared<RegistryDocument>()) {}

RegistrySnapshot::RegistrySnapshot(std::shared_ptr<const RegistryDocument> document)
    : m_document(std::move(document)) {}

QVariant RegistrySnapshot::readValue(Hive hive, const QString& keyPath, const QString& valueName) const {
    return decodedOrThrow(m_document->rawValue(sectionPath(hive, keyPath), valueName));
}

bool RegistrySnapshot::valueExists(Hive hive, const QString& keyPath, const QString& valueName) const {
    return m_document->rawValue(sectionPath(hive, keyPath), valueName).has_value();
}

bool RegistrySnapshot::keyExists(Hive hive, const QString& keyPath) const {
    return m_document->keyExists(sectionPath(hive, keyPath));
}

QStringList RegistrySnapshot::valueNames(Hive hive, const QString& keyPath) const {
    return m_document->valueNames(sectionPath(hive, keyPath));
}

qsizetype RegistrySnapshot::damagedLineCount() const {
    return m_document->damagedLines().size();
}

QVariant RegistryEdit::readValue(Hive hive, const QString& keyPath, const QString& valueName) const {
    return decodedOrThrow(m_document.rawValue(sectionPath(hive, keyPath), valueName));
}

bool RegistryEdit::valueExists(Hive hive, const QString& keyPath, const QString& valueName) const {
    return m_document.rawValue(sectionPath(hive, keyPath), valueName).has_value();
}

void RegistryEdit::createKey(Hive hive, const QString& keyPath) {
    // The call stands before "|| m_changed" so it always runs; in the other order,
    // short-circuiting would skip createKey once anything had changed.
    m_changed = m_document.createKey(sectionPath(hive, keyPath)) || m_changed;
}

void RegistryEdit::writeValue(Hive hive, const QString& keyPath, const QString& valueName,
                              const QVariant& value) {
    const QString path = sectionPath(hive, keyPath);
    const QString raw = encodeRegistryValue(value);
    m_changed = m_document.createKey(path) || m_changed;
    // The key is created before its value is set, and both calls always run for the same
    // short-circuit reason.
    m_changed = m_document.setRawValue(path, valueName, raw) || m_changed;
}

Registry::Registry(QString filePath) : m_filePath(std::move(filePath)) {}

QString Registry::damagedCopyFile() const {
    return m_filePath + QStringLiteral(".damaged");
}

RegistryDocument Registry::load() const {
    return RegistryDocument::parse(readWholeFile(m_filePath));
}

// Each call reads and parses the whole file, so several reads meant to see one state should share
// a single snapshot.
RegistrySnapshot Registry::snapshot() const {
    return RegistrySnapshot(std::make_shared<const RegistryDocument>(load()));
}

QVariant Registry::readValue(Hive hive, const QString& keyPath, const QString& valueName) const {
    return snapshot().readValue(hive, keyPath, valueName);
}

bool Registry::valueExists(Hive hive, const QString& keyPath, const QString& valueName) const {
    return snapshot().valueExists(hive, keyPath, valueName);
}

bool Registry::keyExists(Hive hive, const QString& keyPath) const {
    return snapshot().keyExists(hive, keyPath);
}

QStringList Registry::valueNames(Hive hive, const QString& keyPath) const {
    return snapshot().valueNames(hive, keyPath);
}

qsizetype Registry::damagedLineCount() const {
    return snapshot().damagedLineCount();
}

void Registry::createKey(Hive hive, const QString& keyPath) {
    const QString path = sectionPath(hive, keyPath);
    update([&](RegistryDocument& document) { return document.createKey(path); });
}

void Registry::writeValue(Hive hive, const QString& keyPath, const QString& valueName,
                          const QVariant& value) {
    writeValues(hive, keyPath, {{valueName, value}});
}

void Registry::writeValues(Hive hive, const QString& keyPath, const QList<QPair<QString, QVariant>>& values) {
    const QString path = sectionPath(hive, keyPath);
    // Encode first, so a value of the wrong kind fails before anything is written.
    QList<QPair<QString, QString>> encoded;
    for (const auto& [name, value] : values)
        encoded.append({name, encodeRegistryValue(value)});
    update([&](RegistryDocument& document) {
        bool changed = document.createKey(path);
        for (const auto& [name, raw] : encoded)
            changed = document.setRawValue(path, name, raw) || changed;
        return changed;
    });
}

bool Registry::deleteValue(Hive hive, const QString& keyPath, const QString& valueName) {
    const QString path = sectionPath(hive, keyPath);
    bool existed = false;
    update([&](RegistryDocument& document) {
        // existed is captured by reference, so the caller learns whether the value was present;
        // the file is rewritten only then or when it was damaged.
        existed = document.removeValue(path, valueName);
        return existed;
    });
    return existed;
}

void Registry::repair() {
    // The change reports nothing, so only a damaged file is rewritten: its readable part is
    // written and the original is kept beside it. An undamaged file is left untouched.
    update([](RegistryDocument&) { return false; });
}

RegistrySnapshot Registry::edit(const std::function<void(RegistryEdit&)>& change) {
    // The snapshot returned is the document as written, or as read when nothing changed, so the
    // caller sees the result without parsing the file again.
    return RegistrySnapshot(std::make_shared<const RegistryDocument>(update([&](RegistryDocument& document) {
        RegistryEdit edit(document);
        change(edit);
        return edit.changed();
    })));
}

RegistryDocument Registry::update(const std::function<bool(RegistryDocument&)>& change) {
    const QFileInfo file(m_filePath);
    if (!QDir().mkpath(file.absolutePath()))
        raise(ErrorNumber::PathNotFound);

    // The lock lives until update returns, covering the reread, the damaged copy and the rewrite;
    // it waits up to kLockWaitMs for another holder.
    const FileLock lock(m_filePath + QStringLiteral(".lock"), kLockWaitMs);

    // Rereading under the lock applies the change to whatever another program wrote meanwhile, not
    // to an older snapshot.
    const QByteArray original = readWholeFile(m_filePath);
    RegistryDocument document = RegistryDocument::parse(original);
    const bool damaged = !document.damagedLines().isEmpty();
    if (!change(document) && !damaged)
        return document;
    // A file the program would then refuse to read would lose every setting at once.
    const QByteArray bytes = document.serialize();
    // The limit is checked before anything is written, and the message shows it in whole megabytes
    // rounded down by integer division.
    if (bytes.size() > kMaxFileBytes)
        throw FailureError(
            ErrorNumber::DiskFull,
            FailureDetail{"Registry",
                          QT_TRANSLATE_NOOP("Registry", "%1: the change would make it larger than %2 MB, "
                                                        "which the program does not read"),
                          {m_filePath.toStdString(), std::to_string(kMaxFileBytes / (1024 * 1024))}});
    if (damaged) {
        // The rewritten file keeps every readable key and value; the whole damaged file is kept
        // beside it so nothing the program could not read is thrown away.
        replaceRegularFile(damagedCopyFile(), original);
        // The damaged copy is written before the main file, so a failure here leaves the original
        // untouched. forgetDamage then makes the returned document report no damaged lines.
        document.forgetDamage();
    }
    replaceRegularFile(m_filePath, bytes);
    return document;
}

} // namespace nuvar
