#include "clock/font_dialog.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "clock/conversions.h"
#include "clock/program.h"

namespace quorvel {
namespace {

constexpr double kPointsPerHeightUnit = 0.75;
constexpr std::int32_t kBoldWeight = 700;
constexpr std::int32_t kRegularWeight = 400;
// The dialog's face-name field holds 31 bytes and its terminator.
constexpr std::size_t kFaceNameBytes = 31;
constexpr int kSmallestOffered = 8;
constexpr int kLargestOffered = 72;

}  // namespace

std::int32_t FontHeightFromSize(std::int32_t points) {
  // An outsized stored size still reaches the dialog, as the largest height there is.
  double height = RoundHalfEven(points / kPointsPerHeightUnit);
  if (height > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(height);
}

std::int32_t SizeFromFontHeight(std::int32_t height) {
  return static_cast<std::int32_t>(
      RoundHalfEven(std::fabs(static_cast<double>(height)) * kPointsPerHeightUnit));
}

int ShowFontDialog(Program& program, Window& owner, const std::string& name, Colour colour,
                   std::int32_t size, bool bold, bool italic, bool strikethrough, bool underline) {
  Toolkit& toolkit = program.toolkit();
  FontDialogRequest request;
  request.faceName = toolkit.CutToDialogFaceName(name, kFaceNameBytes);
  request.height = FontHeightFromSize(size);
  request.weight = bold ? kBoldWeight : kRegularWeight;
  request.italic = italic;
  request.underline = underline;
  request.strikeOut = strikethrough;
  request.colour = colour;
  request.minSize = kSmallestOffered;
  request.maxSize = kLargestOffered;

  const std::optional<FontDialogAnswer> answer = toolkit.RunFontDialog(&owner, request);
  if (!answer) return kFontNotChosen;

  ModuleState& state = program.state();
  state.SelFontName = answer->faceName;
  state.SelFontBold = answer->weight != kRegularWeight;
  state.SelFontItalic = answer->italic;
  state.SelFontStrikethrough = answer->strikeOut;
  state.SelFontUnderline = answer->underline;
  state.SelFontSize = SizeFromFontHeight(answer->height);
  state.SelColor = answer->colour;
  return kFontChosen;
}

}  // namespace quorvel
