// SPDX-License-Identifier: MIT
#include "platform/qt/x_stack.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace quorvel::qt {
namespace {

using TreeReply = std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)>;

TreeReply QueryTree(xcb_connection_t* c, xcb_window_t window) {
  return TreeReply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
}

bool MadeByUs(xcb_connection_t* c, xcb_window_t window) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  // The server gives each client a base and a mask for the ids it makes, so the bits outside the
  // mask tell whose window it is. With base 0x400000 and mask 0x1FFFFF, 0x400007 is ours and
  // 0x600007 is not.
  return (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

bool HoldsOwnWindow(xcb_connection_t* c, xcb_window_t window, int depth) {
  if (MadeByUs(c, window)) return true;
  // The depth counts the levels still to search; the limit bounds the queries, since each window
  // looked into costs a round trip.
  if (depth == 0) return false;
  const std::vector<xcb_window_t> children = Children(c, window);
  return std::any_of(children.begin(), children.end(),
                     [&](xcb_window_t child) { return HoldsOwnWindow(c, child, depth - 1); });
}

}  // namespace

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t window) {
  const TreeReply reply = QueryTree(c, window);
  if (!reply) return {};
  const xcb_window_t* children = xcb_query_tree_children(reply.get());
  // Copied out here because the array lies inside the reply, which is freed on return.
  return {children, children + xcb_query_tree_children_length(reply.get())};
}

xcb_window_t TopOf(xcb_connection_t* c, xcb_window_t window) {
  for (;;) {
    const TreeReply reply = QueryTree(c, window);
    if (!reply) return XCB_WINDOW_NONE;
    // The root itself has no parent, so it comes back as it was given.
    if (reply->parent == reply->root || reply->parent == XCB_WINDOW_NONE) return window;
    window = reply->parent;
  }
}

std::vector<xcb_window_t> AsStacked(const std::vector<xcb_window_t>& stack,
                                    const std::vector<xcb_window_t>& windows) {
  std::vector<xcb_window_t> stacked;
  for (xcb_window_t window : stack) {
    // A window missing from the stack is dropped: stack 1, 2, 3 with windows 3, 1, 9 gives 1, 3.
    if (std::find(windows.begin(), windows.end(), window) != windows.end())
      stacked.push_back(window);
  }
  return stacked;
}

bool HoldsOwnWindow(xcb_connection_t* c, xcb_window_t window) {
  constexpr int kFrameDepth = 2;
  return HoldsOwnWindow(c, window, kFrameDepth);
}

void RestackBeneath(xcb_connection_t* c, const std::vector<xcb_window_t>& stack,
                    xcb_window_t sibling) {
  for (xcb_window_t window : stack) {
    if (sibling != XCB_WINDOW_NONE) {
      // The sibling stays the same throughout: each window lands directly beneath it and above the
      // one placed before. A then B beneath S gives A, S and then A, B, S, bottom first.
      const uint32_t values[] = {sibling, XCB_STACK_MODE_BELOW};
      xcb_configure_window(c, window, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                           values);
    } else {
      // Each window goes on top of the last, so the final one of the stack ends topmost.
      const uint32_t values[] = {XCB_STACK_MODE_ABOVE};
      xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, values);
    }
  }
  // The requests wait in xcb's buffer until they are flushed; no reply is read, so a failed one
  // goes unnoticed here.
  xcb_flush(c);
}

void RestackAbove(xcb_connection_t* c, const std::vector<xcb_window_t>& stack,
                  xcb_window_t sibling) {
  for (xcb_window_t window : stack) {
    const uint32_t values[] = {sibling, XCB_STACK_MODE_ABOVE};
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                         values);
    // The next window goes above this one. With the sibling left at S, A and B would end as S, B,
    // A instead of S, A, B.
    sibling = window;
  }
  xcb_flush(c);
}

}  // namespace quorvel::qt
