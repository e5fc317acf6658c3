// SPDX-License-Identifier: MIT
#include "platform/qt/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace quorvel::qt {
namespace {

constexpr float kTwipsPerInch = 1440;
constexpr float kPointsPerInch = 72;
// Beyond this a font is only a burden to the rasteriser; the glyph window shows a part anyway.
constexpr double kLargestFontPixels = 100000;

}  // namespace

Metrics ScreenMetrics() {
  Metrics metrics;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    metrics.twipsPerPixelX =
        kTwipsPerInch / static_cast<float>(std::max(1.0, screen->logicalDotsPerInchX()));
    metrics.twipsPerPixelY =
        kTwipsPerInch / static_cast<float>(std::max(1.0, screen->logicalDotsPerInchY()));
  }
  return metrics;
}

int FontPixels(float points, const Metrics& metrics) {
  const double pixelsPerPoint = kTwipsPerInch / kPointsPerInch / metrics.twipsPerPixelY;
  const double pixels = std::round(static_cast<double>(points) * pixelsPerPoint);
  if (!std::isfinite(pixels)) return 1;
  return static_cast<int>(std::clamp(pixels, 1.0, kLargestFontPixels));
}

}  // namespace quorvel::qt
