// SPDX-License-Identifier: MIT
#pragma once
// The outline the shape controls give their window: the lit segments of a seven-segment digit,
// as rectangles in a cell the size of a seconds digit (not the 64 x 64 square).
#include <vector>

namespace bench {

constexpr int kDigitCellWidth = 48, kDigitCellHeight = 64;

struct SegmentRect {
  int x, y, width, height;
};

inline std::vector<SegmentRect> DigitSegments(int digit) {
  static const unsigned char kLit[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                         0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  const int t = 8, l = 8, r = 40, top = 4, mid = 30, bottom = 56;
  const SegmentRect all[7] = {
      {l, top, r - l, t},                 // a
      {r - t, top, t, mid - top},         // b
      {r - t, mid, t, bottom - mid + t},  // c
      {l, bottom, r - l, t},              // d
      {l, mid, t, bottom - mid + t},      // e
      {l, top, t, mid - top},             // f
      {l, mid, r - l, t},                 // g
  };
  std::vector<SegmentRect> lit;
  for (int i = 0; i < 7; ++i) {
    if (kLit[digit] & (1 << i)) lit.push_back(all[i]);
  }
  return lit;
}

}  // namespace bench
