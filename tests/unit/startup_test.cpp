// SPDX-License-Identifier: MIT
// Start-up: the settings file's load rules, the default layout, the drag setting and the state
// the windows are left in.
#include <cstdint>
#include <functional>

#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

// Tests put stored settings, a screen or a drag setting into a headless toolkit, call Start() and
// read the clock's state, menu and windows back. The values have to be in place first, since
// Start() is where they take effect. The fixture serves one run; tests that compare several build
// a HeadlessToolkit and a Clock for each. The tables here give the default layout by character
// index, 0 to 7. Where behaviour after the start matters, Tick() carries the run on.
constexpr float kBaseX = 14060;  // 1024 px at 15 twips per pixel, less 1300
// Twips added to kBaseX, so character 0 stands at 14060 + 165 = 14225, whereas kY is compared with
// Top() as it is and may be negative.
const float kXOffset[] = {165, 420, 630, 750, 675, 660, 765, 990};
const float kY[] = {-75, 45, 45, 135, 405, 675, 720, 585};
const std::int32_t kSize[] = {28, 20, 20, 16, 20, 20, 20, 28};
const Colour kColour[] = {255, 0, 16777215, 16777215, 16777215, 16777215, 0, 255};

TEST_F(ClockTest, WithoutSettingsFileEveryWindowTakesTheDefaultLayout) {
  Start();
  EXPECT_EQ(clock->state().layoutOrigin, 14060);
  for (int i = 0; i < kCharacterCount; ++i) {
    SCOPED_TRACE(i);
    const auto& c = Character(i);
    const Window& window = CharacterOnScreen(i);
    EXPECT_EQ(window.Left(), kBaseX + kXOffset[i]);
    EXPECT_EQ(window.Top(), kY[i]);
    EXPECT_EQ(c.style.face, "Times New Roman");
    EXPECT_EQ(c.style.size, kSize[i]);
    EXPECT_EQ(c.style.colour, kColour[i]);
    EXPECT_TRUE(c.style.bold);
    EXPECT_FALSE(c.style.italic);
    EXPECT_FALSE(c.style.strikeout);
    EXPECT_FALSE(c.style.underline);
    EXPECT_TRUE(c.shown);
    EXPECT_EQ(c.position, i);
    EXPECT_TRUE(clock->menu().CharacterChecked(i));
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Width(), 5955);
    EXPECT_EQ(window.Height(), 6120);
  }
  EXPECT_EQ(SquareOnScreen().Left(), kBaseX + 240);
  EXPECT_EQ(SquareOnScreen().Top(), 105);
  EXPECT_EQ(SquareOnScreen().BackColour(), 8421504);
  EXPECT_TRUE(SquareOnScreen().Visible());
  EXPECT_TRUE(clock->state().backgroundShown);
  EXPECT_TRUE(clock->menu().SquareChecked());
  EXPECT_FALSE(clock->host().window().Visible());
}

TEST_F(ClockTest, BaseXAndSquareFollowTheScreen) {
  // 1280 x 15 - 1300 = 17900: the origin keeps its distance from the right edge, while the
  // square's size does not depend on the screen's width.
  toolkit.screenWidthPixels = 1280;
  Start();
  EXPECT_EQ(clock->state().layoutOrigin, 17900);
  EXPECT_EQ(SquareOnScreen().Width(), 960);
  EXPECT_EQ(SquareOnScreen().Height(), 960);
  EXPECT_EQ(CharacterOnScreen(0).Left(), 17900 + 165);
}

// The square grows with the resolution as the characters do: 960 twips a side at any DPI.
TEST_F(ClockTest, SquareIsNineHundredSixtyTwipsAtEveryResolution) {
  const struct {
    int dpi;
    int pixels;
  } cases[] = {{96, 64}, {144, 96}, {192, 128}};
  for (const auto& c : cases) {
    headless::HeadlessToolkit atDpi;
    atDpi.twipsPerPixelX = atDpi.twipsPerPixelY = 1440.0f / static_cast<float>(c.dpi);
    Clock started(atDpi);
    started.Start();
    Window& square = started.square();
    EXPECT_EQ(square.Width(), 960) << c.dpi;
    EXPECT_EQ(square.Height(), 960) << c.dpi;
    EXPECT_EQ(square.Width() / atDpi.twipsPerPixelX, c.pixels) << c.dpi;
  }
}

TEST_F(ClockTest, BaseXRoundsHalfToEven) {
  // A whole number of pixels times 15 is never a half, so another scale is needed to reach a tie;
  // rounding half up would give 11513.
  toolkit.twipsPerPixelX = 12.5f;
  toolkit.screenWidthPixels = 1025;  // 12812.5 - 1300 = 11512.5
  Start();
  EXPECT_EQ(clock->state().layoutOrigin, 11512);
}

// One stored key of character 0, what it gives.
struct LoadCase {
  const char* key;
  const char* value;
  // Takes the whole character, since the rows look at different fields. They spell the type
  // quorvel::Character because inside a ClockTest body the short name is the fixture's method.
  std::function<void(const Character&)> check;
};

TEST_F(ClockTest, StoredCharacterKeysFollowTheirLoadRules) {
  // Only true and false count for a flag, in upper or lower case; other text leaves the default,
  // so "no" and "0" keep bold on. A size must reach 8 before rounding: 7.9 falls back to 28
  // although it would round to 8, while 12.5 and 13.5 go to the even 12 and 14. A colour must fit
  // 32 signed bits, else 255 stays; 2147483647 would become 2147483648 in single precision, so it
  // cannot pass through a float.
  const LoadCase cases[] = {
      {"Bold0", "false", [](const quorvel::Character& c) { EXPECT_FALSE(c.style.bold); }},
      {"Bold0", "no", [](const quorvel::Character& c) { EXPECT_TRUE(c.style.bold); }},
      {"Bold0", "0", [](const quorvel::Character& c) { EXPECT_TRUE(c.style.bold); }},
      {"Italic0", "True", [](const quorvel::Character& c) { EXPECT_TRUE(c.style.italic); }},
      {"Italic0", "yes", [](const quorvel::Character& c) { EXPECT_FALSE(c.style.italic); }},
      {"Strikethrough0", "TRUE",
       [](const quorvel::Character& c) { EXPECT_TRUE(c.style.strikeout); }},
      {"Underline0", "true", [](const quorvel::Character& c) { EXPECT_TRUE(c.style.underline); }},
      {"Underline0", "1", [](const quorvel::Character& c) { EXPECT_FALSE(c.style.underline); }},
      {"Name0", "Arial", [](const quorvel::Character& c) { EXPECT_EQ(c.style.face, "Arial"); }},
      {"Name0", "ＭＳ 明朝",
       [](const quorvel::Character& c) { EXPECT_EQ(c.style.face, "ＭＳ 明朝"); }},
      {"Size0", "7", [](const quorvel::Character& c) { EXPECT_EQ(c.style.size, 28); }},
      {"Size0", "7.9", [](const quorvel::Character& c) { EXPECT_EQ(c.style.size, 28); }},
      {"Size0", "abc", [](const quorvel::Character& c) { EXPECT_EQ(c.style.size, 28); }},
      {"Size0", "8", [](const quorvel::Character& c) { EXPECT_EQ(c.style.size, 8); }},
      {"Size0", "12.5", [](const quorvel::Character& c) { EXPECT_EQ(c.style.size, 12); }},
      {"Size0", "13.5", [](const quorvel::Character& c) { EXPECT_EQ(c.style.size, 14); }},
      {"Size0", "100", [](const quorvel::Character& c) { EXPECT_EQ(c.style.size, 100); }},
      {"Size0", "100000", [](const quorvel::Character& c) { EXPECT_EQ(c.style.size, 100000); }},
      {"Size0", "12pt", [](const quorvel::Character& c) { EXPECT_EQ(c.style.size, 28); }},
      {"Size0", "1e39", [](const quorvel::Character& c) { EXPECT_EQ(c.style.size, 28); }},
      {"Size0", "-5", [](const quorvel::Character& c) { EXPECT_EQ(c.style.size, 28); }},
      {"Color0", "0", [](const quorvel::Character& c) { EXPECT_EQ(c.style.colour, 0); }},
      {"Color0", "65280", [](const quorvel::Character& c) { EXPECT_EQ(c.style.colour, 65280); }},
      // Any 32-bit whole number is kept, the bits above the three colour bytes included.
      {"Color0", "16777216",
       [](const quorvel::Character& c) { EXPECT_EQ(c.style.colour, 16777216); }},
      {"Color0", "-1", [](const quorvel::Character& c) { EXPECT_EQ(c.style.colour, -1); }},
      {"Color0", "2147483647",
       [](const quorvel::Character& c) { EXPECT_EQ(c.style.colour, 2147483647); }},
      {"Color0", "-2147483648",
       [](const quorvel::Character& c) { EXPECT_EQ(c.style.colour, INT32_MIN); }},
      {"Color0", "16777471.5",
       [](const quorvel::Character& c) { EXPECT_EQ(c.style.colour, 16777472); }},
      {"Color0", "2147483648", [](const quorvel::Character& c) { EXPECT_EQ(c.style.colour, 255); }},
      {"Color0", "4294967296", [](const quorvel::Character& c) { EXPECT_EQ(c.style.colour, 255); }},
      {"Color0", "red", [](const quorvel::Character& c) { EXPECT_EQ(c.style.colour, 255); }},
      {"Display0", "FALSE", [](const quorvel::Character& c) { EXPECT_FALSE(c.shown); }},
      {"Display0", "0", [](const quorvel::Character& c) { EXPECT_TRUE(c.shown); }},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    // A toolkit per row keeps one row's stored key out of the next; the Clock made below hides the
    // fixture's, which is not started here.
    headless::HeadlessToolkit fresh;
    fresh.SetStored(c.key, c.value);
    Clock clock(fresh);
    clock.Start();
    c.check(clock.character(0));
  }
}

TEST_F(ClockTest, EmptyNameGivesTimesNewRoman) {
  toolkit.SetStored("Name0", "");
  Start();
  EXPECT_EQ(Character(0).style.face, "Times New Roman");
}

TEST_F(ClockTest, ValueOf600BytesLoadsAsItsFirst510) {
  toolkit.SetStored("Name5", std::string(600, 'n'));
  Start();
  EXPECT_EQ(Character(5).style.face, std::string(510, 'n'));
}

TEST_F(ClockTest, PositionNeedsBothTextsElseBothDefault) {
  // A lone X is dropped, not paired with a default Y: character 3 stands at 14060 + 750 = 14810,
  // not 1500. The usable Y5 goes the same way because X5 cannot be read.
  toolkit.SetStored("X3", "1500");  // no Y3
  toolkit.SetStored("X4", "3000");
  toolkit.SetStored("Y4", "-450.5");
  toolkit.SetStored("X5", "abc");  // unusable counts as empty
  toolkit.SetStored("Y5", "900");
  Start();
  EXPECT_EQ(CharacterOnScreen(3).Left(), kBaseX + 750);
  EXPECT_EQ(CharacterOnScreen(3).Top(), 135);
  EXPECT_EQ(CharacterOnScreen(4).Left(), 3000);
  EXPECT_EQ(CharacterOnScreen(4).Top(), -450.5f);
  EXPECT_EQ(CharacterOnScreen(5).Left(), kBaseX + 660);
  EXPECT_EQ(CharacterOnScreen(5).Top(), 675);
  // Placed with one move each, never Left and Top apart.
  for (int i = 0; i < kCharacterCount; ++i) {
    // The list must hold exactly one entry, so placing a window at the default first and at the
    // stored place after would fail here too.
    EXPECT_EQ(CharacterOnScreen(i).positionWrites(), std::vector<std::string>{"Move"}) << i;
  }
}

TEST_F(ClockTest, BackgroundKeysFallBackEachOnItsOwn) {
  // Unlike a character's pair, XB counts without YB, whose default 105 fills in. The stored colour
  // 0 is a value, not a missing one.
  toolkit.SetStored("XB", "1200");  // no YB
  toolkit.SetStored("ColorB", "0");
  Start();
  EXPECT_EQ(SquareOnScreen().Left(), 1200);
  EXPECT_EQ(SquareOnScreen().Top(), 105);
  EXPECT_EQ(SquareOnScreen().BackColour(), 0);
}

TEST_F(ClockTest, SquareKeepsAStoredColourBeyondTwentyFourBits) {
  // The bits 0xFF000000 as a signed 32-bit number: the three low bytes are 0, so masking to 24
  // bits would turn it into 0.
  toolkit.SetStored("ColorB", "-16777216");
  Start();
  EXPECT_EQ(SquareOnScreen().BackColour(), -16777216);
}

TEST_F(ClockTest, HiddenBackgroundIsStillMadeButNotShown) {
  toolkit.SetStored("DisplayB", "false");
  toolkit.SetStored("YB", "2000");
  Start();
  EXPECT_FALSE(clock->state().backgroundShown);
  EXPECT_FALSE(clock->menu().SquareChecked());
  EXPECT_FALSE(SquareOnScreen().Visible());
  EXPECT_EQ(SquareOnScreen().Top(), 2000);
  // Being made topmost shows a hidden character until the first tick, but it must leave the hidden
  // square hidden.
  EXPECT_TRUE(SquareOnScreen().topmost());
}

TEST_F(ClockTest, HiddenCharacterShowsUntilTheFirstTickThenStaysHidden) {
  toolkit.SetStored("Display2", "FALSE");
  Start();
  EXPECT_FALSE(clock->menu().CharacterChecked(2));
  EXPECT_TRUE(CharacterOnScreen(2).Visible()) << "made topmost, which shows it";
  Tick();
  EXPECT_FALSE(CharacterOnScreen(2).Visible());
  EXPECT_TRUE(CharacterOnScreen(1).Visible());
  // The second tick has to hide it again, so hiding cannot depend on the setting having changed
  // since the tick before.
  CharacterOnScreen(2).SetVisible(true);  // something else shows it
  Tick();
  EXPECT_FALSE(CharacterOnScreen(2).Visible());
}

TEST_F(ClockTest, CharactersStandAboveTheSquareSevenUppermost) {
  Start();
  // The last nine entries are read as the square and the eight characters, bottom to top; others
  // may lie below them. With fewer than nine, end() - 9 would be invalid, hence the ASSERT.
  ASSERT_GE(toolkit.zOrder.size(), 9u);
  auto top = toolkit.zOrder.end() - 9;
  EXPECT_EQ(*top, &SquareOnScreen());
  for (int i = 0; i < kCharacterCount; ++i) EXPECT_EQ(top[1 + i], &CharacterOnScreen(i)) << i;
  for (int i = 0; i < kCharacterCount; ++i) EXPECT_TRUE(CharacterOnScreen(i).topmost());
}

TEST_F(ClockTest, DragSettingIsSavedAndSwitchedOnThenPutBack) {
  toolkit.dragFullWindows = 0;
  Start();
  EXPECT_EQ(clock->host().savedDragSetting, 0);
  EXPECT_EQ(toolkit.dragFullWindows, 1);
  clock->host().RestoreDragSetting();
  EXPECT_EQ(toolkit.dragFullWindowsSets, (std::vector<std::int32_t>{1, 0}));

  // With the setting on from the start, restoring must give back 1; simply switching it off would
  // fail.
  headless::HeadlessToolkit wasOn;
  wasOn.dragFullWindows = 1;
  Clock again(wasOn);
  again.Start();
  again.host().RestoreDragSetting();
  EXPECT_EQ(wasOn.dragFullWindows, 1);
}

// Its old value unknown, the setting could not be put back: the clock never changes it, on or
// off, so the user's choice outlasts the run either way.
TEST_F(ClockTest, AnUnreadableDragSettingIsNeverChanged) {
  for (const std::int32_t before : {0, 1}) {
    headless::HeadlessToolkit system;
    system.dragFullWindows = before;
    system.dragFullWindowsReadable = false;
    Clock unread(system);
    unread.Start();
    unread.host().RestoreDragSetting();
    EXPECT_EQ(system.dragFullWindows, before);
    // A write of 1 over 1 would leave the value looking untouched, so the writes themselves are
    // checked.
    EXPECT_TRUE(system.dragFullWindowsSets.empty()) << before;
  }
}

TEST_F(ClockTest, TimerIsStoppedDuringStartAndRunsAfter) {
  bool tickedDuringStart = false;
  toolkit.onDoEvents = [&] {
    // The fixture's clock may still be null while Start() is at work, so it is tested before the
    // timer is asked for.
    if (clock && TickTimer().Enabled()) tickedDuringStart = true;
  };
  Start();
  EXPECT_FALSE(tickedDuringStart);
  EXPECT_TRUE(TickTimer().Enabled());
  EXPECT_EQ(TickTimer().interval(), 200);
}

TEST_F(ClockTest, TickRefreshesWithTheTimerStopped) {
  Start();
  // Starts as true so that the check below fails if the tick never runs the hook, which is set
  // after Start() to watch the tick alone.
  bool enabledDuringRefresh = true;
  toolkit.onDoEvents = [&] { enabledDuringRefresh = TickTimer().Enabled(); };
  toolkit.now.second = 57;
  Tick();
  EXPECT_FALSE(enabledDuringRefresh);
  EXPECT_TRUE(TickTimer().Enabled());
  EXPECT_EQ(Character(7).shownText, "7");
}

}  // namespace
}  // namespace quorvel::testing
