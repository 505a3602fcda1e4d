#include "tool/stderr_host.h"

#include <gtest/gtest.h>

#include <string>

namespace kenmo::tool {
namespace {

// On a terminal a long read shows one line, rewritten as the whole percentage changes and
// cleared at the end or before a message; elsewhere nothing is shown.
TEST(StderrHost, ShowsThePercentageReadOnOneLineOnlyWhenAsked) {
  for (bool shown : {true, false}) {
    StderrHost host;
    host.showProgress(shown);
    ::testing::internal::CaptureStderr();
    for (std::int64_t done : {0, 10, 10, 400, 999}) EXPECT_TRUE(host.reportProgress(done, 1000));
    host.reportMessage(8);
    host.reportProgress(1000, 1000);
    host.endProgress();
    host.endProgress();
    const std::string out = ::testing::internal::GetCapturedStderr();
    const std::string clear = "\r         \r";
    if (shown) {
      EXPECT_TRUE(out.starts_with("\r  0% read\r  1% read\r 40% read\r 99% read" + clear)) << out;
      EXPECT_NE(out.find(clear), std::string::npos);
      EXPECT_EQ(out.substr(out.size() - 10 - clear.size()), "\r100% read" + clear);
    } else {
      EXPECT_EQ(out.find("read"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace kenmo::tool
