/*
 * Tests how a failure becomes report text and how it reaches a sink. A Failure (number and
 * description) is formatted under a FailureStyle. runStep catches what its step raises, reports it
 * and returns whether the step finished. A DeferredFailureSink holds reports until passOn hands
 * them to another sink. The tests also check the number-to-description table and how placeholders
 * in a detail are filled.
 */
#include "core/failure.h"

#include <gtest/gtest.h>

#include <new>
#include <set>

namespace nuvar {
namespace {

TEST(Failure, FormatsLocationDescriptionAndNumberInEachStyle) {
    const Failure overflow{6, "Overflow"};
    // With only a location, the text is the location, the description, a space and the number: "in
    // calculatetimes " + "Overflow" + " 6".
    EXPECT_EQ(formatFailure({"in calculatetimes "}, overflow), "in calculatetimes Overflow 6");
    // A false second field drops the number, so nothing follows the description.
    EXPECT_EQ(formatFailure({"in calculate JD ", false}, overflow), "in calculate JD Overflow");
    // The third field is put between the description and the number; " " gives the same text as
    // the default.
    EXPECT_EQ(formatFailure({"In add current city ", true, " "}, overflow), "In add current city Overflow 6");
}

TEST(Failure, RunStepReportsAndSwallowsSoTheCallerGoesOn) {
    RecordingFailureSink sink;
    double value = 1.0;
    // raise leaves the lambda at once, so value is never set to 2.0, and runStep returns false
    // instead of passing the error on.
    EXPECT_FALSE(runStep(sink, {"in step "}, [&] {
        raise(ErrorNumber::InvalidProcedureCall);
        value = 2.0;
    }));
    EXPECT_TRUE(runStep(sink, {"in step "}, [&] { value = 3.0; }));
    EXPECT_EQ(value, 3.0);
    // Only the failing step reaches the sink; the step that finished reports nothing.
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "in step Invalid procedure call or argument 5");
}

TEST(Failure, ForeignExceptionsMapToTheTable) {
    // std::bad_alloc maps to 7, and any other std::exception to 5, the same number as
    // InvalidProcedureCall; a FailureError keeps its own description.
    EXPECT_EQ(failureOf(std::bad_alloc()).number, 7);
    EXPECT_EQ(failureOf(std::runtime_error("x")).number, 5);
    EXPECT_EQ(failureOf(FailureError(53, "File not found")).description, "File not found");
}

TEST(Failure, EachNumberHasOneDescription) {
    std::set<ErrorNumber> numbers;
    for (const ErrorDescription& row : errorDescriptions()) {
        // insert's second member is false for a number already seen, so a repeated row fails and
        // prints its number.
        EXPECT_TRUE(numbers.insert(row.number).second) << static_cast<int>(row.number);
        EXPECT_EQ(describe(row.number), row.text);
    }
    EXPECT_EQ(describe(ErrorNumber::DivisionByZero), "Division by zero");
}

// Keeps the reports in the form they arrive.
struct TwoKindSink : FailureSink {
    void reportFailure(const std::string& text) override { reports.push_back("text: " + text); }
    // Step reports keep their style and failure, so the raw location can be shown beside the
    // formatted text.
    void reportStepFailure(const FailureStyle& style, const Failure& failure) override {
        reports.push_back("step: " + formatFailure(style, failure) + " | " + std::string(style.location));
    }
    std::vector<std::string> reports;
};

TEST(Failure, DeferredReportsPassOnInOrderAndInTheirForm) {
    DeferredFailureSink deferred;
    {
        // The style's location text is gone by the time the report is passed on.
        const std::string location = "In View Report ";
        // " No " goes between the description and the number, which gives "Disk full No 61" in the
        // expected report.
        runStep(deferred, {location, true, " No "}, [] { raise(ErrorNumber::DiskFull); });
    }
    deferred.reportFailure("No sound: no sound output was found");
    runStep(deferred, {"in calculate JD ", false}, [] { raise(ErrorNumber::Overflow); });

    TwoKindSink shown;
    deferred.passOn(shown);
    // Reports come out in the order given, each in its own kind: two steps with a plain text
    // between them.
    EXPECT_EQ(shown.reports,
              (std::vector<std::string>{"step: In View Report Disk full No 61 | In View Report ",
                                        "text: No sound: no sound output was found",
                                        "step: in calculate JD Overflow | in calculate JD "}));
    // Passed on once: a second sink gets nothing more.
    TwoKindSink later;
    deferred.passOn(later);
    EXPECT_TRUE(later.reports.empty());
}

} // namespace
} // namespace nuvar

namespace nuvar {

// A detail is filled in one pass: a value is never read again for placeholders, and a "%" that
// names no value stays as it is.
TEST(Failure, ADetailIsFilledInOnePass) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* filled;
    };
    // The first case's value holds "%2" yet stays as it is; the third keeps "100% " and an
    // unmatched "%3"; the last keeps a trailing "%".
    const std::vector<Case> cases{
        {"%1: larger than %2 MB", {"/tmp/a%2b", "64"}, "/tmp/a%2b: larger than 64 MB"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"100% of %1, %3 kept", {"it"}, "100% of it, %3 kept"},
        {"ends in %", {}, "ends in %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillPlaceholders(c.pattern, c.values), c.filled) << c.pattern;
    // A count takes %n's place, and only with a count given.
    EXPECT_EQ(fillPlaceholders("held for %n s by %1", {"it"}, 5), "held for 5 s by it");
    EXPECT_EQ(fillPlaceholders("held for %n s", {}), "held for %n s");

    // The description becomes the number's text, then in parentheses the last field followed by
    // the filled pattern: "Disk full" + " (" + "x: " + "/home is full" + ")".
    const FailureError error(ErrorNumber::DiskFull, FailureDetail{"Context", "%1 is full", {"/home"}, "x: "});
    EXPECT_EQ(error.failure().description, "Disk full (x: /home is full)");
    ASSERT_TRUE(error.failure().detail);
    // The detail keeps its values as given, separate from the filled text.
    EXPECT_EQ(error.failure().detail->values, std::vector<std::string>{"/home"});
}

} // namespace nuvar
