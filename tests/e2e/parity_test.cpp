// Both programs read the same Quorvel.ini into the same pixels: the same file on the same screen
// puts their nine windows at exactly the same places.
#include <array>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "clock_test.h"

namespace e2e {
namespace {

using Placement =
    std::array<std::optional<Rect>, kCharacterCount + 1>;  // characters, then the square

struct ParityCase {
  std::string name;
  std::optional<std::string> ini;
  Places places;  // where the windows should be, within a pixel; the test compares the programs
                  // exactly
};

std::ostream& operator<<(std::ostream& out, const ParityCase& c) { return out << c.name; }

// Twips that fall on, just below and just above half a pixel, fractions, negative places and a
// place only partly on the screen, so both programs must round alike.
ParityCase RoundingEdges() {
  const std::array<std::pair<std::string, std::string>, kCharacterCount + 1> at = {{
      {"1507", "3007"},      // 100.47 px, 200.47 px
      {"3158", "3308"},      // 210.53 px, 220.53 px
      {"4822.5", "3622.5"},  // 321.5 px, 241.5 px: halves
      {"6337.5", "3937.5"},  // 422.5 px, 262.5 px
      {"7500.4", "4500.6"},  // fractions of a twip
      {"-1493", "6007"},     // left of the screen, 99.53 px out
      {"9000", "-2992"},     // above the screen
      {"14993", "10492"},    // 999.53 px: mostly beyond the right edge
      {"11257", "7508"},     // the square
  }};
  ParityCase c;
  c.name = "RoundingEdges";
  c.ini = "[Setting]\r\n";
  for (int part = 0; part <= kCharacterCount; ++part) {
    const std::string n = part == kCharacterCount ? "B" : std::to_string(part);
    c.ini->append("X" + n + "=" + at[part].first + "\r\nY" + n + "=" + at[part].second + "\r\n");
    const Point p{TwipsToPixels(static_cast<int>(std::stod(at[part].first))),
                  TwipsToPixels(static_cast<int>(std::stod(at[part].second)))};
    if (part == kCharacterCount) {
      c.places.background = p;
    } else {
      c.places.characters[part] = p;
    }
  }
  return c;
}

ParityCase NoFile() { return ParityCase{"NoFile", std::nullopt, DefaultPlaces()}; }

class ParityTest : public ClockTest, public ::testing::WithParamInterface<ParityCase> {
 protected:
  Program program() const override { return program_; }

  // Runs one program on the case's file and reads where its windows stand once they settled.
  Placement PlaceOf(Program program) {
    program_ = program;
    ClockRun run(SharedDesktop(), program, GetParam().ini);
    ClockWindows windows;
    const bool shown = WaitUntilShown(run, GetParam().places, Expected{}, windows);
    EXPECT_TRUE(shown) << TraitsOf(program).name
                       << " did not show its windows where the file puts them; "
                       << Describe(windows.all) << "The program said:\n"
                       << run.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    windows = run.Read(GetParam().places);
    Placement placement;
    for (int part = 0; part <= kCharacterCount; ++part) {
      const TopLevel* w = part == kCharacterCount ? windows.Background() : windows.Character(part);
      if (w != nullptr && w->viewable) placement[part] = w->geometry;
    }
    return placement;
  }

 private:
  Program program_ = Program::kWindows;
};

std::string Text(const std::optional<Rect>& r) {
  if (!r) return "not shown";
  std::ostringstream text;
  text << *r;
  return text.str();
}

TEST_P(ParityTest, BothProgramsPlaceEveryWindowAlike) {
  // The fixture checked that the Windows program exists.
  ASSERT_TRUE(std::filesystem::is_regular_file(TraitsOf(Program::kLinux).file))
      << TraitsOf(Program::kLinux).file
      << " does not exist: " << TraitsOf(Program::kLinux).build_command;
  const Placement windows = PlaceOf(Program::kWindows);
  const Placement linux_program = PlaceOf(Program::kLinux);
  for (int part = 0; part <= kCharacterCount; ++part) {
    SCOPED_TRACE(part == kCharacterCount ? std::string("the background")
                                         : "character " + std::to_string(part));
    ASSERT_TRUE(windows[part] && linux_program[part])
        << "Windows: " << Text(windows[part]) << ", Linux: " << Text(linux_program[part]);
    EXPECT_EQ(*windows[part], *linux_program[part])
        << "Windows: " << Text(windows[part]) << ", Linux: " << Text(linux_program[part]);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ParityTest, ::testing::Values(NoFile(), RoundingEdges()),
                         [](const ::testing::TestParamInfo<ParityCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace e2e
