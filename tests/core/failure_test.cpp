#include "core/failure.h"

#include <gtest/gtest.h>

#include <new>

namespace nuvar {
namespace {

TEST(Failure, FormatsLocationDescriptionAndNumberInEachStyle) {
    const Failure overflow{6, "Overflow"};
    EXPECT_EQ(formatFailure({"in calculatetimes "}, overflow), "in calculatetimes Overflow 6");
    EXPECT_EQ(formatFailure({"in calculate JD ", false}, overflow), "in calculate JD Overflow");
    EXPECT_EQ(formatFailure({"In add current city ", true, " "}, overflow), "In add current city Overflow 6");
}

TEST(Failure, RunStepReportsAndSwallowsSoTheCallerGoesOn) {
    RecordingFailureSink sink;
    double value = 1.0;
    EXPECT_FALSE(runStep(sink, {"in step "}, [&] {
        raise(ErrorNumber::InvalidProcedureCall);
        value = 2.0;
    }));
    EXPECT_TRUE(runStep(sink, {"in step "}, [&] { value = 3.0; }));
    EXPECT_EQ(value, 3.0);
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "in step Invalid procedure call or argument 5");
}

TEST(Failure, ForeignExceptionsMapToTheTable) {
    EXPECT_EQ(failureOf(std::bad_alloc()).number, 7);
    EXPECT_EQ(failureOf(std::runtime_error("x")).number, 5);
    EXPECT_EQ(failureOf(FailureError(53, "File not found")).description, "File not found");
}

} // namespace
} // namespace nuvar
