// SPDX-License-Identifier: MIT
#include "platform/qt/x_connection.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace quorvel::qt {
namespace {

// The screen that DISPLAY names, as Qt's own connection takes it.
int ScreenNumber() {
  // Stays 0, the first screen, when the display name cannot be parsed; ":1.2" gives 2.
  int screen = 0;
  char* host = nullptr;
  int display = 0;
  // The parser hands over an allocated host string only when it succeeds.
  if (xcb_parse_display(nullptr, &host, &display, &screen)) std::free(host);
  return screen;
}

xcb_atom_t CompositorSelection(xcb_connection_t* connection) {
  const std::string name = "_NET_WM_CM_S" + std::to_string(ScreenNumber());
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()),
          nullptr),
      &std::free);
  return atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

xcb_connection_t* XConnection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow() {
  xcb_connection_t* connection = XConnection();
  if (!connection) return XCB_WINDOW_NONE;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // A screen number past the end of the list leaves rem at 0, and the result is then none.
  for (int i = ScreenNumber(); i > 0 && screens.rem > 0; --i) xcb_screen_next(&screens);
  return screens.rem > 0 ? screens.data->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

bool CompositorRuns() {
  constexpr auto kAskEvery = std::chrono::seconds(5);
  xcb_connection_t* connection = XConnection();
  if (!connection) return false;
  // Asked once: the atom, or the failure to get one, is kept for the life of the program.
  static const xcb_atom_t selection = CompositorSelection(connection);
  if (selection == XCB_ATOM_NONE) return false;
  static xcb_get_selection_owner_cookie_t asked = xcb_get_selection_owner(connection, selection);
  static auto askedAt = std::chrono::steady_clock::now();
  static std::optional<bool> runs;
  const auto now = std::chrono::steady_clock::now();
  // The first call has no answer yet, so it goes on to read the reply to the question just sent.
  // Later answers date from the question before: with calls at 0, 5 and 10 seconds, a compositor
  // started at second 2 is reported at second 10.
  if (runs && now - askedAt < kAskEvery) return *runs;
  const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
      xcb_get_selection_owner_reply(connection, asked, nullptr), &std::free);
  runs = owner && owner->owner != XCB_NONE;
  // A cookie yields its reply only once, so a new question replaces it at once.
  asked = xcb_get_selection_owner(connection, selection);
  askedAt = now;
  return *runs;
}

}  // namespace quorvel::qt
