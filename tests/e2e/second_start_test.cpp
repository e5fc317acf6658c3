// One clock per settings file: a second start on the same file shows no window and ends at
// once with status 0, and the first clock runs on untouched.
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "clock_ui.h"
#include "polling.h"

namespace e2e {
namespace {

constexpr std::chrono::seconds kSecondStartLimit(2);

int Viewable(const std::vector<TopLevel>& windows) {
  int count = 0;
  for (const TopLevel& w : windows) count += w.viewable;
  return count;
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

using SecondStartTest = EachProgram<InteractiveClockTest>;
INSTANTIATE_TEST_SUITE_P(On, SecondStartTest, BothPrograms(), ProgramName);

TEST_P(SecondStartTest, EndsAtOnceWithoutAWindowWhileTheFirstRunsOn) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string("[Setting]\r\nColorB=255\r\n")));
  const std::string settings = Bytes(run().SettingsFile());
  const int shown = Viewable(run().ProgramWindows());

  const auto started = std::chrono::steady_clock::now();
  ChildProcess second = run().StartAgain();
  // Watched the whole time: a window shown even briefly counts.
  int most = shown;
  std::optional<int> status;
  while (!(status = second.WaitFor(std::chrono::milliseconds(20))) &&
         std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
    most = std::max(most, Viewable(run().ProgramWindows()));
  }
  const auto took = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(status) << "the second start still runs after 10 s";
  EXPECT_EQ(*status, 0);
  EXPECT_LT(took, kSecondStartLimit)
      << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
  EXPECT_EQ(most, shown) << "the second start showed windows; " << Scene();

  EXPECT_TRUE(run().Running()) << "the first clock ended";
  EXPECT_NO_THROW(WaitForSecondsChange()) << "the first clock stopped ticking";
  EXPECT_EQ(Bytes(run().SettingsFile()), settings) << "the second start wrote the settings";
  ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(kSecondOnes)));
  EXPECT_NE(Bytes(run().SettingsFile()).find("ColorB=255"), std::string::npos);
}

}  // namespace
}  // namespace e2e
