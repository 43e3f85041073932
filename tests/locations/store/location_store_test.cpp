/*
 * Tests LocationStore's reads and writes against a fixture database. It covers which row
 * loadCurrentCity and getcity pick, and how stored time zones, NULL fields and column names in any
 * case are read. It also checks how cityExists matches names, how addCityToLocations numbers a new
 * city, and how failures and out-of-range rows are reported through the sink while the caller's
 * record is kept. StoreTest opens a fresh fixture in SetUp, and tests write rows straight into it
 * with SQL, so each test controls exactly what is stored.
 */
#include "support/fixture_database.h"

#include "locations/store/location_store.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace nuvar::test {
namespace {

// A new connection name per store, so stores in one process never share a connection.
QString uniqueConnection() {
    static int count = 0;
    return QStringLiteral("store-test-%1").arg(++count);
}

// Every field is set, and the name begins with an apostrophe, so quoting and each column are
// exercised on a round trip.
CityRecord sampleCity() {
    CityRecord city;
    city.city = "'s-Hertogenbosch";
    city.Latitude = 51.69917;
    city.Longitude = 5.30417;
    city.Region = "North Brabant";
    city.country = "Netherlands";
    city.CityID = 2747351;
    city.TimeZone = "1";
    city.MSL = 7.5;
    city.isHanafi = true;
    city.isNorthernHemisphere = true;
    return city;
}

// Members are built in declaration order, so store gets a sink and a message recorder that already
// exist; declared last, it is destroyed first and closes its connection before the fixture folder
// goes.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture file already exists, and the shipped path names a file that never does, so
        // open uses the fixture as it is.
        ASSERT_TRUE(store.open(db.path(), db.folder() + QStringLiteral("/no-shipped.db")));
    }

    // The caller gives ID explicitly to decide which row counts as newest, whatever the insertion
    // order; timeZone is a QVariant so a number can be stored as well as text.
    void addCurrentLocRow(int id, int cityId, const QString& city,
                          const QVariant& timeZone = QStringLiteral("0")) {
        db.exec(
            QStringLiteral("INSERT INTO CurrentLoc (ID, CityId, City, Region, Country, Latitude, Longitude,"
                           " TimeZone) VALUES (?, ?, ?, 'R', 'C', 1.5, 2.5, ?)"),
            {id, cityId, city, timeZone});
    }

    FixtureDatabase db;
    RecordingFailureSink sink;
    RecordingMessages messages;
    LocationStore store{sink, messages, uniqueConnection()};
};

// Rows are inserted with IDs 3, 7, 5: the row with ID 7 must win, although the row with ID 5 was
// stored last.
TEST_F(StoreTest, LoadCurrentCityTakesTheLargestIdWhateverTheStorageOrder) {
    addCurrentLocRow(3, 103, QStringLiteral("Three"));
    addCurrentLocRow(7, 107, QStringLiteral("Seven"));
    addCurrentLocRow(5, 105, QStringLiteral("Five"));
    CityRecord current;
    EXPECT_EQ(store.loadCurrentCity(current), CurrentCityLoad::Loaded);
    EXPECT_EQ(current.city, "Seven");
    EXPECT_EQ(current.CityID, 107);
    EXPECT_DOUBLE_EQ(current.Latitude, 1.5);
    EXPECT_DOUBLE_EQ(current.Longitude, 2.5);
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// No IDs are given, so AUTOINCREMENT numbers the rows in insertion order; of the three with CityId
// 42, 'Third' has the largest ID and is returned.
TEST_F(StoreTest, GetcityReturnsTheRowStoredLastOfThoseWithTheId) {
    db.exec(
        QStringLiteral("INSERT INTO CurrentLoc (CityId, City, Region, Country, Latitude, Longitude, TimeZone)"
                       " VALUES (42, 'First', 'R', 'C', 1, 1, '1'), (42, 'Second', 'R', 'C', 2, 2, '2'),"
                       " (9, 'Other', 'R', 'C', 0, 0, '0'), (42, 'Third', 'R', 'C', 3, 3, '3')"));
    const CityRecord city = store.getcity(42, QStringLiteral("CurrentLoc"));
    EXPECT_EQ(city.city, "Third");
    EXPECT_EQ(city.TimeZone, "3");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(StoreTest, TimeZoneTextReadsWithColonsAsDecimalPoints) {
    // A colon becomes a decimal point and the digits are kept as they are: "5:30" reads "5.30",
    // not 5.5. REAL and INTEGER values read as their text.
    const struct {
        QVariant stored;
        std::string read;
    } cases[] = {
        {QStringLiteral("5:30"), "5.30"},
        {QStringLiteral("-3.5"), "-3.5"},
        {QStringLiteral("5.5"), "5.5"},
        {5.5, "5.5"},
        {-5, "-5"},
        {QStringLiteral("-3:30"), "-3.30"},
    };
    int id = 0;
    for (const auto& row : cases) {
        ++id;
        // ID and CityId both equal the loop counter, so each getcity call reads only the row just
        // inserted.
        addCurrentLocRow(id, id, QStringLiteral("City"), row.stored);
        EXPECT_EQ(store.getcity(id, QStringLiteral("CurrentLoc")).TimeZone, row.read) << row.read;
    }
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(StoreTest, EmptyHeightAndFlagsReadAsZeroShafiAndNorthern) {
    addCurrentLocRow(1, 11, QStringLiteral("Nulls"));
    db.exec(QStringLiteral(
        "INSERT INTO CurrentLoc (ID, CityId, City, Region, Country, Latitude, Longitude, TimeZone,"
        " MSL, isHanafi, isNorthernHemisphere) VALUES (2, 12, 'Set', 'R', 'C', -1, 1, '0', 250.5,"
        " -1, 0)"));
    // Starting from a full record shows that getcity overwrites every field: NULL MSL reads 0,
    // NULL isHanafi false and NULL isNorthernHemisphere true.
    CityRecord nulls = sampleCity();
    nulls = store.getcity(11, QStringLiteral("CurrentLoc"));
    EXPECT_EQ(nulls.MSL, 0.0);
    EXPECT_FALSE(nulls.isHanafi);
    EXPECT_TRUE(nulls.isNorthernHemisphere);

    // Stored -1 reads as true and 0 as false.
    const CityRecord set = store.getcity(12, QStringLiteral("CurrentLoc"));
    EXPECT_EQ(set.MSL, 250.5);
    EXPECT_TRUE(set.isHanafi);
    EXPECT_FALSE(set.isNorthernHemisphere);
    EXPECT_TRUE(sink.texts.empty());
}

// An unknown id shows one message and returns CityRecord{}, whose defaults include TimeZone "0";
// nothing goes to the sink.
TEST_F(StoreTest, UnknownIdShowsTheMessageOnceAndGivesTheEmptyRecord) {
    db.addLocation(1, QStringLiteral("Somewhere"), QStringLiteral("R"), QStringLiteral("C"), 10, 20,
                   QStringLiteral("2"));
    const CityRecord city = store.getcity(999, QStringLiteral("Locations"));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("City not found in database")});
    EXPECT_EQ(city, CityRecord{});
    EXPECT_EQ(city.TimeZone, "0");
    EXPECT_TRUE(city.city.empty());
    EXPECT_EQ(city.Latitude, 0.0);
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(StoreTest, ColumnNamesMatchWhateverTheirCase) {
    // Every column name has a different case, and the table has no TwilightAngle or ZoneName; the
    // store is later asked for "locations" in lower case.
    db.exec(QStringLiteral(
        "CREATE TABLE Odd (cityid INTEGER, CITY TEXT, region TEXT, COUNTRY TEXT, latitude REAL,"
        " LONGITUDE REAL, timezone TEXT, msl REAL, ISHANAFI INTEGER, isnorthernhemisphere INTEGER)"));
    db.exec(QStringLiteral("DROP TABLE Locations"));
    db.exec(QStringLiteral("ALTER TABLE Odd RENAME TO Locations"));
    db.exec(QStringLiteral(
        "INSERT INTO Locations VALUES (5, 'Case', 'Reg', 'Land', 1.25, -2.5, '4:30', 3, 1, 0)"));
    // Opened afresh: a connection does not take a table replaced under it by another one.
    ASSERT_TRUE(store.open(db.path(), QString()));
    const CityRecord city = store.getcity(5, QStringLiteral("locations"));
    EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
    EXPECT_EQ(city.city, "Case");
    EXPECT_EQ(city.Region, "Reg");
    EXPECT_EQ(city.country, "Land");
    EXPECT_EQ(city.Longitude, -2.5);
    EXPECT_EQ(city.TimeZone, "4.30");
    EXPECT_EQ(city.MSL, 3.0);
    EXPECT_TRUE(city.isHanafi);
    EXPECT_FALSE(city.isNorthernHemisphere);
}

// The name pairs pin down matching on all three names, including names that hold apostrophes.
TEST_F(StoreTest, CityExistsMatchesAllThreeNamesApostrophesIncluded) {
    db.addLocation(1, QStringLiteral("'s-Hertogenbosch"), QStringLiteral("North Brabant"),
                   QStringLiteral("Netherlands"));
    db.addLocation(2, QStringLiteral("N'Djamena"), QStringLiteral("Chari-Baguirmi"), QStringLiteral("Chad"));
    const struct {
        const char* country;
        const char* region;
        const char* city;
        bool exists;
    } cases[] = {
        {"Netherlands", "North Brabant", "'s-Hertogenbosch", true},
        {"Chad", "Chari-Baguirmi", "N'Djamena", true},
        {"Chad", "Chari-Baguirmi", "N' OR '1'='1", false},
        {"Chad", "Elsewhere", "N'Djamena", false},
        {"Niger", "Chari-Baguirmi", "N'Djamena", false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(store.cityExists(QString::fromUtf8(row.country), QString::fromUtf8(row.region),
                                   QString::fromUtf8(row.city)),
                  row.exists)
            << row.city << ", " << row.region;
    }
    EXPECT_TRUE(sink.texts.empty());
}

// With ids 410 and 7 present, the new id is 410 + 1 = 411, not the row count plus one; it is also
// written into the second argument.
TEST_F(StoreTest, AddCityToLocationsTakesTheLargestIdPlusOne) {
    db.addLocation(410, QStringLiteral("Big"), QStringLiteral("R"), QStringLiteral("C"));
    db.addLocation(7, QStringLiteral("Small"), QStringLiteral("R"), QStringLiteral("C"));
    CityRecord current = sampleCity();
    // An input CityID of 0 shows that the new id comes from the table, not from the record.
    current.CityID = 0;
    EXPECT_EQ(store.addCityToLocations(current, current), 411);
    EXPECT_EQ(current.CityID, 411);

    CityRecord expected = sampleCity();
    expected.CityID = 411;
    EXPECT_EQ(store.getcity(411, QStringLiteral("Locations")), expected);
    EXPECT_EQ(db.column(QStringLiteral("SELECT count(*) FROM Locations")).value(0).toInt(), 3);
    // The new row leaves TwilightAngle NULL.
    EXPECT_TRUE(db.column(QStringLiteral("SELECT TwilightAngle FROM Locations WHERE CityId = 411"))
                    .value(0)
                    .isNull());
    EXPECT_TRUE(sink.texts.empty());
}

// On an empty Locations table, numbering starts at 1.
TEST_F(StoreTest, AddCityToLocationsStartsAnEmptyTableAtOne) {
    CityRecord current;
    EXPECT_EQ(store.addCityToLocations(sampleCity(), current), 1);
    EXPECT_EQ(current.CityID, 1);
}

TEST_F(StoreTest, EveryChoiceAddsExactlyOneCurrentLocRowAndTheLastLoadsBack) {
    CityRecord first = sampleCity();
    CityRecord second = sampleCity();
    second.city = "Kathmandu";
    second.CityID = 1283240;
    second.TimeZone = "5.75";
    second.isHanafi = false;
    second.isNorthernHemisphere = false; // stored as given, whatever the latitude

    EXPECT_TRUE(store.addCurrentCity(first));
    EXPECT_TRUE(store.addCurrentCity(second));
    // A repeated choice still appends a row, so three calls leave three rows.
    EXPECT_TRUE(store.addCurrentCity(first)); // already in the table: a row all the same
    EXPECT_EQ(db.column(QStringLiteral("SELECT count(*) FROM CurrentLoc")).value(0).toInt(), 3);
    EXPECT_EQ(db.column(QStringLiteral("SELECT City FROM CurrentLoc ORDER BY ID")),
              (QVariantList{QStringLiteral("'s-Hertogenbosch"), QStringLiteral("Kathmandu"),
                            QStringLiteral("'s-Hertogenbosch")}));

    CityRecord loaded;
    EXPECT_EQ(store.loadCurrentCity(loaded), CurrentCityLoad::Loaded);
    EXPECT_EQ(loaded, first);
    EXPECT_EQ(store.getcity(1283240, QStringLiteral("CurrentLoc")), second);
    // The booleans are stored as -1 for true and 0 for false.
    EXPECT_EQ(db.column(QStringLiteral("SELECT isHanafi FROM CurrentLoc ORDER BY ID")),
              (QVariantList{-1, 0, -1}));
    EXPECT_TRUE(sink.texts.empty());
}

// An empty CurrentLoc gives Empty, shows the message once and leaves the record as it was.
TEST_F(StoreTest, EmptyCurrentLocAsksForACityAndKeepsTheCurrentOne) {
    CityRecord current = sampleCity();
    EXPECT_EQ(store.loadCurrentCity(current), CurrentCityLoad::Empty);
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Select a City from database")});
    EXPECT_EQ(current, sampleCity());
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(StoreTest, FailuresAreReportedInEachOperationsStyleAndTheValuesKept) {
    // Dropping CurrentLoc makes every operation on it fail; load and add prefix their lines with
    // "In", getcity with "in".
    db.exec(QStringLiteral("DROP TABLE CurrentLoc"));
    CityRecord current = sampleCity();
    EXPECT_EQ(store.loadCurrentCity(current), CurrentCityLoad::Failed);
    EXPECT_FALSE(store.addCurrentCity(current));
    store.getcity(1, QStringLiteral("CurrentLoc"));
    // sqlite_master exists, so this call fails differently from the dropped table and reports a
    // different line.
    store.getcity(1, QStringLiteral("sqlite_master"));
    EXPECT_EQ(current, sampleCity());
    EXPECT_EQ(sink.texts, (std::vector<std::string>{
                              "In load current city The database has no such table 3078",
                              "In add current city The database has no such table 3078",
                              "in getcity The database has no such table 3078",
                              "in getcity Invalid procedure call or argument 5",
                          }));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A NULL latitude and a text longitude each add one line and keep that field's previous value (12
// and 34); the other fields still load and the status stays Loaded.
TEST_F(StoreTest, AFieldThatCannotBeReadIsReportedAndTheOthersStillLoad) {
    db.exec(
        QStringLiteral("INSERT INTO CurrentLoc (CityId, City, Region, Country, Latitude, Longitude, TimeZone)"
                       " VALUES (8, 'Half', 'R', 'C', NULL, 'east', '2')"));
    CityRecord current;
    current.Latitude = 12.0;
    current.Longitude = 34.0;
    EXPECT_EQ(store.loadCurrentCity(current), CurrentCityLoad::Loaded);
    EXPECT_EQ(sink.texts, (std::vector<std::string>{"In load current city Invalid use of Null 94",
                                                    "In load current city Type mismatch 13"}));
    EXPECT_EQ(current.Latitude, 12.0);
    EXPECT_EQ(current.Longitude, 34.0);
    EXPECT_EQ(current.city, "Half");
    EXPECT_EQ(current.TimeZone, "2");
}

// Numbers written by another program that no place has: the row is refused with one line that
// names the city and the numbers, the record stays as it was, and the row stays in the database.
TEST_F(StoreTest, ARowWithANumberOutOfRangeIsRefusedWholeAndNamed) {
    // Allowed ranges, edges included: latitude -90 to 90, longitude -180 to 180, time zone -12 to
    // 14, MSL -500 to 9000. '-12:30' reads as -12.30, which is below -12. Several faults in one
    // row share one line, joined by "; ".
    const struct {
        const char* columns; // Latitude, Longitude, TimeZone, MSL
        const char* refusal; // empty: taken
    } cases[] = {
        {"200, 74.3, '5', 200", "its Latitude 200 lies outside -90 to 90"},
        {"31.5, -181, '5', 200", "its Longitude -181 lies outside -180 to 180"},
        {"31.5, 74.3, '99', 200", "its TimeZone 99 lies outside -12 to 14"},
        {"31.5, 74.3, '-12:30', 200", "its TimeZone -12.30 lies outside -12 to 14"},
        {"31.5, 74.3, '14.5', 200", "its TimeZone 14.5 lies outside -12 to 14"},
        {"31.5, 74.3, '5', 20000", "its MSL 20000 lies outside -500 to 9000"},
        {"-91, 74.3, 99, 200", "its Latitude -91 lies outside -90 to 90; TimeZone 99 lies outside -12 to 14"},
        // The edges are places; a time zone that is no number is read as it always was.
        {"90, -180, '14', -500", ""},
        {"-90, 180, '-12', 9000", ""},
        {"31.5, 74.3, '', 200", ""},
    };
    int id = 0;
    for (const auto& row : cases) {
        ++id;
        SCOPED_TRACE(row.columns);
        // The sink is cleared each round, so only this row's lines are compared.
        sink.texts.clear();
        // Each round's ID is the largest so far, so loadCurrentCity reads this round's row.
        db.exec(QStringLiteral(
                    "INSERT INTO CurrentLoc (ID, CityId, City, Region, Country, Latitude, Longitude,"
                    " TimeZone, MSL) VALUES (%1, %1, '\u202E\u0644\u0627\u0647\u0648\u0631', 'R', 'C', %2)")
                    .arg(id)
                    .arg(QLatin1String(row.columns)));
        CityRecord current = sampleCity();
        const CurrentCityLoad loaded = store.loadCurrentCity(current);
        const CityRecord got = store.getcity(id, QStringLiteral("CurrentLoc"));
        // An empty refusal marks a row that must load.
        if (*row.refusal == '\0') {
            EXPECT_EQ(loaded, CurrentCityLoad::Loaded);
            EXPECT_EQ(got.CityID, id);
            EXPECT_TRUE(sink.texts.empty());
            continue;
        }
        EXPECT_EQ(loaded, CurrentCityLoad::Failed);
        EXPECT_EQ(current, sampleCity());
        EXPECT_EQ(got, CityRecord{});
        // The expected line names the city as this string spells it, then its CityId and the
        // refusal, and ends with " 6".
        const std::string named =
            "the stored city \u2068\u202E\u0644\u0627\u0647\u0648\u0631\u2069 (CityId " + std::to_string(id) +
            ") is not used: " + row.refusal + " 6";
        EXPECT_EQ(sink.texts,
                  (std::vector<std::string>{"In load current city " + named, "in getcity " + named}));
    }
    EXPECT_TRUE(messages.shown.isEmpty());
    // Refused rows stay stored: one row per case, ten in all.
    QSqlQuery rows(store.database());
    ASSERT_TRUE(rows.exec(QStringLiteral("SELECT count(*) FROM CurrentLoc")) && rows.next());
    EXPECT_EQ(rows.value(0).toInt(), id);
}

TEST(StoreWrites, AFailedAddCityToLocationsStoresNothingAndKeepsTheId) {
    // With the search table, an insert into Locations sets off the search triggers, so the
    // refusing trigger below can fail the whole insert.
    FixtureDatabase db(/*withSearchTable=*/true);
    db.addLocation(410, QStringLiteral("Big"), QStringLiteral("R"), QStringLiteral("C"));
    // The search bookkeeping that the insert sets off is refused: the row must not stay behind.
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CitySearchPending BEGIN SELECT "
                           "RAISE(ABORT, 'refused'); END"));
    RecordingFailureSink sink;
    RecordingMessages messages;
    LocationStore store(sink, messages, uniqueConnection());
    ASSERT_TRUE(store.open(db.path(), QString()));

    CityRecord current = sampleCity();
    // The failure gives nullopt, leaves current's CityID as it was, and leaves Locations with its
    // single row.
    EXPECT_EQ(store.addCityToLocations(current, current), std::nullopt);
    EXPECT_EQ(current.CityID, sampleCity().CityID);
    EXPECT_EQ(db.column(QStringLiteral("SELECT count(*) FROM Locations")).value(0).toInt(), 1);
    ASSERT_EQ(sink.texts.size(), 1u);
    // Only the start and the end of the line are fixed; the text between them comes from the
    // driver.
    EXPECT_TRUE(sink.texts[0].starts_with("in addCityToLocations Database error (")) << sink.texts[0];
    EXPECT_TRUE(sink.texts[0].ends_with(") 3146")) << sink.texts[0];
}

} // namespace
} // namespace nuvar::test
