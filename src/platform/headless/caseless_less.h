// SPDX-License-Identifier: MIT
// Section and key names of the in-memory profile files compare without regard to ASCII letter
// case, as the profile functions of both real backends do.
#pragma once

#include <algorithm>
#include <string>

namespace quorvel::headless {

struct CaselessLess {
  static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
  bool operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
  }
};

inline bool SameCaseless(const std::string& a, const std::string& b) {
  return !CaselessLess()(a, b) && !CaselessLess()(b, a);
}

}  // namespace quorvel::headless
