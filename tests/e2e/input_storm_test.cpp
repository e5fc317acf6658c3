// SPDX-License-Identifier: MIT
// A minute of a person's worst: presses, drags with and without a modifier, double clicks and
// right clicks on random parts of the running clock, dialogs and menus dismissed with Escape.
// Afterwards the clock still keeps time, still stands in its order, and still saves its layout.
#include <cstdlib>
#include <random>
#include <thread>

#include "clock_ui.h"
#include "polling.h"
#include "saved_settings.h"

namespace e2e {
namespace {

constexpr int kMargin = 40;  // drags end this far inside the screen

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

class InputStormTest : public EachProgram<InteractiveClockTest> {
 protected:
  // A visible point of the part, or nullopt where nothing of it shows (dragged off the screen,
  // or under the others).
  std::optional<Point> PointOn(int part) const {
    try {
      return part == kSquarePart ? BackgroundPoint() : GlyphPoint(part);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  // Dismisses whatever menu, dialog or message box is open, as a person would: Escape.
  void DismissStrays() {
    for (int round = 0; round < 5; ++round) {
      const std::vector<TopLevel> extras = Extras(Read());
      if (extras.empty()) return;
      const TopLevel& stray = extras.back();
      if (!IsMenu(stray)) PointAtCaption(stray);
      input().Tap(Key::kEscape);
      WaitUntilGone(stray.id);
    }
    FAIL() << "windows stayed open through five times Escape; " << Scene();
  }

  // The parts' order on the screen, bottom first: B for the background, digits for characters.
  std::string Stack() const {
    const ClockWindows windows = Read();
    std::string stack;
    for (size_t w = 0; w < windows.all.size(); ++w) {
      if (windows.background == w) stack += "B";
      for (int i = 0; i < kCharacterCount; ++i) {
        if (windows.character[i] == w) stack += std::to_string(i);
      }
    }
    return stack;
  }
};

INSTANTIATE_TEST_SUITE_P(On, InputStormTest, BothPrograms(), ProgramName);

TEST_P(InputStormTest, ClockSurvivesAMinuteOfRandomInput) {
  const auto duration = std::chrono::seconds(FromEnvironment("QUORVEL_STORM_SECONDS", 60));
  const unsigned seed = static_cast<unsigned>(FromEnvironment("QUORVEL_STORM_SEED", 20261220));
  ASSERT_NO_FATAL_FAILURE(Start());
  std::mt19937 random(seed);
  auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
  const Modifier modifiers[] = {std::nullopt, Key::kShift, Key::kControl, Key::kAlt};
  int clicks = 0, drags = 0, double_clicks = 0, right_clicks = 0, missed = 0;

  const auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
    ASSERT_TRUE(run().Running()) << "the clock ended during the storm (seed " << seed << ") after "
                                 << clicks << " clicks, " << drags << " drags, " << double_clicks
                                 << " double clicks and " << right_clicks
                                 << " right clicks; the program said:\n"
                                 << run().Output();
    ASSERT_NO_FATAL_FAILURE(DismissStrays());
    const std::optional<Point> at = PointOn(pick(kCharacterCount + 1));
    if (!at) {
      ++missed;
      continue;
    }
    const std::set<unsigned long> known = ExtraIds(Read());
    switch (pick(4)) {
      case 0:
        input().MoveTo(*at);
        input().Click(XInput::kLeftButton);
        ++clicks;
        break;
      case 1: {
        const Point to{kMargin + pick(kScreenWidth - 2 * kMargin),
                       kMargin + pick(kScreenHeight - 2 * kMargin)};
        Drag(input(), *at, to, 3 + pick(6), std::chrono::milliseconds(20 + pick(40)),
             modifiers[pick(4)]);
        ++drags;
        break;
      }
      case 2:
        input().MoveTo(*at);
        input().Click(XInput::kLeftButton);
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + pick(100)));
        input().Click(XInput::kLeftButton);
        ++double_clicks;
        break;
      case 3:
        input().MoveTo(*at);
        input().Click(XInput::kRightButton);
        ++right_clicks;
        break;
    }
    // Whatever opens, opens within this; it is dismissed at the top of the loop.
    PollUntil(std::chrono::milliseconds(400 + pick(600)), [&] {
      for (const TopLevel& w : Extras(Read())) {
        if (!known.count(w.id)) return true;
      }
      return false;
    });
  }
  ASSERT_NO_FATAL_FAILURE(DismissStrays());
  std::cout << "storm (seed " << seed << "): " << clicks << " clicks, " << drags << " drags, "
            << double_clicks << " double clicks, " << right_clicks << " right clicks; " << missed
            << " picks found nothing to hit\n";
  EXPECT_GT(clicks + drags + double_clicks + right_clicks, 30)
      << "too few actions to call it a storm";

  ASSERT_TRUE(run().Running()) << "the clock ended after the storm; the program said:\n"
                               << run().Output();
  EXPECT_GE(SecondsChanges(std::chrono::milliseconds(2500)), 2) << "the clock stopped keeping time";
  // The X stacking may lag the program's a moment after a move.
  std::string stack;
  PollUntil(std::chrono::seconds(3), [&] {
    stack = Stack();
    return stack.size() == kCharacterCount + 1 && stack.front() == 'B' && stack.back() == '7';
  });
  EXPECT_EQ(stack.size(), static_cast<size_t>(kCharacterCount + 1)) << Scene();
  EXPECT_EQ(stack.front(), 'B') << "a character went below the background: " << stack << "; "
                                << Scene();
  EXPECT_EQ(stack.back(), '7') << "the seconds are not uppermost: " << stack << "; " << Scene();

  std::optional<Point> exit_at;
  for (int part = kSecondOnes; part >= 0 && !exit_at; --part) exit_at = PointOn(part);
  if (!exit_at) exit_at = PointOn(kSquarePart);
  ASSERT_TRUE(exit_at) << "no part of the clock shows on the screen any more; " << Scene();
  ASSERT_NO_THROW(ExitThroughMenu(*exit_at));
  ExpectReadableSave(run().SettingsFile());
}

}  // namespace
}  // namespace e2e
