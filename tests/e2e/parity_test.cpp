// SPDX-License-Identifier: MIT
// Both programs read the same Quorvel.ini into the same pixels and write it back into the same
// bytes: the same file on the same screen puts their nine windows at exactly the same places,
// and ending through the menu leaves the same file, in the encoding it had.
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "clock_ui.h"
#include "utf16_bytes.h"

namespace e2e {
namespace {

using Placement =
    std::array<std::optional<Rect>, kCharacterCount + 1>;  // characters, then the square

struct ParityCase {
  std::string name;
  std::optional<std::string> ini;
  Places places;     // where the windows should be, within a pixel; the test compares the programs
                     // exactly
  std::string kept;  // bytes of the file that the save must leave as they are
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

ParityCase NoFile() { return ParityCase{"NoFile", std::nullopt, DefaultPlaces(), ""}; }

// Files the Windows profile functions read in an encoding of their own, found by the byte order
// mark: UTF-16 either way round and UTF-8. The other section's text must come back unchanged.
enum class Encoding { kUtf16Le, kUtf16Be, kUtf8 };

ParityCase Encoded(std::string name, Encoding encoding) {
  const std::u16string settings = u"[Setting]\r\nX0=3000\r\nY0=3000\r\nXB=4500\r\nYB=4500\r\n";
  const std::u16string other = u"[Other]\r\nNote=日本語 ＭＳ 明朝 😀\r\n";
  ParityCase c;
  c.name = std::move(name);
  if (encoding == Encoding::kUtf8) {
    c.ini = "\xEF\xBB\xBF[Setting]\r\nX0=3000\r\nY0=3000\r\nXB=4500\r\nYB=4500\r\n";
    c.kept = "[Other]\r\nNote=日本語 ＭＳ 明朝 😀\r\n";
    c.ini->append(c.kept);
  } else {
    const ByteOrder order =
        encoding == Encoding::kUtf16Le ? ByteOrder::kLittleEndian : ByteOrder::kBigEndian;
    c.ini = Utf16Bytes(settings + other, order);
    c.kept = Utf16Bytes(other, order).substr(2);  // without its byte order mark
  }
  c.places = DefaultPlaces();
  c.places.characters[0] = Point{TwipsToPixels(3000), TwipsToPixels(3000)};
  c.places.background = Point{TwipsToPixels(4500), TwipsToPixels(4500)};
  return c;
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Outcome {
  Placement placement;
  std::string saved;  // the file after the exit
};

class ParityTest : public InteractiveClockTest, public ::testing::WithParamInterface<ParityCase> {
 protected:
  Program program() const override { return program_; }

  // Runs one program on the case's file: where its windows stand once they settled, and the
  // file it leaves when it ends through its menu.
  void RunOn(Program program, Outcome& outcome) {
    SCOPED_TRACE(TraitsOf(program).name);
    program_ = program;
    RunOptions options;
    options.settings_file = GetParam().ini;
    ASSERT_NO_FATAL_FAILURE(Start(options, GetParam().places));
    const ClockWindows windows = Read();
    for (int part = 0; part <= kCharacterCount; ++part) {
      const TopLevel* w = part == kCharacterCount ? windows.Background() : windows.Character(part);
      if (w != nullptr && w->viewable) outcome.placement[part] = w->geometry;
    }
    ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(kSecondOnes)));
    outcome.saved = Bytes(run().SettingsFile());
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

TEST_P(ParityTest, BothProgramsPlaceEveryWindowAndSaveTheFileAlike) {
  // The fixture checked that the Windows program exists.
  ASSERT_TRUE(std::filesystem::is_regular_file(TraitsOf(Program::kLinux).file))
      << TraitsOf(Program::kLinux).file
      << " does not exist: " << TraitsOf(Program::kLinux).build_command;
  Outcome windows;
  ASSERT_NO_FATAL_FAILURE(RunOn(Program::kWindows, windows));
  Outcome linux_program;
  ASSERT_NO_FATAL_FAILURE(RunOn(Program::kLinux, linux_program));
  for (int part = 0; part <= kCharacterCount; ++part) {
    SCOPED_TRACE(part == kCharacterCount ? std::string("the background")
                                         : "character " + std::to_string(part));
    ASSERT_TRUE(windows.placement[part] && linux_program.placement[part])
        << "Windows: " << Text(windows.placement[part])
        << ", Linux: " << Text(linux_program.placement[part]);
    EXPECT_EQ(*windows.placement[part], *linux_program.placement[part])
        << "Windows: " << Text(windows.placement[part])
        << ", Linux: " << Text(linux_program.placement[part]);
  }
  // A file each program makes anew takes its system's line endings; one that is there keeps its
  // own, and its encoding.
  if (!GetParam().ini) return;
  EXPECT_EQ(windows.saved, linux_program.saved);
  EXPECT_EQ(linux_program.saved.substr(0, 2), GetParam().ini->substr(0, 2))
      << "the save changed the file's encoding";
  EXPECT_NE(linux_program.saved.find(GetParam().kept), std::string::npos)
      << "the save changed another section's text";
}

INSTANTIATE_TEST_SUITE_P(Files, ParityTest,
                         ::testing::Values(NoFile(), RoundingEdges(),
                                           Encoded("Utf16LittleEndian", Encoding::kUtf16Le),
                                           Encoded("Utf16BigEndian", Encoding::kUtf16Be),
                                           Encoded("Utf8WithByteOrderMark", Encoding::kUtf8)),
                         [](const ::testing::TestParamInfo<ParityCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace e2e
