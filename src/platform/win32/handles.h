// SPDX-License-Identifier: MIT
// Owning wrappers for the GDI and USER handles the backend creates.
#pragma once

#include <windows.h>

#include <utility>

#include "core/colour.h"

namespace quorvel::win32 {

template <typename Handle, BOOL(WINAPI* Release)(Handle)>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  ~UniqueHandle() { reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle get() const { return handle_; }
  Handle release() { return std::exchange(handle_, nullptr); }
  void reset(Handle handle = nullptr) {
    if (handle_) Release(handle_);
    handle_ = handle;
  }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  Handle handle_ = nullptr;
};

inline BOOL WINAPI DeleteGdiObject(HGDIOBJ object) { return DeleteObject(object); }

template <typename Handle>
class UniqueGdi : public UniqueHandle<HGDIOBJ, DeleteGdiObject> {
 public:
  UniqueGdi() = default;
  explicit UniqueGdi(Handle handle) : UniqueHandle(handle) {}
  Handle get() const { return static_cast<Handle>(UniqueHandle::get()); }
  Handle release() { return static_cast<Handle>(UniqueHandle::release()); }
};

using UniqueBrush = UniqueGdi<HBRUSH>;
using UniqueFont = UniqueGdi<HFONT>;
using UniqueBitmap = UniqueGdi<HBITMAP>;
using UniqueRegion = UniqueGdi<HRGN>;
using UniqueMemoryDC = UniqueHandle<HDC, DeleteDC>;
using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;
using UniqueIcon = UniqueHandle<HICON, DestroyIcon>;

// A device context borrowed from a window (or the screen) for the scope.
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDC() { ReleaseDC(window_, dc_); }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Selects an object into a DC for the scope and puts the previous one back.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~SelectedObject() { SelectObject(dc_, previous_); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// GDI reads the byte above the colour as a palette index or worse (under Wine 0x01000005 paints
// palette entry 5, 0xFF123456 black): only the colour bytes go to it.
inline COLORREF ToColorRef(Colour colour) { return static_cast<COLORREF>(DrawnColour(colour)); }
inline Colour FromColorRef(COLORREF colour) { return DrawnColour(static_cast<Colour>(colour)); }

}  // namespace quorvel::win32
