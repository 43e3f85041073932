#pragma once

// The folded names of every city of CitySearch (and the other names of countries of
// CountrySearch) held in memory, so that a search reads no table: a scan of the table's 200,000
// rows costs more than the whole search may. Read once per database file and kept while the file
// stays the same; CitySearch only loses rows after the build (the ids go to CitySearchPending,
// which the search reads each time), so what was read stays true.

#include <QSqlDatabase>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace nuvar {

struct CityQuery;

// How well a folded name matches a query: the whole name, its start, the starts of its words, or
// the words somewhere inside.
enum class NameRank { WholeName, StartOfName, StartOfWords, Elsewhere, NoMatch };

// The query's texts in UTF-8, as the names are held.
struct FoldedQuery {
    explicit FoldedQuery(const CityQuery& query);
    std::string name;
    std::vector<std::string> words;
    std::string region;
    std::string country;
};

NameRank rankFoldedName(const FoldedQuery& query, std::string_view folded);

class FoldedNames {
public:
    // The names of the database's file, read now or earlier. Throws FailureError when the
    // database fails.
    static std::shared_ptr<const FoldedNames> of(const QSqlDatabase& db);

    // The names of the database's file when they were read already, else null.
    static std::shared_ptr<const FoldedNames> keptOf(const QSqlDatabase& db);
    // The names of the cities that the database's word index finds for the query's words: every
    // city that find() ranks StartOfWords or better is among them (looking up a whole name, every
    // city it finds at all). Null when the database has no word index, or the query no word it
    // can look up.
    static std::shared_ptr<const FoldedNames> byWordsOf(const QSqlDatabase& db, const FoldedQuery& query,
                                                        bool wholeName);

    struct Hit {
        std::int32_t cityId;
        NameRank rank;
        std::int64_t population;
        int otherIndex; // the other name that matched best, -1 for the city's own
        std::string_view foldedCity;
    };
    // The cities with a name that matches (wholeName: that is the query's name), in the query's
    // region and country, by their best name: the own name unless another ranks higher.
    std::vector<Hit> find(const FoldedQuery& query, bool wholeName) const;

private:
    // The names of the rows citiesSql reads (with match bound to its parameter, when given), and
    // the other names of every country.
    static std::shared_ptr<FoldedNames> read(sqlite3* connection, const char* citiesSql,
                                             const std::string& match);

    struct City {
        std::int32_t id;
        std::int64_t population;
        std::uint32_t firstName; // the own name, then the others
        std::uint32_t nameCount;
        std::uint32_t region;
        std::uint32_t country;
    };
    struct Span {
        std::uint32_t offset;
        std::uint32_t size;
    };
    std::string_view name(std::uint32_t index) const;
    std::string_view place(Span span) const {
        return std::string_view(m_placeText).substr(span.offset, span.size);
    }
    Span addPlace(std::string_view text);
    void addName(std::string_view text);

    // Every city's names one after the other, each ended by "|", which no folded name holds: a
    // search of the whole text finds the cities to look at.
    std::string m_names;
    std::vector<std::uint32_t> m_nameStarts; // and the end of the text
    std::vector<std::uint32_t> m_nameCity;   // the city of each name
    std::vector<City> m_cities;
    std::string m_placeText;
    std::vector<Span> m_regions;
    std::vector<Span> m_countries;
    std::vector<std::vector<Span>> m_countryOtherNames; // by country
};

} // namespace nuvar
