// The background square behind the characters.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace quorvel {

class Program;

constexpr int kBackgroundPixels = 64;

class FrmBG : public WindowEvents {
 public:
  explicit FrmBG(Program& program);

  // Sizes, places, colours and raises the square; it is shown from here on.
  void Load();

  Window& window() { return *window_; }

 private:
  Program& program_;
  std::unique_ptr<Window> window_;
};

}  // namespace quorvel
