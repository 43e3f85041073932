/*
 * Captures stderr around a StderrFailureSink and checks that a failure raised inside runStep,
 * after the FailureStyle prefix, and a direct reportFailure each come out as one newline-ended
 * line.
 */
#include "platform/stderr_failure_sink.h"

#include <gtest/gtest.h>

namespace nuvar {
namespace {

TEST(StderrFailureSink, WritesEachReportAsOneLine) {
    testing::internal::CaptureStderr();
    StderrFailureSink sink;
    runStep(sink, FailureStyle{"In Install "}, [] { raise(ErrorNumber::PermissionDenied); });
    sink.reportFailure("second");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "In Install Permission denied 70\nsecond\n");
}

} // namespace
} // namespace nuvar
