// SPDX-License-Identifier: MIT
#include "clipboard_text.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace e2e {
namespace {

// Answers one request: the list of forms offered, or the text in one of them.
void Answer(Display* display, const XSelectionRequestEvent& request, const std::string& text) {
  const Atom targets = XInternAtom(display, "TARGETS", False);
  // The order matters: below, forms[2] is TEXT and forms[0] is UTF8_STRING, the type that TEXT is
  // answered with.
  const std::vector<Atom> forms = {XInternAtom(display, "UTF8_STRING", False),
                                   XInternAtom(display, "text/plain;charset=utf-8", False),
                                   XInternAtom(display, "TEXT", False), XA_STRING};
  // Clients of the old rules name no property: the target is the property then.
  const Atom property = request.property != None ? request.property : request.target;
  XSelectionEvent reply{};
  reply.type = SelectionNotify;
  reply.display = display;
  reply.requestor = request.requestor;
  reply.selection = request.selection;
  reply.target = request.target;
  reply.time = request.time;
  // None tells the requestor that it was refused; it stays so for a target that is not offered.
  reply.property = None;
  if (request.target == targets) {
    std::vector<Atom> offered = forms;
    offered.push_back(targets);
    // Format 32 means an array of longs to Xlib, even where a long has 64 bits, and Atom is such a
    // type.
    XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(offered.data()),
                    static_cast<int>(offered.size()));
    reply.property = property;
  } else {
    for (const Atom form : forms) {
      if (request.target != form) continue;
      // TEXT is asked for and answered in the form the text is in.
      XChangeProperty(display, request.requestor, property, form == forms[2] ? forms[0] : form, 8,
                      PropModeReplace, reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
      reply.property = property;
    }
  }
  // Sent after the property is written, since the requestor reads it on this event. The flush is
  // needed because the thread may go on to wait in poll, with the reply still in Xlib's buffer.
  XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
  XFlush(display);
}

}  // namespace

ClipboardText::ClipboardText(const std::string& display_name, std::string text)
    : display_(OpenDisplay(display_name)), text_(std::move(text)) {
  if (!display_) throw std::runtime_error("cannot open display " + display_name);
  Display* display = display_.get();
  window_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  XSetSelectionOwner(display, clipboard, window_, CurrentTime);
  // XSetSelectionOwner reports no failure itself, so the server is asked who owns the clipboard
  // now.
  if (XGetSelectionOwner(display, clipboard) != window_)
    throw std::runtime_error("the X server did not give the clipboard to the test");
  if (pipe(stop_) != 0) throw std::runtime_error("no pipe for the clipboard's thread");
  // Started last: from here until the join in the destructor, only this thread uses the display
  // connection.
  server_ = std::thread([this] { Serve(); });
}

ClipboardText::~ClipboardText() {
  const char stop = 0;
  // The byte wakes Serve from its endless poll; a write interrupted by a signal is tried again.
  while (write(stop_[1], &stop, 1) < 0 && errno == EINTR) {
  }
  // The thread must have ended before the window goes, as both use the same connection.
  server_.join();
  XDestroyWindow(display_.get(), window_);
  XSync(display_.get(), False);
  close(stop_[0]);
  close(stop_[1]);
}

void ClipboardText::Serve() {
  Display* display = display_.get();
  pollfd waits[] = {{ConnectionNumber(display), POLLIN, 0}, {stop_[0], POLLIN, 0}};
  while (true) {
    // Emptied before each poll: Xlib may already have read events into its own queue, and the
    // socket would not show those as waiting.
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == SelectionRequest) Answer(display, event.xselectionrequest, text_);
    }
    // Either the destructor's byte or a failed poll ends the thread.
    if (poll(waits, 2, -1) < 0 || (waits[1].revents & POLLIN)) return;
  }
}

}  // namespace e2e
