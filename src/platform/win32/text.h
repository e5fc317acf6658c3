// SPDX-License-Identifier: MIT
// The one pair of UTF-8 / UTF-16 conversions the Windows backend uses at its edge.
#pragma once

#include <string>
#include <string_view>

namespace quorvel::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace quorvel::win32
