// The font dialog for one character: preset with its font and colour, answering in the module's
// Sel* fields.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace quorvel {

class Program;

constexpr int kFontChosen = 0;
constexpr int kFontNotChosen = 1;

// Points and the dialog's font height convert by the constant 0.75, whatever the screen.
std::int32_t FontHeightFromSize(std::int32_t points);
std::int32_t SizeFromFontHeight(std::int32_t height);

// kFontChosen with SelFontName .. SelColor written, or kFontNotChosen (cancelled or failed) with
// none of them touched.
int ShowFontDialog(Program& program, Window& owner, const std::string& name, Colour colour,
                   std::int32_t size, bool bold, bool italic, bool strikethrough, bool underline);

}  // namespace quorvel
