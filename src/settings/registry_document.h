#pragma once

// The registry layer's file in memory: keys as INI sections named by their full path
// ("[HKEY_LOCAL_MACHINE\Software\brenlo\nuvar\settings]"), one "name=value" line per value.
//
// Values keep their type in the file: text is quoted ("1", " Minutes to Adan "), numbers and
// true/false are bare. Names and path parts are percent-encoded where a character would
// otherwise end the name or the section ('=', '[', ']', '\', '%', ...), so no name can
// reach outside its key. Keys and names match without regard to case, as the program expects of
// a registry, and keep the case they were first written with.
//
// Reading is forgiving: a line that is neither a section, a value nor a comment (binary garbage,
// a cut-off line) is kept aside as damage instead of failing the whole file, and a value whose
// text cannot be decoded is kept as it stands until it is written again.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace nuvar {

struct RegistryEntry {
    QString name;     // decoded; empty for the key's default value
    QString rawValue; // as it stands in the file
};

struct RegistrySection {
    QString path; // decoded full path, hive first: "HKEY_LOCAL_MACHINE\Software\brenlo"
    QList<RegistryEntry> entries;
    // Case-folded name -> position in entries, made only for a section of many values: an
    // index costs about 2 KB, and a file may hold hundreds of thousands of small sections.
    QHash<QString, qsizetype> entryIndex;
};

class RegistryDocument {
public:
    static RegistryDocument parse(const QByteArray& bytes);
    QByteArray serialize() const;

    // Lines that could not be read, in file order.
    const QList<QByteArray>& damagedLines() const { return m_damaged; }
    void forgetDamage() { m_damaged.clear(); }

    // A key exists when it has a section of its own or a section below it.
    bool keyExists(const QString& path) const;
    // The stored text of a value; nullopt when the key or the value is missing.
    std::optional<QString> rawValue(const QString& path, const QString& name) const;
    QStringList valueNames(const QString& path) const;

    // Each returns whether the document changed.
    bool createKey(const QString& path);
    bool setRawValue(const QString& path, const QString& name, const QString& rawValue);
    bool removeValue(const QString& path, const QString& name);

private:
    RegistrySection* findSection(const QString& path);
    const RegistrySection* findSection(const QString& path) const;
    // The position in m_sections of the section whose folded path is given, or -1.
    qsizetype sectionPosition(const QString& folded, size_t hash) const;
    // The section's position, the section made first when there is none.
    qsizetype sectionFor(const QString& path, bool& created);

    // Names and paths are looked up through case-folded indexes, so reading a file of n values
    // takes time in proportion to n. Sections are indexed by the hash of their folded path alone
    // (the folded text is made again for the few candidates), so the index holds no second copy
    // of every path.
    QList<RegistrySection> m_sections;
    QMultiHash<size_t, qsizetype> m_sectionIndex; // hash of the case-folded path -> position
    QList<QByteArray> m_damaged;
};

// The file form of a value: quoted text, a bare whole number or true/false. Throws a
// FailureError (type mismatch) for any other kind of value; numbers must fit 64 bits.
QString encodeRegistryValue(const QVariant& value);
// The value a stored text stands for: a QString, a qlonglong or a bool. Bare text that is
// neither a number nor true/false reads as text (a hand-edited file); nullopt only for text that
// cannot be decoded (an unclosed quote, an unknown escape).
std::optional<QVariant> decodeRegistryValue(const QString& rawValue);

} // namespace nuvar
