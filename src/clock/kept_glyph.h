// SPDX-License-Identifier: MIT
// A glyph as the clock keeps it once scanned: its shape, and the toolkit's region made of it
// once. A window owns the region it is given, so each window showing the glyph gets a copy.
#pragma once

#include <utility>

#include "platform/platform.h"

namespace quorvel {

// Owns a region no window was given, and frees it with the toolkit that made it.
class KeptRegion {
 public:
  KeptRegion() = default;
  KeptRegion(Toolkit& toolkit, RegionHandle region) : toolkit_(&toolkit), region_(region) {}
  ~KeptRegion() { reset(); }
  KeptRegion(KeptRegion&& other) noexcept
      : toolkit_(other.toolkit_), region_(std::exchange(other.region_, 0)) {}
  KeptRegion& operator=(KeptRegion&& other) noexcept {
    if (this != &other) {
      reset();
      toolkit_ = other.toolkit_;
      region_ = std::exchange(other.region_, 0);
    }
    return *this;
  }
  KeptRegion(const KeptRegion&) = delete;
  KeptRegion& operator=(const KeptRegion&) = delete;

  RegionHandle get() const { return region_; }

 private:
  void reset() {
    if (region_ != 0) toolkit_->DeleteRegion(std::exchange(region_, 0));
  }

  Toolkit* toolkit_ = nullptr;
  RegionHandle region_ = 0;
};

struct KeptGlyph {
  Shape shape;
  // None while the toolkit could not make it; the next showing tries again.
  KeptRegion region;
};

}  // namespace quorvel
