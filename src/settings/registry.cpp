#include "settings/registry.h"

#include "core/failure.h"
#include "settings/registry_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace nuvar {

namespace {

// How long a change waits for another program's change to finish.
constexpr int kLockWaitMs = 5000;

ErrorNumber errorFor(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::ResourceError:
        return ErrorNumber::DiskFull;
    case QFileDevice::PermissionsError:
        return ErrorNumber::PermissionDenied;
    case QFileDevice::OpenError:
        return ErrorNumber::PermissionDenied;
    default:
        return ErrorNumber::PathFileAccessError;
    }
}

// The section path of a key: the hive's name, then the key path's parts. A path with an empty
// part ("Software\\brenlo") or no part at all names no key.
QString sectionPath(Hive hive, const QString& keyPath) {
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
    return hiveName(hive) + QLatin1Char('\\') + parts.join(QLatin1Char('\\'));
}

QByteArray readWholeFile(const QString& filePath) {
    QFile file(filePath);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        raise(errorFor(file.error()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        raise(errorFor(file.error()));
    return bytes;
}

void writeWholeFile(const QString& filePath, const QByteArray& bytes) {
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        raise(errorFor(file.error()));
    if (file.write(bytes) != bytes.size()) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        raise(errorFor(error));
    }
    if (!file.commit())
        raise(errorFor(file.error()));
}

} // namespace

QString hiveName(Hive hive) {
    switch (hive) {
    case Hive::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Hive::Users:
        return QStringLiteral("HKEY_USERS");
    }
    return QStringLiteral("HKEY_LOCAL_MACHINE");
}

bool isEmptyText(const QVariant& value) {
    return value.typeId() == QMetaType::QString && value.toString().isEmpty();
}

Registry::Registry(QString filePath) : m_filePath(std::move(filePath)) {}

QString Registry::damagedCopyFile() const {
    return m_filePath + QStringLiteral(".damaged");
}

RegistryDocument Registry::load() const {
    return RegistryDocument::parse(readWholeFile(m_filePath));
}

QVariant Registry::readValue(Hive hive, const QString& keyPath, const QString& valueName) const {
    const QString path = sectionPath(hive, keyPath);
    const std::optional<QString> raw = load().rawValue(path, valueName);
    if (!raw)
        return QVariant(QString());
    std::optional<QVariant> value = decodeRegistryValue(*raw);
    if (!value)
        raise(ErrorNumber::TypeMismatch);
    return *value;
}

bool Registry::valueExists(Hive hive, const QString& keyPath, const QString& valueName) const {
    return load().rawValue(sectionPath(hive, keyPath), valueName).has_value();
}

bool Registry::keyExists(Hive hive, const QString& keyPath) const {
    return load().keyExists(sectionPath(hive, keyPath));
}

QStringList Registry::valueNames(Hive hive, const QString& keyPath) const {
    return load().valueNames(sectionPath(hive, keyPath));
}

qsizetype Registry::damagedLineCount() const {
    return load().damagedLines().size();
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
        existed = document.removeValue(path, valueName);
        return existed;
    });
    return existed;
}

void Registry::repair() {
    update([](RegistryDocument&) { return false; });
}

void Registry::update(const std::function<bool(RegistryDocument&)>& change) {
    const QFileInfo file(m_filePath);
    if (!QDir().mkpath(file.absolutePath()))
        raise(ErrorNumber::PathNotFound);

    QLockFile lock(m_filePath + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        raise(lock.error() == QLockFile::UnknownError ? ErrorNumber::PathFileAccessError
                                                      : ErrorNumber::PermissionDenied);

    const QByteArray original = readWholeFile(m_filePath);
    RegistryDocument document = RegistryDocument::parse(original);
    const bool damaged = !document.damagedLines().isEmpty();
    if (!change(document) && !damaged)
        return;
    if (damaged) {
        // The rewritten file keeps every readable key and value; the whole damaged file is kept
        // beside it so nothing the program could not read is thrown away.
        writeWholeFile(damagedCopyFile(), original);
        document.forgetDamage();
    }
    writeWholeFile(m_filePath, document.serialize());
}

} // namespace nuvar
