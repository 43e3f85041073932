/*
 * Tests city lookup against a small SQLite fixture: foldForSearch's text folding,
 * CityFinder::search ranking and limits, byName narrowing by region and country, other names for a
 * city or country, FoldedNames results per file, and the find box rows of anyNameRows. The
 * CitySearchTest fixture fills Locations with six cities plus the word index and opens them on the
 * named connection "search-test", which its destructor closes and removes. Several tests change
 * Locations with plain SQL after the finder's connection is open, so they check that the finder
 * sees rows it was not told about. CitySearchPlain covers a database made without the folded names
 * table.
 */
#include "support/fixture_database.h"

#include "locations/store/city_search.h"
#include "locations/store/database_file.h"
#include "locations/store/folded_names.h"
#include "locations/store/name_collation.h"
#include "locations/store/search_fold.h"

#include <gtest/gtest.h>

namespace nuvar::test {
namespace {

// Each row pairs raw text with the folded form expected: accents dropped, letters such as ß, Æ, Ø
// and Þ spelled out in ASCII, case lowered, outer blanks trimmed and inner runs of blanks cut to
// one, a curly quote turned straight, other scripts kept as they are, and empty text left empty.
TEST(SearchFold, DropsAccentsAndCaseAndTidiesBlanks) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Reykjavík", "reykjavik"},
        {"SÃO PAULO", "sao paulo"},
        {"Łódź", "lodz"},
        {"Straße", "strasse"},
        {"Ærøskøbing", "aeroskobing"},
        {"  Nuku‘alofa  ", "nuku'alofa"},
        {"Đà  Nẵng", "da nang"},
        {"İstanbul", "istanbul"},
        {"Þórshöfn", "thorshofn"},
        {"Ōsaka-shi", "osaka-shi"},
        {"北京", "北京"},
        {"", ""},
    };
    for (const auto& row : cases)
        EXPECT_EQ(foldForSearch(QString::fromUtf8(row.text)), QString::fromUtf8(row.folded)) << row.text;
}

// Renders each match as "City (Region)" in the finder's order, so one EXPECT_EQ compares a whole
// ranking and its order at once.
QStringList namesOf(const QList<CityMatch>& matches) {
    QStringList names;
    for (const CityMatch& match : matches)
        names << match.city + QStringLiteral(" (") + match.region + QLatin1Char(')');
    return names;
}

class CitySearchTest : public ::testing::Test {
protected:
    // Populations are set so that ranking by match and by size can both be seen: for "jose" the
    // two San Jose rows match in the same way and differ only in population (1000000 against
    // 300000). Ajose holds "jose" only inside a word, and its time zone is stored with a colon.
    CitySearchTest() {
        db.addLocation(1, QStringLiteral("José"), QStringLiteral("Somewhere"), QStringLiteral("Land"), 1, 1,
                       QStringLiteral("0"), 10);
        db.addLocation(2, QStringLiteral("Joseph City"), QStringLiteral("Arizona"),
                       QStringLiteral("United States"), 34.9, -110.3, QStringLiteral("-7"), 100);
        db.addLocation(3, QStringLiteral("San José"), QStringLiteral("San José Province"),
                       QStringLiteral("Costa Rica"), 9.93, -84.08, QStringLiteral("-6"), 300000);
        db.addLocation(4, QStringLiteral("San Jose"), QStringLiteral("California"),
                       QStringLiteral("United States"), 37.34, -121.89, QStringLiteral("-8"), 1000000);
        db.addLocation(5, QStringLiteral("Ajose"), QStringLiteral("Elsewhere"), QStringLiteral("Land"), 0, 0,
                       QStringLiteral("5:30"), 5);
        db.addLocation(6, QStringLiteral("Paris"), QStringLiteral("Île-de-France"), QStringLiteral("France"),
                       48.85, 2.35, QStringLiteral("1"), 2000000);
        open();
    }

    void open() {
        // A named connection, so it cannot clash with another test's connection; the same name
        // must be passed to removeDatabase in the destructor.
        connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("search-test"));
        connection.setDatabaseName(db.path());
        ASSERT_TRUE(connection.open());
    }

    ~CitySearchTest() override {
        connection.close();
        // Dropping this handle first matters: QSqlDatabase::removeDatabase warns and cannot
        // cleanly drop a connection while a QSqlDatabase object still refers to it.
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("search-test"));
    }

    // Made with the word index (CitySearchWords); ALimitGivesTheBestOfTheWholeRanking drops it
    // partway through to test the path without it.
    FixtureDatabase db{/*withSearchTable=*/true};
    QSqlDatabase connection;
};

TEST_F(CitySearchTest, BestMatchesComeFirstThenLargerPlaces) {
    const CityFinder finder(connection);
    // The expected order is an exact whole name (José), then a name that starts with the text
    // (Joseph City), then names where it starts a later word, the larger San Jose before the
    // smaller, and last Ajose, where it sits inside a word. Case is ignored, so "JOSE" finds
    // "José".
    EXPECT_EQ(
        namesOf(finder.search(QStringLiteral("JOSE"))),
        (QStringList{QStringLiteral("José (Somewhere)"), QStringLiteral("Joseph City (Arizona)"),
                     QStringLiteral("San Jose (California)"), QStringLiteral("San José (San José Province)"),
                     QStringLiteral("Ajose (Elsewhere)")}));
    // A limit of 2 cuts the list. A text with no match gives an empty list, and so does a text of
    // blanks only, rather than every city.
    EXPECT_EQ(finder.search(QStringLiteral("jose"), 2).size(), 2);
    EXPECT_TRUE(finder.search(QStringLiteral("nowhere")).isEmpty());
    EXPECT_TRUE(finder.search(QStringLiteral("  ")).isEmpty());

    const QList<CityMatch> ajose = finder.search(QStringLiteral("ajose"));
    ASSERT_EQ(ajose.size(), 1);
    EXPECT_EQ(ajose[0].cityId, 5);
    // The time zone stored as "5:30" comes back with a dot.
    EXPECT_EQ(ajose[0].timeZone, QStringLiteral("5.30"));
}

// A limit that names matched at the starts of their words fill is answered from the word index,
// one they do not fill from all the names (Ajose holds "jose" inside a word): the best of the
// whole ranking either way, and the same from a database made before the index.
TEST_F(CitySearchTest, ALimitGivesTheBestOfTheWholeRanking) {
    const CityFinder finder(connection);
    // The same checks run twice, the second time after CitySearchWords is dropped, so the search
    // without the word index must give the same answers.
    for (const bool indexed : {true, false}) {
        if (!indexed)
            db.exec(QStringLiteral("DROP TABLE CitySearchWords"));
        // Before any search reads all names, which the later ones then take.
        QList<QStringList> limited;
        // Limits 1 to 6 are searched before the unlimited search, so that none of them can be
        // answered from names a full search already read. Limit 6 is more than the five matches
        // and must still give all five.
        for (int limit = 1; limit <= 6; ++limit)
            limited << namesOf(finder.search(QStringLiteral("jose"), limit));
        const QStringList all = namesOf(finder.search(QStringLiteral("jose")));
        ASSERT_EQ(all.size(), 5);
        for (int limit = 1; limit <= 6; ++limit)
            EXPECT_EQ(limited.at(limit - 1), all.mid(0, limit))
                << "limit " << limit << (indexed ? "" : " without the index");
        // byName wants the whole name, so both San Jose rows come back, and Joseph City and José
        // do not.
        EXPECT_EQ(namesOf(finder.byName(QStringLiteral("san jose"))),
                  (QStringList{QStringLiteral("San Jose (California)"),
                               QStringLiteral("San José (San José Province)")}));
    }
}

// The names are read once per file, whichever connection asks, the store's too: it opens its
// files by URI ("file:///...?mode=ro").
TEST_F(CitySearchTest, TheNamesOfAFileAreReadOnce) {
    {
        // This connection opens the file through openDatabaseFile in read-only mode, unlike the
        // fixture's plain path. FoldedNames must give the same result on a repeated call and on
        // the fixture's connection.
        QSqlDatabase byUri =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("search-uri"));
        openDatabaseFile(byUri, db.path(), DatabaseAccess::ReadOnly);
        const auto names = FoldedNames::of(byUri);
        EXPECT_EQ(FoldedNames::of(byUri), names);
        EXPECT_EQ(FoldedNames::of(connection), names);
        // The handle is closed and goes out of scope before removeDatabase, which would otherwise
        // find the connection still in use.
        byUri.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("search-uri"));
}

// Text after a comma narrows by region and then by country. An empty part such as ", ," skips the
// region, parts are folded and matched as prefixes ("costa" finds Costa Rica, "ile-de-france"
// finds Île-de-France), a part that no city fits empties the list, and "san" alone finds nothing
// because byName needs the whole name.
TEST_F(CitySearchTest, RegionAndCountryNarrowTheNames) {
    const CityFinder finder(connection);
    const struct {
        const char* text;
        QStringList byName;
    } cases[] = {
        {"san jose",
         {QStringLiteral("San Jose (California)"), QStringLiteral("San José (San José Province)")}},
        {"San José, california", {QStringLiteral("San Jose (California)")}},
        {"san jose, , costa", {QStringLiteral("San José (San José Province)")}},
        {"san jose, california, france", {}},
        {"san", {}},
        {"paris, ile-de-france, france", {QStringLiteral("Paris (Île-de-France)")}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(namesOf(finder.byName(QString::fromUtf8(row.text))), row.byName) << row.text;
    // The country part "united" keeps only the United States rows. Joseph City still ranks above
    // San Jose, since its name starts with the text.
    EXPECT_EQ(
        namesOf(finder.search(QStringLiteral("jose, , united"))),
        (QStringList{QStringLiteral("Joseph City (Arizona)"), QStringLiteral("San Jose (California)")}));
}

// Other names find a place and say which one found it; a place's own name ranks before them, and
// the words of a name may come in any order.
TEST_F(CitySearchTest, OtherNamesAndWordOrder) {
    db.addLocation(7, QStringLiteral("Mumbai"), QStringLiteral("Maharashtra"), QStringLiteral("India"), 19,
                   72.8, QStringLiteral("5.5"), 12000000);
    // The second argument gives Mumbai names of its own; the cases below find Bombay Beach through
    // "usa" and "americ", so the third argument at the next call names its country.
    db.setOtherNames(7, {QStringLiteral("Bombay"), QStringLiteral("Mumbay")});
    db.addLocation(8, QStringLiteral("Bombay Beach"), QStringLiteral("California"),
                   QStringLiteral("United States"), 33.3, -115.7, QStringLiteral("-8"), 200);
    db.setOtherNames(8, {}, {QStringLiteral("USA"), QStringLiteral("America")});
    db.addLocation(9, QStringLiteral("São Paulo"), QStringLiteral("São Paulo"), QStringLiteral("Brazil"),
                   -23.5, -46.6, QStringLiteral("-3"), 12000000);
    db.addLocation(10, QStringLiteral("Paulo Afonso"), QStringLiteral("Bahia"), QStringLiteral("Brazil"),
                   -9.4, -38.2, QStringLiteral("-3"), 100000);
    const CityFinder finder(connection);
    // shownName adds the other name that found the city in parentheses, as in "Mumbai (Bombay)",
    // and is the plain city name otherwise.
    const auto shown = [&](const QList<CityMatch>& matches) {
        QStringList names;
        for (const CityMatch& match : matches)
            names << match.shownName();
        return names;
    };
    const struct {
        const char* text;
        QStringList found;
    } cases[] = {
        {"bombay", {QStringLiteral("Mumbai (Bombay)"), QStringLiteral("Bombay Beach")}},
        {"BOMBAY BE", {QStringLiteral("Bombay Beach")}},
        {"mumba", {QStringLiteral("Mumbai")}},
        {"beach bom", {QStringLiteral("Bombay Beach")}},
        {"sao paulo", {QStringLiteral("São Paulo")}},
        {"paulo", {QStringLiteral("Paulo Afonso"), QStringLiteral("São Paulo")}},
        {"paulo sao", {QStringLiteral("São Paulo")}},
        {"pau s", {QStringLiteral("São Paulo"), QStringLiteral("Paulo Afonso")}},
        {"bombay, , usa", {QStringLiteral("Bombay Beach")}},
        {"bombay, , americ", {QStringLiteral("Bombay Beach")}},
        {"bombay, , united states", {QStringLiteral("Bombay Beach")}},
        {"bombay, , states", {}},
        {"bombay|mumbay", {}},
    };
    // Words may come in any order and the last may be a prefix ("beach bom"). "mumba" gives Mumbai
    // once, although both "Mumbai" and "Mumbay" start with it. "paulo" puts Paulo Afonso, whose
    // name starts with the word, before the larger São Paulo. A country part must match from its
    // start ("states" finds nothing), and "|" is not read as "or".
    for (const auto& row : cases)
        EXPECT_EQ(shown(finder.search(QString::fromUtf8(row.text))), row.found) << row.text;

    // A match found by another name still carries the city's own name and population, with the
    // name that found it in otherName.
    const QList<CityMatch> mumbai = finder.search(QStringLiteral("Bombay"));
    ASSERT_FALSE(mumbai.isEmpty());
    EXPECT_EQ(mumbai[0].city, QStringLiteral("Mumbai"));
    EXPECT_EQ(mumbai[0].otherName, QStringLiteral("Bombay"));
    EXPECT_EQ(mumbai[0].population, 12000000);
    EXPECT_EQ(shown(finder.byName(QStringLiteral("bombay"))), QStringList{QStringLiteral("Mumbai (Bombay)")});
    // A city's own name wins over a name another city goes by.
    db.addLocation(11, QStringLiteral("Bombay"), QStringLiteral("New York"), QStringLiteral("United States"));
    // Once a city is really called Bombay, byName gives only it, and no longer Mumbai.
    EXPECT_EQ(shown(finder.byName(QStringLiteral("bombay"))), QStringList{QStringLiteral("Bombay")});
    // The find box's rows show the other name too, in the search's order.
    ASSERT_TRUE(registerAlphabeticalCollation(connection));
    QSqlQuery rows = finder.anyNameRows(QStringLiteral("bombay"));
    QStringList cities;
    while (rows.next())
        cities << rows.value(QStringLiteral("City")).toString();
    EXPECT_EQ(cities, (QStringList{QStringLiteral("Mumbai (Bombay)"), QStringLiteral("Bombay"),
                                   QStringLiteral("Bombay Beach")}));
}

TEST_F(CitySearchTest, RenamedAndAddedCitiesAreFoundByTheirNewNames) {
    // Paris is renamed and a city added with plain SQL, bypassing the fixture's helpers, and the
    // search must find both by their new folded names and must no longer find Paris.
    db.exec(QStringLiteral("UPDATE Locations SET City = 'Zürich' WHERE CityId = 6"));
    db.exec(
        QStringLiteral("INSERT INTO Locations (CityId, City, Region, Country, Latitude, Longitude, TimeZone)"
                       " VALUES (7, 'Ærøskøbing', 'Syddanmark', 'Denmark', 54.9, 10.4, '1')"));
    const CityFinder finder(connection);
    EXPECT_EQ(namesOf(finder.search(QStringLiteral("zurich"))),
              QStringList{QStringLiteral("Zürich (Île-de-France)")});
    EXPECT_TRUE(finder.search(QStringLiteral("paris")).isEmpty());
    EXPECT_EQ(namesOf(finder.byName(QStringLiteral("aeroskobing"))),
              QStringList{QStringLiteral("Ærøskøbing (Syddanmark)")});
}

// The locations grid's find box lists the cities found by name first, ranked exactly as the
// search ranks them: with every name folded in advance, and with added and renamed rows folded on
// the way and ranked in.
TEST_F(CitySearchTest, FindBoxRowsFollowTheSearchOrder) {
    // Needed before anyNameRows runs on this connection.
    ASSERT_TRUE(registerAlphabeticalCollation(connection));
    const CityFinder finder(connection);
    const auto idsOfSearch = [&](const QString& text) {
        QList<int> ids;
        for (const CityMatch& match : finder.search(text))
            ids << match.cityId;
        return ids;
    };
    // The rows found by name, before those found by region or country alone.
    const auto idsOfRows = [&](const QString& text) {
        QSqlQuery rows = finder.anyNameRows(text);
        QList<int> ids;
        while (rows.next())
            ids << rows.value(QStringLiteral("CityId")).toInt();
        // anyNameRows goes on to list rows found only by region or country, so only as many rows
        // as the search returned are compared.
        return ids.mid(0, idsOfSearch(text).size());
    };
    // The queries cover a name, a name narrowed by country, a single letter, a text with no match,
    // and a city part left empty.
    const QStringList queries{QStringLiteral("jose"), QStringLiteral("san jose, , costa"),
                              QStringLiteral("a"), QStringLiteral("nowhere"), QStringLiteral(", x")};
    EXPECT_EQ(idsOfRows(QStringLiteral("jose")), (QList<int>{1, 2, 4, 3, 5}));
    for (const QString& text : queries)
        EXPECT_EQ(idsOfRows(text), idsOfSearch(text)) << text.toStdString();

    db.exec(QStringLiteral("UPDATE Locations SET City = 'Josefov' WHERE CityId = 6"));
    db.exec(
        QStringLiteral("INSERT INTO Locations (CityId, City, Region, Country, Latitude, Longitude, TimeZone)"
                       " VALUES (7, 'Jose', 'New', 'Land', 1, 1, '0')"));
    // Josefov (renamed row 6) and Jose (new row 7) are folded on the way and must land in the same
    // places as in the search: Jose right after José, Josefov right after Joseph City.
    EXPECT_EQ(idsOfRows(QStringLiteral("jose")), (QList<int>{1, 7, 2, 6, 4, 3, 5}));
    for (const QString& text : queries)
        EXPECT_EQ(idsOfRows(text), idsOfSearch(text)) << text.toStdString();
}

// Without the folded names table, "REYKJAVIK" must still find Reykjavík, so the folding is done
// without it.
TEST(CitySearchPlain, WorksWithoutTheFoldedNamesTable) {
    FixtureDatabase db;
    db.addLocation(1, QStringLiteral("Reykjavík"), QStringLiteral("Capital Region"),
                   QStringLiteral("Iceland"), 64.1, -21.9, QStringLiteral("0"));
    db.addLocation(2, QStringLiteral("Akureyri"), QStringLiteral("Northeast"), QStringLiteral("Iceland"),
                   65.7, -18.1, QStringLiteral("0"));
    {
        QSqlDatabase connection =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain-test"));
        connection.setDatabaseName(db.path());
        ASSERT_TRUE(connection.open());
        const QList<CityMatch> found = CityFinder(connection).search(QStringLiteral("REYKJAVIK"));
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0].city, QStringLiteral("Reykjavík"));
        EXPECT_EQ(found[0].country, QStringLiteral("Iceland"));
        // Found by country alone: alphabetically, not in id order.
        ASSERT_TRUE(registerAlphabeticalCollation(connection));
        // Iceland is only the country of both rows, so they come back in collation order, Akureyri
        // before Reykjavík, although Reykjavík has the lower id.
        QSqlQuery rows = CityFinder(connection).anyNameRows(QStringLiteral("ICELAND"));
        QStringList cities;
        while (rows.next())
            cities << rows.value(QStringLiteral("City")).toString();
        EXPECT_EQ(cities, (QStringList{QStringLiteral("Akureyri"), QStringLiteral("Reykjavík")}));
        connection.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain-test"));
}

} // namespace
} // namespace nuvar::test
