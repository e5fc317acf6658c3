#include "clock/default_layout.h"

namespace quorvel {

// Not a line: the offsets wander so the digits stand as a loose group over the square.
const std::array<LayoutRow, kCharacterCount + 1> kDefaultLayout = {{
    {165, -75, 28, 255},           // hour tens, red
    {420, 45, 20, 0},              // hour ones, black
    {630, 45, 20, 16777215},       // first colon, white
    {750, 135, 16, 16777215},      // minute tens
    {675, 405, 20, 16777215},      // minute ones
    {660, 675, 20, 16777215},      // second colon
    {765, 720, 20, 0},             // second tens, black
    {990, 585, 28, 255},           // second ones, red
    {240, 105, 0, 8421504},        // background square, grey
}};

}  // namespace quorvel
