#include "support/city_database.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace nuvar::test {
namespace {

CityRecord city(std::int32_t id, const char* name, const char* region = "R", const char* country = "C") {
    CityRecord record;
    record.CityID = id;
    record.city = name;
    record.Region = region;
    record.country = country;
    return record;
}

// A CurrentLoc row under an id that Locations gives to a city of other names would let an edit
// of the one overwrite the other.
TEST(CityIdsTest, CurrentLocRefusesAnIdThatLocationsGivesToAnotherCity) {
    struct Case {
        CityRecord row;
        bool stored;
    } cases[] = {
        {city(7, "Lahore", "Punjab", "Pakistan"), true}, // the same city
        {city(8000, "Own Place"), true},                 // an id Locations has not given out
        {city(7, "Own Place", "Punjab", "Pakistan"), false},
        {city(7, "Lahore", "Sindh", "Pakistan"), false},
        {city(7, "Lahore", "Punjab", "India"), false},
        {city(7, "lahore", "Punjab", "Pakistan"), false}, // names are matched exactly
    };
    for (const Case& c : cases) {
        CityDatabase db;
        db.addLocation(7, QStringLiteral("Lahore"), QStringLiteral("Punjab"), QStringLiteral("Pakistan"));
        EXPECT_EQ(db.store().addCurrentCity(c.row), c.stored) << c.row.city << ", " << c.row.Region;
        EXPECT_EQ(db.currentLocations().size(), c.stored ? 1 : 0);
        if (c.stored)
            EXPECT_TRUE(db.failures.texts.empty());
        else
            EXPECT_EQ(db.failures.texts, std::vector<std::string>{"In add current city The city id belongs to"
                                                                  " another city in the database 3022"});
    }
}

TEST(CityIdsTest, ANewCityInLocationsTakesAnIdAboveBothTables) {
    CityDatabase db;
    db.addLocation(410, QStringLiteral("Big"), QStringLiteral("R"), QStringLiteral("C"));
    db.addCurrentLocation(500, QStringLiteral("Own Place"), QStringLiteral("R"), QStringLiteral("C"));
    CityRecord current;
    EXPECT_EQ(db.store().addCityToLocations(city(0, "New"), current), 501);
    EXPECT_EQ(current.CityID, 501);
    EXPECT_TRUE(db.failures.texts.empty());
}

} // namespace
} // namespace nuvar::test
