#include "clock_layout.h"

namespace e2e {

int TwipsToPixels(int twips) {
  const int half = kTwipsPerPixel / 2;
  return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

Places DefaultPlaces() {
  // The clock hangs from the top right corner: its base is 1300 twips left of the screen's right
  // edge.
  constexpr int kBaseX = kScreenWidth * kTwipsPerPixel - 1300;
  constexpr std::array<int, kCharacterCount> kXOffset = {165, 420, 630, 750, 675, 660, 765, 990};
  constexpr std::array<int, kCharacterCount> kY = {-75, 45, 45, 135, 405, 675, 720, 585};
  Places places;
  for (int i = 0; i < kCharacterCount; ++i) {
    places.characters[i] = Point{TwipsToPixels(kBaseX + kXOffset[i]), TwipsToPixels(kY[i])};
  }
  places.background = Point{TwipsToPixels(kBaseX + 240), TwipsToPixels(105)};
  return places;
}

}  // namespace e2e
