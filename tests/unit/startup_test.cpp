// Start-up: the settings file's load rules, the default layout, the drag setting and the state
// the windows are left in.
#include <functional>

#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

constexpr float kBaseX = 14060;  // 1024 px at 15 twips per pixel, less 1300
const float kXOffset[] = {165, 420, 630, 750, 675, 660, 765, 990};
const float kY[] = {-75, 45, 45, 135, 405, 675, 720, 585};
const std::int32_t kSize[] = {28, 20, 20, 16, 20, 20, 20, 28};
const Colour kColour[] = {255, 0, 16777215, 16777215, 16777215, 16777215, 0, 255};

TEST_F(ClockTest, WithoutSettingsFileEveryWindowTakesTheDefaultLayout) {
  Start();
  EXPECT_EQ(program->state().BaseX, 14060);
  for (int i = 0; i < kCharacterCount; ++i) {
    SCOPED_TRACE(i);
    FrmHMS& c = Character(i);
    EXPECT_EQ(c.window().Left(), kBaseX + kXOffset[i]);
    EXPECT_EQ(c.window().Top(), kY[i]);
    EXPECT_EQ(c.nFontName, "Times New Roman");
    EXPECT_EQ(c.nFontSize, kSize[i]);
    EXPECT_EQ(c.nColor, kColour[i]);
    EXPECT_TRUE(c.nFontBold);
    EXPECT_FALSE(c.nFontItalic);
    EXPECT_FALSE(c.nFontStrikethrough);
    EXPECT_FALSE(c.nFontUnderline);
    EXPECT_TRUE(c.nDisplay);
    EXPECT_EQ(c.nIndex, i + 1);
    EXPECT_TRUE(program->frmMenu().mdisplayChecked(i));
    EXPECT_TRUE(c.window().Visible());
    EXPECT_EQ(c.window().Width(), 5955);
    EXPECT_EQ(c.window().Height(), 6120);
  }
  EXPECT_EQ(BackgroundWindow().Left(), kBaseX + 240);
  EXPECT_EQ(BackgroundWindow().Top(), 105);
  EXPECT_EQ(BackgroundWindow().BackColor(), 8421504);
  EXPECT_TRUE(BackgroundWindow().Visible());
  EXPECT_TRUE(program->state().ShowBackground);
  EXPECT_TRUE(program->frmMenu().mdisplaybChecked());
  EXPECT_FALSE(program->frmMain().window().Visible());
}

TEST_F(ClockTest, BaseXAndSquareFollowTheScreen) {
  toolkit.screenWidthPixels = 1280;
  Start();
  EXPECT_EQ(program->state().BaseX, 17900);
  EXPECT_EQ(BackgroundWindow().Width(), 960);
  EXPECT_EQ(BackgroundWindow().Height(), 960);
  EXPECT_EQ(Character(0).window().Left(), 17900 + 165);
}

TEST_F(ClockTest, BaseXRoundsHalfToEven) {
  toolkit.twipsPerPixelX = 12.5f;
  toolkit.screenWidthPixels = 1025;  // 12812.5 - 1300 = 11512.5
  Start();
  EXPECT_EQ(program->state().BaseX, 11512);
}

// One stored key of character 0, what it gives.
struct LoadCase {
  const char* key;
  const char* value;
  std::function<void(FrmHMS&)> check;
};

TEST_F(ClockTest, StoredCharacterKeysFollowTheirLoadRules) {
  const LoadCase cases[] = {
      {"Bold0", "false", [](FrmHMS& c) { EXPECT_FALSE(c.nFontBold); }},
      {"Bold0", "no", [](FrmHMS& c) { EXPECT_TRUE(c.nFontBold); }},
      {"Bold0", "0", [](FrmHMS& c) { EXPECT_TRUE(c.nFontBold); }},
      {"Italic0", "True", [](FrmHMS& c) { EXPECT_TRUE(c.nFontItalic); }},
      {"Italic0", "yes", [](FrmHMS& c) { EXPECT_FALSE(c.nFontItalic); }},
      {"Strikethrough0", "TRUE", [](FrmHMS& c) { EXPECT_TRUE(c.nFontStrikethrough); }},
      {"Underline0", "true", [](FrmHMS& c) { EXPECT_TRUE(c.nFontUnderline); }},
      {"Underline0", "1", [](FrmHMS& c) { EXPECT_FALSE(c.nFontUnderline); }},
      {"Name0", "Arial", [](FrmHMS& c) { EXPECT_EQ(c.nFontName, "Arial"); }},
      {"Name0", "ＭＳ 明朝", [](FrmHMS& c) { EXPECT_EQ(c.nFontName, "ＭＳ 明朝"); }},
      {"Size0", "7", [](FrmHMS& c) { EXPECT_EQ(c.nFontSize, 28); }},
      {"Size0", "7.9", [](FrmHMS& c) { EXPECT_EQ(c.nFontSize, 28); }},
      {"Size0", "abc", [](FrmHMS& c) { EXPECT_EQ(c.nFontSize, 28); }},
      {"Size0", "8", [](FrmHMS& c) { EXPECT_EQ(c.nFontSize, 8); }},
      {"Size0", "12.5", [](FrmHMS& c) { EXPECT_EQ(c.nFontSize, 12); }},
      {"Size0", "13.5", [](FrmHMS& c) { EXPECT_EQ(c.nFontSize, 14); }},
      {"Size0", "100", [](FrmHMS& c) { EXPECT_EQ(c.nFontSize, 100); }},
      {"Size0", "100000", [](FrmHMS& c) { EXPECT_EQ(c.nFontSize, 100000); }},
      {"Size0", "12pt", [](FrmHMS& c) { EXPECT_EQ(c.nFontSize, 28); }},
      {"Size0", "1e39", [](FrmHMS& c) { EXPECT_EQ(c.nFontSize, 28); }},
      {"Size0", "-5", [](FrmHMS& c) { EXPECT_EQ(c.nFontSize, 28); }},
      {"Color0", "0", [](FrmHMS& c) { EXPECT_EQ(c.nColor, 0); }},
      {"Color0", "65280", [](FrmHMS& c) { EXPECT_EQ(c.nColor, 65280); }},
      {"Color0", "16777216", [](FrmHMS& c) { EXPECT_EQ(c.nColor, 255); }},
      {"Color0", "-1", [](FrmHMS& c) { EXPECT_EQ(c.nColor, 255); }},
      {"Color0", "4294967296", [](FrmHMS& c) { EXPECT_EQ(c.nColor, 255); }},
      {"Color0", "red", [](FrmHMS& c) { EXPECT_EQ(c.nColor, 255); }},
      {"Display0", "FALSE", [](FrmHMS& c) { EXPECT_FALSE(c.nDisplay); }},
      {"Display0", "0", [](FrmHMS& c) { EXPECT_TRUE(c.nDisplay); }},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    fake::FakeToolkit fresh;
    fresh.SetStored(c.key, c.value);
    Program clock(fresh);
    clock.Start();
    c.check(clock.CharWindows(0));
  }
}

TEST_F(ClockTest, EmptyNameGivesTimesNewRoman) {
  toolkit.SetStored("Name0", "");
  Start();
  EXPECT_EQ(Character(0).nFontName, "Times New Roman");
}

TEST_F(ClockTest, ValueOf600BytesLoadsAsItsFirst510) {
  toolkit.SetStored("Name5", std::string(600, 'n'));
  Start();
  EXPECT_EQ(Character(5).nFontName, std::string(510, 'n'));
}

TEST_F(ClockTest, PositionNeedsBothTextsElseBothDefault) {
  toolkit.SetStored("X3", "1500");  // no Y3
  toolkit.SetStored("X4", "3000");
  toolkit.SetStored("Y4", "-450.5");
  toolkit.SetStored("X5", "abc");  // unusable counts as empty
  toolkit.SetStored("Y5", "900");
  Start();
  EXPECT_EQ(Character(3).window().Left(), kBaseX + 750);
  EXPECT_EQ(Character(3).window().Top(), 135);
  EXPECT_EQ(Character(4).window().Left(), 3000);
  EXPECT_EQ(Character(4).window().Top(), -450.5f);
  EXPECT_EQ(Character(5).window().Left(), kBaseX + 660);
  EXPECT_EQ(Character(5).window().Top(), 675);
  // Placed with one move each, never Left and Top apart.
  for (int i = 0; i < kCharacterCount; ++i) {
    EXPECT_EQ(CharacterWindow(i).positionWrites(), std::vector<std::string>{"Move"}) << i;
  }
}

TEST_F(ClockTest, BackgroundKeysFallBackEachOnItsOwn) {
  toolkit.SetStored("XB", "1200");  // no YB
  toolkit.SetStored("ColorB", "0");
  Start();
  EXPECT_EQ(BackgroundWindow().Left(), 1200);
  EXPECT_EQ(BackgroundWindow().Top(), 105);
  EXPECT_EQ(BackgroundWindow().BackColor(), 0);
}

TEST_F(ClockTest, HiddenBackgroundIsStillMadeButNotShown) {
  toolkit.SetStored("DisplayB", "false");
  toolkit.SetStored("YB", "2000");
  Start();
  EXPECT_FALSE(program->state().ShowBackground);
  EXPECT_FALSE(program->frmMenu().mdisplaybChecked());
  EXPECT_FALSE(BackgroundWindow().Visible());
  EXPECT_EQ(BackgroundWindow().Top(), 2000);
  EXPECT_TRUE(BackgroundWindow().topmost());
}

TEST_F(ClockTest, HiddenCharacterShowsUntilTheFirstTickThenStaysHidden) {
  toolkit.SetStored("Display2", "FALSE");
  Start();
  EXPECT_FALSE(program->frmMenu().mdisplayChecked(2));
  EXPECT_TRUE(CharacterWindow(2).Visible()) << "made topmost, which shows it";
  Tick();
  EXPECT_FALSE(CharacterWindow(2).Visible());
  EXPECT_TRUE(CharacterWindow(1).Visible());
  CharacterWindow(2).SetVisible(true);  // something else shows it
  Tick();
  EXPECT_FALSE(CharacterWindow(2).Visible());
}

TEST_F(ClockTest, CharactersStandAboveTheSquareSevenUppermost) {
  Start();
  ASSERT_GE(toolkit.zOrder.size(), 9u);
  auto top = toolkit.zOrder.end() - 9;
  EXPECT_EQ(*top, &BackgroundWindow());
  for (int i = 0; i < kCharacterCount; ++i) EXPECT_EQ(top[1 + i], &CharacterWindow(i)) << i;
  for (int i = 0; i < kCharacterCount; ++i) EXPECT_TRUE(CharacterWindow(i).topmost());
}

TEST_F(ClockTest, DragSettingIsSavedAndSwitchedOnThenPutBack) {
  toolkit.dragFullWindows = 0;
  Start();
  EXPECT_EQ(program->frmMain().SavedDragFullWindows, 0);
  EXPECT_EQ(toolkit.dragFullWindows, 1);
  program->frmMain().QueryUnload();
  EXPECT_EQ(toolkit.dragFullWindowsSets, (std::vector<std::int32_t>{1, 0}));

  fake::FakeToolkit wasOn;
  wasOn.dragFullWindows = 1;
  Program clock(wasOn);
  clock.Start();
  clock.frmMain().QueryUnload();
  EXPECT_EQ(wasOn.dragFullWindows, 1);
}

TEST_F(ClockTest, UnreadableDragSettingIsSwitchedOffAtExit) {
  toolkit.dragFullWindows = 1;
  toolkit.dragFullWindowsReadable = false;
  Start();
  program->frmMain().QueryUnload();
  EXPECT_EQ(toolkit.dragFullWindows, 0);
}

TEST_F(ClockTest, TimerIsStoppedDuringStartAndRunsAfter) {
  bool tickedDuringStart = false;
  toolkit.onDoEvents = [&] {
    if (program && Timer1().Enabled()) tickedDuringStart = true;
  };
  Start();
  EXPECT_FALSE(tickedDuringStart);
  EXPECT_TRUE(Timer1().Enabled());
  EXPECT_EQ(Timer1().Interval(), 200);
}

TEST_F(ClockTest, TickRefreshesWithTheTimerStopped) {
  Start();
  bool enabledDuringRefresh = true;
  toolkit.onDoEvents = [&] { enabledDuringRefresh = Timer1().Enabled(); };
  toolkit.now.second = 57;
  Tick();
  EXPECT_FALSE(enabledDuringRefresh);
  EXPECT_TRUE(Timer1().Enabled());
  EXPECT_EQ(program->state().CharShown[7], "7");
}

}  // namespace
}  // namespace quorvel::testing
