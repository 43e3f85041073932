/*
 * Checks the alphabetical comparison used for place names in four ways: against ICU's root
 * collator over a grid of tricky names, against hand-sorted lists that each state one ordering
 * rule, for a fixed answer on names the collator ties, and through a column read by LocationStore
 * from a fixture database. The helper alphabetical sorts a copy with compareAlphabetically, so
 * each parameterised case compares a whole sorted list at once. Where ICU ties two names nothing
 * is checked, and a separate test pins down how those ties are broken.
 */
#include "support/fixture_database.h"

#include "locations/store/location_store.h"
#include "locations/store/name_collation.h"

#include <QStringList>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/ucol.h>

namespace nuvar::test {
namespace {

// Takes the vector by value so the caller's list stays as given. std::sort needs a strict weak
// order, which holds only while compareAlphabetically stays consistent and antisymmetric, as the
// tie-breaking test below requires.
std::vector<std::string> alphabetical(std::vector<std::string> names) {
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return compareAlphabetically(a, b) < 0; });
    return names;
}

// One named ordering rule: the input list and the order a reader expects. The text in what also
// becomes the generated test's name.
struct OrderCase {
    const char* what;
    std::vector<std::string> given;
    std::vector<std::string> sorted;
};

// Lets gtest print a failing case by its rule text rather than as a dump of the object's bytes.
void PrintTo(const OrderCase& orderCase, std::ostream* out) {
    *out << orderCase.what;
}

// The quick comparison of plain ASCII names decides only as ICU's root rules would.
TEST(AlphabeticalCompare, AgreesWithTheRootRules) {
    // UCOL_SHIFTED makes spaces and punctuation ignorable at the first levels, so "Lon-don" and
    // "London" are ordered by their letters first. status gathers any failure of open or
    // setAttribute into the one assertion.
    UErrorCode status = U_ZERO_ERROR;
    UCollator* root = ucol_open("", &status);
    ucol_setAttribute(root, UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, &status);
    ASSERT_TRUE(U_SUCCESS(status));
    // The pairs sit where rules meet: case, accents, inner punctuation, digits, the empty string
    // and a lone space.
    const std::vector<std::string> names{"London",
                                         "london",
                                         "Londonderry",
                                         "London Colney",
                                         "Lon-don",
                                         "L'ondon",
                                         "Londön",
                                         "Lond",
                                         "'s-Hertogenbosch",
                                         "Sao Paulo",
                                         "São Paulo",
                                         "San Jose",
                                         "San José",
                                         "Sanjose",
                                         "St. Louis",
                                         "St Louis",
                                         "St-Louis",
                                         "10th Street",
                                         "2 de Mayo",
                                         "A",
                                         "a",
                                         "",
                                         " ",
                                         "Ab (x)",
                                         "Ab/x",
                                         "Ab+x",
                                         "Ab$x",
                                         "AB",
                                         "Ab",
                                         "ab",
                                         "Zürich",
                                         "Zurich",
                                         "Zurich 2",
                                         "Z",
                                         "z-z"};
    for (const std::string& a : names) {
        for (const std::string& b : names) {
            const UCollationResult icu =
                ucol_strcollUTF8(root, a.data(), int32_t(a.size()), b.data(), int32_t(b.size()), &status);
            // Maps ICU's result to exactly -1, 0 or 1, because the EXPECT_EQ below requires
            // compareAlphabetically to return those values and not just the right sign.
            const int expected = icu == UCOL_LESS ? -1 : (icu == UCOL_GREATER ? 1 : 0);
            const int got = compareAlphabetically(a, b);
            // A tie under ICU leaves the quick comparison free to break it either way, so only
            // strict results are checked.
            if (expected == 0)
                continue;
            EXPECT_EQ(got, expected) << '"' << a << "\" vs \"" << b << '"';
        }
    }
    ucol_close(root);
}

class AlphabeticalOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(AlphabeticalOrder, SortsAsAReaderLooksForTheName) {
    EXPECT_EQ(alphabetical(GetParam().given), GetParam().sorted);
}

// Each case states one rule in what, and the name generator below turns that text into the test's
// name.
INSTANTIATE_TEST_SUITE_P(
    Names, AlphabeticalOrder,
    ::testing::Values(
        OrderCase{"a ring above is an A",
                  {"Zimbabwe", "Albania", "Åland Islands", "Afghanistan"},
                  {"Afghanistan", "Åland Islands", "Albania", "Zimbabwe"}},
        OrderCase{"an accent weighs less than the next letter",
                  {"Czech Republic", "Côte d'Ivoire", "Cuba", "Comoros"},
                  {"Comoros", "Côte d'Ivoire", "Cuba", "Czech Republic"}},
        OrderCase{"accented capitals stand among their letter",
                  {"Évry", "Fontainebleau", "Élancourt", "Ermont", "Eaubonne", "Dammarie-les-Lys"},
                  {"Dammarie-les-Lys", "Eaubonne", "Élancourt", "Ermont", "Évry", "Fontainebleau"}},
        OrderCase{"letter case only where the letters tie", {"b", "A", "a", "B"}, {"a", "A", "b", "B"}},
        OrderCase{"the accent decides only between equal letters",
                  {"resume", "résumé", "resumes", "Resume"},
                  {"resume", "Resume", "résumé", "resumes"}},
        OrderCase{"apostrophes and hyphens count only where the letters tie",
                  {"Sabha", "'s-Gravenzande", "Aleppo", "'Ali Sabieh", "Ali Sabieh", "Afak"},
                  {"Afak", "Aleppo", "'Ali Sabieh", "Ali Sabieh", "Sabha", "'s-Gravenzande"}},
        OrderCase{"other scripts keep an order of their own",
                  {"لاهور", "Lahore", "کراچی", "Karachi"},
                  {"Karachi", "Lahore", "کراچی", "لاهور"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) {
        // Every non-alphanumeric character becomes an underscore because gtest parameter names
        // allow only letters, digits and underscores, so "a ring above is an A" becomes
        // a_ring_above_is_an_A. The cast to unsigned char keeps isalnum defined for bytes of
        // multibyte UTF-8.
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

TEST(AlphabeticalCollation, NamesTheCollatorHoldsEqualStillHaveOneOrder) {
    // Two spellings of é (one code point, or e and a combining accent) compare equal to ICU; the
    // bytes decide, so a sort is the same on every run.
    const std::string composed = "\xC3\xA9vry";
    const std::string decomposed = "e\xCC\x81vry";
    // The result must be nonzero even though ICU ties the two spellings, and its sign must flip
    // when they are swapped. That makes the order total, so a sort does not depend on the input
    // order.
    EXPECT_NE(compareAlphabetically(composed, decomposed), 0);
    EXPECT_EQ(compareAlphabetically(composed, decomposed), -compareAlphabetically(decomposed, composed));
    EXPECT_EQ(compareAlphabetically(composed, composed), 0);
}

// Albania is added twice, so duplicates must end up side by side. Åland must fall between
// Afghanistan and Albania, not after Zimbabwe as a plain UTF-8 byte order would put it.
TEST(AlphabeticalCollation, TheStoresSortedListsUseIt) {
    FixtureDatabase fixture;
    int id = 0;
    for (const char* country : {"Zimbabwe", "Åland Islands", "Albania", "Afghanistan", "Albania"}) {
        ++id;
        // Each row gets a distinct id and city name, c1 to c5, and the same region, so only the
        // country column carries the order under test.
        fixture.addLocation(id, QStringLiteral("c%1").arg(id), QStringLiteral("r"),
                            QString::fromUtf8(country));
    }
    RecordingFailureSink sink;
    RecordingStoreMessages messages;
    LocationStore store(sink, messages, QStringLiteral("collation-test"));
    ASSERT_TRUE(store.open(fixture.path(), QString()));

    QStringList countries;
    for (const auto& value :
         store.readColumn(FieldSource::table(QStringLiteral("Locations")), QStringLiteral("Country")))
        countries << value.value_or(QString());
    EXPECT_EQ(countries, (QStringList{"Afghanistan", "Åland Islands", "Albania", "Albania", "Zimbabwe"}));
}

} // namespace
} // namespace nuvar::test
