#include "astro/methods/methods.h"
#include "settings/method_titles.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace nuvar;

// The shown titles are translated from the core's own words: a title that drifts from them
// would never be translated.
TEST(MethodTitles, FollowTheCoreTables) {
    for (const MethodDefinition& method : namedMethods()) {
        const char* source = methodTitleSource(method.name);
        ASSERT_NE(source, nullptr) << method.name;
        EXPECT_EQ(std::string_view(source), method.title) << method.name;
    }
    for (const HighLatitudeRule rule :
         {HighLatitudeRule::MethodDefault, HighLatitudeRule::None, HighLatitudeRule::MiddleOfTheNight,
          HighLatitudeRule::SeventhOfTheNight, HighLatitudeRule::TwilightAngle, HighLatitudeRule::Seasonal}) {
        const char* source = ruleTitleSource(rule);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(std::string_view(source), highLatitudeRuleTitle(rule));
    }
}
