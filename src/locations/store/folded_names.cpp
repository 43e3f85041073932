#include "locations/store/folded_names.h"

#include "locations/store/city_search.h"
#include "locations/store/sql_failure.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace nuvar {

namespace {

constexpr char kCitiesSql[] =
    "SELECT CityId, Population, FoldedCity, FoldedOther, FoldedRegion, FoldedCountry"
    " FROM CitySearch";
// The same for the cities the word index finds for ?1, its own query.
constexpr char kCitiesByWordsSql[] =
    "SELECT S.CityId, S.Population, S.FoldedCity, S.FoldedOther, S.FoldedRegion, S.FoldedCountry"
    " FROM CitySearchWords CROSS JOIN CitySearch AS S ON S.CityId = CitySearchWords.rowid"
    " WHERE CitySearchWords MATCH ?1";
constexpr char kCountriesSql[] = "SELECT FoldedCountry, FoldedNames FROM CountrySearch";
// The files whose names are kept; a program opens one, its tests a few.
constexpr std::size_t kFilesKept = 4;

std::string utf8(const QString& text) {
    return text.toStdString();
}

bool isWordBreak(char c) {
    return c == ' ' || c == '-' || c == '\'' || c == '(';
}

// Each "|"-separated name of a list.
template <typename Take> void forEachName(std::string_view list, Take take) {
    while (!list.empty()) {
        const std::size_t end = list.find('|');
        if (end != 0)
            take(list.substr(0, end));
        if (end == std::string_view::npos)
            break;
        list.remove_prefix(end + 1);
    }
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// A statement of SQLite's own interface: the names are read as the UTF-8 they are stored in,
// without a QVariant and a QString per value.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : m_connection(connection) {
        check(sqlite3_prepare_v2(connection, sql, -1, &m_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const std::string& text) {
        check(sqlite3_bind_text(m_statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT));
    }
    bool next() {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW)
            return true;
        check(result == SQLITE_DONE ? SQLITE_OK : result);
        return false;
    }
    std::int64_t number(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string_view text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return bytes ? std::string_view(bytes, std::size_t(sqlite3_column_bytes(m_statement, column)))
                     : std::string_view();
    }

private:
    void check(int result) const {
        if (result != SQLITE_OK)
            throw sqlFailure(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(m_connection)),
                                       QSqlError::StatementError, QString::number(result)));
    }
    sqlite3* m_connection;
    sqlite3_stmt* m_statement = nullptr;
};

sqlite3* connectionOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw FailureError(ErrorNumber::DatabaseError);
    return *static_cast<sqlite3* const*>(handle.data());
}

// A database file as it is now: the same path, file and time of change read the same names. Empty
// for a database that is no file, whose names are read each time. The file is SQLite's own name
// for it: the store opens its files by URI ("file:///...?mode=rw"), which names no file itself.
QString fileKey(const QSqlDatabase& db) {
    const char* name = sqlite3_db_filename(connectionOf(db), "main");
    const QFileInfo file(QString::fromUtf8(name ? name : ""));
    if (file.canonicalFilePath().isEmpty())
        return {};
    return QStringLiteral("%1|%2|%3|%4")
        .arg(file.canonicalFilePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.birthTime().toMSecsSinceEpoch());
}

// The word index's query for a query's words: each word's first run of letters and digits, which
// the index's tokenizer keeps as one word, as the start of a word of the names (looking up a whole
// name: as a whole word, when the run is the whole word). Every name that holds the query's
// words at the starts of its words holds these. Empty when no word starts with such a run.
std::string wordIndexQuery(const FoldedQuery& query, bool wholeName) {
    std::string match;
    for (const std::string& word : query.words) {
        const QString text = QString::fromStdString(word);
        qsizetype end = 0;
        while (end < text.size() &&
               (text[end].isLetter() || text[end].category() == QChar::Number_DecimalDigit))
            ++end;
        if (end == 0)
            continue;
        if (!match.empty())
            match += ' ';
        match += '"' + text.left(end).toStdString() + '"';
        if (!wholeName || end < text.size())
            match += '*';
    }
    return match;
}

} // namespace

FoldedQuery::FoldedQuery(const CityQuery& query)
    : name(utf8(query.name)), region(utf8(query.region)), country(utf8(query.country)) {
    for (const QString& word : query.words)
        words.push_back(utf8(word));
}

NameRank rankFoldedName(const FoldedQuery& query, std::string_view folded) {
    if (folded == query.name)
        return NameRank::WholeName;
    if (startsWith(folded, query.name))
        return NameRank::StartOfName;
    bool wordStarts = true;
    for (const std::string& word : query.words) {
        std::size_t at = folded.find(word);
        if (at == std::string_view::npos)
            return NameRank::NoMatch;
        if (!wordStarts)
            continue;
        // The word may start a word of the name further on.
        while (at != std::string_view::npos && at > 0 && !isWordBreak(folded[at - 1]))
            at = folded.find(word, at + 1);
        wordStarts = at != std::string_view::npos;
    }
    return wordStarts ? NameRank::StartOfWords : NameRank::Elsewhere;
}

std::string_view FoldedNames::name(std::uint32_t index) const {
    const std::uint32_t start = m_nameStarts[index];
    return std::string_view(m_names).substr(start, m_nameStarts[index + 1] - start - 1);
}

FoldedNames::Span FoldedNames::addPlace(std::string_view text) {
    const Span span{std::uint32_t(m_placeText.size()), std::uint32_t(text.size())};
    m_placeText.append(text);
    return span;
}

void FoldedNames::addName(std::string_view text) {
    m_nameStarts.push_back(std::uint32_t(m_names.size()));
    m_nameCity.push_back(std::uint32_t(m_cities.size()));
    m_names.append(text);
    m_names.push_back('|');
}

namespace {
std::mutex keptLock;
std::vector<std::pair<QString, std::shared_ptr<const FoldedNames>>> keptNames;

std::shared_ptr<const FoldedNames> keptFor(const QString& key) {
    const std::lock_guard<std::mutex> guard(keptLock);
    for (const auto& [keptKey, names] : keptNames) {
        if (!key.isEmpty() && keptKey == key)
            return names;
    }
    return nullptr;
}
} // namespace

std::shared_ptr<const FoldedNames> FoldedNames::keptOf(const QSqlDatabase& db) {
    return keptFor(fileKey(db));
}

std::shared_ptr<const FoldedNames> FoldedNames::of(const QSqlDatabase& db) {
    const QString key = fileKey(db);
    if (auto names = keptFor(key))
        return names;
    std::shared_ptr<const FoldedNames> names = read(connectionOf(db), kCitiesSql, {});
    if (key.isEmpty())
        return names;
    const std::lock_guard<std::mutex> guard(keptLock);
    keptNames.insert(keptNames.begin(), {key, names});
    if (keptNames.size() > kFilesKept)
        keptNames.pop_back();
    return names;
}

std::shared_ptr<const FoldedNames> FoldedNames::byWordsOf(const QSqlDatabase& db, const FoldedQuery& query,
                                                          bool wholeName) {
    if (!db.tables().contains(QStringLiteral("CitySearchWords"), Qt::CaseInsensitive))
        return nullptr;
    const std::string match = wordIndexQuery(query, wholeName);
    if (match.empty())
        return nullptr;
    try {
        return read(connectionOf(db), kCitiesByWordsSql, match);
    } catch (const FailureError&) {
        return nullptr; // an index that cannot answer leaves the names to be read whole
    }
}

std::shared_ptr<FoldedNames> FoldedNames::read(sqlite3* connection, const char* citiesSql,
                                               const std::string& match) {
    auto names = std::make_shared<FoldedNames>();
    std::unordered_map<std::string, std::uint32_t> regions;
    std::unordered_map<std::string, std::uint32_t> countries;
    const auto numbered = [&](std::unordered_map<std::string, std::uint32_t>& known, std::vector<Span>& spans,
                              std::string_view text) {
        const auto [at, added] = known.try_emplace(std::string(text), std::uint32_t(spans.size()));
        if (added)
            spans.push_back(names->addPlace(text));
        return at->second;
    };

    Statement cities(connection, citiesSql);
    if (!match.empty())
        cities.bind(1, match);
    while (cities.next()) {
        const auto firstName = std::uint32_t(names->m_nameStarts.size());
        names->addName(cities.text(2));
        forEachName(cities.text(3), [&](std::string_view other) { names->addName(other); });
        names->m_cities.push_back({std::int32_t(cities.number(0)), cities.number(1), firstName,
                                   std::uint32_t(names->m_nameStarts.size()) - firstName,
                                   numbered(regions, names->m_regions, cities.text(4)),
                                   numbered(countries, names->m_countries, cities.text(5))});
    }
    names->m_nameStarts.push_back(std::uint32_t(names->m_names.size()));
    names->m_countryOtherNames.resize(names->m_countries.size());
    Statement countryNames(connection, kCountriesSql);
    while (countryNames.next()) {
        const auto country = countries.find(std::string(countryNames.text(0)));
        if (country == countries.end())
            continue;
        forEachName(countryNames.text(1), [&](std::string_view other) {
            names->m_countryOtherNames[country->second].push_back(names->addPlace(other));
        });
    }
    return names;
}

std::vector<FoldedNames::Hit> FoldedNames::find(const FoldedQuery& query, bool wholeName) const {
    // Which regions and countries the query leaves in, decided once for each.
    std::vector<bool> regionIn(m_regions.size());
    for (std::size_t i = 0; i < m_regions.size(); ++i)
        regionIn[i] = startsWith(place(m_regions[i]), query.region);
    std::vector<bool> countryIn(m_countries.size());
    for (std::size_t i = 0; i < m_countries.size(); ++i) {
        countryIn[i] = startsWith(place(m_countries[i]), query.country);
        for (const Span other : m_countryOtherNames[i])
            countryIn[i] = countryIn[i] || startsWith(place(other), query.country);
    }

    const auto rankOf = [&](std::string_view folded) {
        if (wholeName)
            return folded == query.name ? NameRank::WholeName : NameRank::NoMatch;
        return rankFoldedName(query, folded);
    };
    // Only a city with a name that holds the longest word (or the whole name) can match; the
    // text of all names is searched for it, a city at a time.
    std::string_view needle = query.name;
    if (!wholeName) {
        needle = {};
        for (const std::string& word : query.words)
            needle = word.size() > needle.size() ? std::string_view(word) : needle;
    }
    std::vector<Hit> hits;
    if (needle.empty())
        return hits;
    std::size_t from = 0;
    while (from < m_names.size()) {
        const void* found =
            ::memmem(m_names.data() + from, m_names.size() - from, needle.data(), needle.size());
        if (!found)
            break;
        const auto at = std::uint32_t(static_cast<const char*>(found) - m_names.data());
        const std::uint32_t nameIndex =
            std::uint32_t(std::upper_bound(m_nameStarts.begin(), m_nameStarts.end(), at) -
                          m_nameStarts.begin()) -
            1;
        const City& city = m_cities[m_nameCity[nameIndex]];
        from = m_nameStarts[city.firstName + city.nameCount];
        if (!regionIn[city.region] || !countryIn[city.country])
            continue;
        Hit hit{city.id, rankOf(name(city.firstName)), city.population, -1, name(city.firstName)};
        for (std::uint32_t i = 1; i < city.nameCount && hit.rank > NameRank::WholeName; ++i) {
            // Looked up by its whole name, a city's own name counts for more than one it goes by.
            NameRank rank = rankOf(name(city.firstName + i));
            if (wholeName && rank == NameRank::WholeName)
                rank = NameRank::StartOfName;
            if (rank < hit.rank) {
                hit.rank = rank;
                hit.otherIndex = int(i) - 1;
            }
        }
        if (hit.rank != NameRank::NoMatch)
            hits.push_back(hit);
    }
    return hits;
}

} // namespace nuvar
