// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>

#include <memory>

namespace e2e {

// Whatever Xlib hands out for XFree.
struct XFreeDeleter {
  void operator()(void* data) const noexcept {
    if (data != nullptr) XFree(data);
  }
};
template <typename T>
using XFreePtr = std::unique_ptr<T, XFreeDeleter>;

}  // namespace e2e
