/*
 * Turns the registry's INI bytes into sections of named raw values and back, and turns stored
 * texts into typed values. parse reads the file line by line, decoding percent-escaped names and
 * paths, and puts each value into the section opened by the latest readable header; lines it
 * cannot place go to m_damaged, which serialize never writes. Sections are found through
 * m_sectionIndex by the hash of their case-folded path, and values through a per-section index
 * once a section holds more than eight values. Every lookup and change must therefore go through
 * sectionFor, findSection, putEntry and rebuildIndex, so that both indexes keep matching the
 * lists.
 */
#include "settings/registry_document.h"

#include "core/failure.h"

#include <QStringDecoder>

#include <limits>

namespace nuvar {

namespace {

const QChar kSeparator = QLatin1Char('\\');
// The name written for the default value, whose name is empty. Because '@' is always escaped in
// real names, a value actually named "@" is written "%40" and cannot be taken for the default
// value.
const QString kDefaultValueName = QStringLiteral("@");

// The form keys and names are matched in: equal for texts that differ only in case.
QString matchForm(const QString& text) {
    return text.toCaseFolded();
}

// Characters that would end a name or a section, start a comment, or be lost to trimming.
bool needsEscape(QChar c, bool atEdge) {
    // Only ASCII characters are ever escaped, so each escape is exactly two hex digits. Spaces and
    // tabs inside a name are kept as they are, but at either end they would be lost when parse
    // trims the name.
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7f)
        return true;
    switch (u) {
    case u'%':
    case u'=':
    case u'[':
    case u']':
    case u'"':
    case u';':
    case u'#':
    case u'@':
    case u'\\':
        return true;
    case u' ':
    case u'\t':
        return atEdge;
    default:
        return false;
    }
}

QString encodeName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // Example: the name " a=b" becomes "%20a%3Db", because the leading space is at an edge and
        // '=' is escaped anywhere; the escape is the character's code as two uppercase hex digits.
        if (needsEscape(c, i == 0 || i == name.size() - 1))
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QString decodeName(const QString& text) {
    // Text without a '%' has nothing to decode and is returned unchanged.
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only a '%' followed by two hex digits is an escape. Anything else, such as "%G1" or a
        // '%' in one of the last two places, is kept as it stands rather than failing the name.
        if (text.at(i) == QLatin1Char('%') && i + 2 < text.size()) {
            const int high = hexDigit(text.at(i + 1));
            const int low = hexDigit(text.at(i + 2));
            if (high >= 0 && low >= 0) {
                out += QChar(static_cast<char16_t>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

QString encodePath(const QString& path) {
    // Each part is escaped on its own, so the separators between parts stay bare: "Software\a=b"
    // becomes "Software\a%3Db".
    QStringList parts = path.split(kSeparator);
    for (QString& part : parts)
        part = encodeName(part);
    return parts.join(kSeparator);
}

// A section header's path, or nullopt when it is no valid path (an empty part, a separator
// smuggled in through an escape).
std::optional<QString> decodePath(const QString& text) {
    QStringList parts = text.split(kSeparator);
    for (QString& part : parts) {
        // A part that decodes to empty (from "a\\b" or a leading or trailing separator) or to text
        // holding a backslash (from "%5C") would give a different path when split again, so the
        // whole header is refused.
        part = decodeName(part);
        if (part.isEmpty() || part.contains(kSeparator))
            return std::nullopt;
    }
    return parts.join(kSeparator);
}

QString quoteText(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

std::optional<QString> unquoteText(const QString& raw) {
    QString out;
    // Starts after the opening quote, which the caller has already checked. The first unescaped
    // quote must be the last character, so "\"a\"b" is refused as undecodable.
    qsizetype i = 1;
    while (i < raw.size()) {
        const QChar c = raw.at(i);
        if (c == QLatin1Char('"'))
            return i == raw.size() - 1 ? std::optional<QString>(out) : std::nullopt;
        if (c != QLatin1Char('\\')) {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= raw.size())
            return std::nullopt;
        const QChar escaped = raw.at(i + 1);
        switch (escaped.unicode()) {
        case u'\\':
            out += QLatin1Char('\\');
            break;
        case u'"':
            out += QLatin1Char('"');
            break;
        case u'n':
            out += QLatin1Char('\n');
            break;
        case u'r':
            out += QLatin1Char('\r');
            break;
        case u't':
            out += QLatin1Char('\t');
            break;
        case u'u': {
            // Needs four hex digits plus at least one more character for the closing quote.
            if (i + 5 >= raw.size())
                return std::nullopt;
            bool ok = false;
            const uint code = raw.mid(i + 2, 4).toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            out += QChar(static_cast<char16_t>(code));
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
        i += 2;
    }
    return std::nullopt; // no closing quote: a cut-off line
}

// A line's text, or a null QString when it is no UTF-8 text (bad sequences, a NUL byte).
QString decodeLine(QByteArrayView bytes) {
    // A NUL byte makes the line unreadable even though UTF-8 allows it.
    bool ascii = true;
    for (const char c : bytes) {
        if (c == '\0')
            return QString();
        if (static_cast<unsigned char>(c) >= 0x80)
            ascii = false;
    }
    // Pure ASCII needs no UTF-8 check and converts byte for byte. An empty line gives an empty but
    // non-null string, because a null result is what marks a line as unreadable in parse.
    if (ascii)
        return bytes.isEmpty() ? QStringLiteral("") : QString::fromLatin1(bytes);
    // Any invalid UTF-8 sequence sets the decoder's error flag, and the whole line is then treated
    // as damage.
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return decoder.hasError() ? QString() : decoded;
}

// Sections of up to this many values are searched one value after the other.
constexpr qsizetype kUnindexedEntries = 8;

void rebuildIndex(RegistrySection& section) {
    // Positions go stale whenever entries shift, so the index is always rebuilt from scratch; a
    // section of eight or fewer values keeps it empty.
    section.entryIndex.clear();
    if (section.entries.size() <= kUnindexedEntries)
        return;
    for (qsizetype i = 0; i < section.entries.size(); ++i)
        section.entryIndex.insert(matchForm(section.entries.at(i).name), i);
}

// The position of the value of that case-folded name, or -1.
qsizetype findEntry(const RegistrySection& section, const QString& key) {
    // The index is used only above eight values, and putEntry and removeValue keep it complete in
    // exactly that case, so both search paths give the same answer.
    if (section.entries.size() > kUnindexedEntries)
        return section.entryIndex.value(key, -1);
    for (qsizetype i = 0; i < section.entries.size(); ++i) {
        if (matchForm(section.entries.at(i).name) == key)
            return i;
    }
    return -1;
}

// Sets a value in a section; returns whether the section changed.
bool putEntry(RegistrySection& section, const QString& name, const QString& rawValue) {
    const QString key = matchForm(name);
    // An existing value keeps the case its name was first written with. Writing the same raw text
    // again reports no change, which lets an update skip writing the file.
    if (const qsizetype found = findEntry(section, key); found >= 0) {
        RegistryEntry& entry = section.entries[found];
        if (entry.rawValue == rawValue)
            return false;
        entry.rawValue = rawValue;
        return true;
    }
    section.entries.append(RegistryEntry{name, rawValue});
    // The index starts at the ninth value, so all nine are indexed at once; from the tenth value
    // on, only the new value is added.
    if (section.entries.size() == kUnindexedEntries + 1)
        rebuildIndex(section);
    else if (section.entries.size() > kUnindexedEntries)
        section.entryIndex.insert(key, section.entries.size() - 1);
    return true;
}

bool isWholeNumber(const QString& text) {
    // A sign alone, or empty text, is no number: "-" and "" give false, while "-12" and "+7" give
    // true.
    qsizetype start = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (start >= text.size())
        return false;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < u'0' || u > u'9')
            return false;
    }
    return true;
}

} // namespace

RegistryDocument RegistryDocument::parse(const QByteArray& bytes) {
    RegistryDocument document;
    qsizetype current = -1; // the section the values belong to; -1 for none or an unreadable one

    qsizetype start = 0;
    // The <= also visits the text after the last newline. A file ending in "\n" therefore gets a
    // final empty line, which is skipped as blank.
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // A view, not a copy: only a damaged line is kept as bytes of its own.
        const QByteArrayView rawLine = QByteArrayView(bytes.constData() + start, end - start);
        start = end + 1;
        QByteArrayView bytesLine = rawLine;
        // Lines ending in CRLF are read the same as lines ending in LF.
        if (bytesLine.endsWith('\r'))
            bytesLine.chop(1);

        const QString decoded = decodeLine(bytesLine);
        const bool unreadableText = decoded.isNull();
        const QString line = decoded.trimmed();

        // Blank lines and comments are dropped, so they are gone from the file once it is written
        // again.
        if (!unreadableText &&
            (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))))
            continue;

        if (!unreadableText && line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // mid strips the brackets, so "[HKEY_USERS\a%3Db]" opens the key HKEY_USERS\a=b. A
            // header naming a key that is already known, in any case, reopens that section, and
            // its values merge with the earlier ones.
            const std::optional<QString> path = decodePath(line.mid(1, line.size() - 2));
            if (path) {
                bool created = false;
                current = document.sectionFor(*path, created);
                continue;
            }
            // Values under a header that cannot be read belong to no known key.
            document.m_damaged.append(rawLine.toByteArray());
            current = -1;
            continue;
        }

        const qsizetype equals = unreadableText ? -1 : line.indexOf(QLatin1Char('='));
        // These lines become damage: a line without '=' or with nothing before it, any value
        // before the first header or under an unreadable header, and any line that is not UTF-8
        // text. rawLine keeps the original bytes, the CR included.
        if (equals <= 0 || current < 0) {
            document.m_damaged.append(rawLine.toByteArray());
            continue;
        }
        const QString encodedName = line.left(equals).trimmed();
        // Only a bare "@" names the default value. The text after '=' is stored raw and decoded
        // only when it is read.
        const QString name = encodedName == kDefaultValueName ? QString() : decodeName(encodedName);
        if (name.isEmpty() && encodedName != kDefaultValueName) {
            document.m_damaged.append(rawLine.toByteArray());
            continue;
        }
        // The last line of a name wins, as if the file had been written in order.
        putEntry(document.m_sections[current], name, line.mid(equals + 1).trimmed());
    }
    return document;
}

QByteArray RegistryDocument::serialize() const {
    // Sections come out in the order they were created, each with its values in insertion order.
    // Damaged lines are not written, and every name and path part is escaped again, so the output
    // parses back to the same keys.
    QString text =
        QStringLiteral("; Registry of the brenlo programs: one section per key, one line per value.\n"
                       "; Texts are quoted; numbers and true/false stand bare.\n");
    for (const RegistrySection& section : m_sections) {
        text += QLatin1Char('\n');
        text += QLatin1Char('[') + encodePath(section.path) + QStringLiteral("]\n");
        for (const RegistryEntry& entry : section.entries) {
            text += entry.name.isEmpty() ? kDefaultValueName : encodeName(entry.name);
            text += QLatin1Char('=') + entry.rawValue + QLatin1Char('\n');
        }
    }
    return text.toUtf8();
}

bool RegistryDocument::keyExists(const QString& path) const {
    if (findSection(path))
        return true;
    // The trailing separator keeps "Software\br" from matching "Software\brenlo". This part of the
    // check scans every section.
    const QString prefix = path + kSeparator;
    for (const RegistrySection& section : m_sections) {
        if (section.path.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::optional<QString> RegistryDocument::rawValue(const QString& path, const QString& name) const {
    const RegistrySection* section = findSection(path);
    if (!section)
        return std::nullopt;
    const qsizetype found = findEntry(*section, matchForm(name));
    if (found < 0)
        return std::nullopt;
    return section->entries.at(found).rawValue;
}

QStringList RegistryDocument::valueNames(const QString& path) const {
    QStringList names;
    if (const RegistrySection* section = findSection(path)) {
        for (const RegistryEntry& entry : section->entries)
            names.append(entry.name);
    }
    return names;
}

bool RegistryDocument::createKey(const QString& path) {
    bool created = false;
    sectionFor(path, created);
    return created;
}

bool RegistryDocument::setRawValue(const QString& path, const QString& name, const QString& rawValue) {
    // createKey makes sure the section exists, so the dereference below never sees null. Its
    // result is not needed, because putEntry on a new section always reports a change.
    createKey(path);
    return putEntry(*findSection(path), name, rawValue);
}

bool RegistryDocument::removeValue(const QString& path, const QString& name) {
    RegistrySection* section = findSection(path);
    if (!section)
        return false;
    const qsizetype found = findEntry(*section, matchForm(name));
    if (found < 0)
        return false;
    // Removing a value shifts every later position, so the index is rebuilt; a section that drops
    // to eight values loses its index.
    section->entries.removeAt(found);
    rebuildIndex(*section);
    return true;
}

qsizetype RegistryDocument::sectionPosition(const QString& folded, size_t hash) const {
    // Different paths can share a hash, so each candidate's path is case-folded again and compared
    // in full.
    const auto [first, last] = m_sectionIndex.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (matchForm(m_sections.at(*it).path) == folded)
            return *it;
    }
    return -1;
}

qsizetype RegistryDocument::sectionFor(const QString& path, bool& created) {
    const QString folded = matchForm(path);
    const size_t hash = qHash(folded);
    const qsizetype found = sectionPosition(folded, hash);
    created = found < 0;
    if (!created)
        return found;
    // The index is given the position the new section is about to take; the section keeps the case
    // of the path as it was first given.
    m_sectionIndex.insert(hash, m_sections.size());
    m_sections.append(RegistrySection{path, {}, {}});
    return m_sections.size() - 1;
}

RegistrySection* RegistryDocument::findSection(const QString& path) {
    const QString folded = matchForm(path);
    const qsizetype found = sectionPosition(folded, qHash(folded));
    return found < 0 ? nullptr : &m_sections[found];
}

const RegistrySection* RegistryDocument::findSection(const QString& path) const {
    const QString folded = matchForm(path);
    const qsizetype found = sectionPosition(folded, qHash(folded));
    return found < 0 ? nullptr : &m_sections.at(found);
}

QString encodeRegistryValue(const QVariant& value) {
    // The QVariant's type decides the form, not its content: the text "1" is written quoted and
    // reads back as text, while the number 1 is written bare.
    switch (value.typeId()) {
    case QMetaType::QString:
        return quoteText(value.toString());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Unsigned values above the signed 64-bit maximum would read back as text, so they fail
        // with Overflow: 2^63 is refused, and 2^63 - 1 is written as digits.
        if (value.toULongLong() > static_cast<qulonglong>(std::numeric_limits<qlonglong>::max()))
            raise(ErrorNumber::Overflow);
        return QString::number(value.toULongLong());
    default:
        raise(ErrorNumber::TypeMismatch);
    }
}

std::optional<QVariant> decodeRegistryValue(const QString& rawValue) {
    // Only a leading quote marks text, so a quoted "12" stays text.
    if (rawValue.startsWith(QLatin1Char('"'))) {
        std::optional<QString> text = unquoteText(rawValue);
        if (!text)
            return std::nullopt;
        return QVariant(*text);
    }
    // true and false match in any case, so "TRUE" reads as true, although they are always written
    // in lower case.
    if (rawValue.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return QVariant(true);
    if (rawValue.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return QVariant(false);
    // Digits with an optional sign become a qlonglong. "12a", "1.5" and bare words fall through
    // and read as text.
    if (isWholeNumber(rawValue)) {
        bool ok = false;
        const qlonglong number = rawValue.toLongLong(&ok);
        if (ok)
            return QVariant(number);
        // Too long for 64 bits: keep the digits as text rather than lose them.
    }
    return QVariant(rawValue);
}

} // namespace nuvar
