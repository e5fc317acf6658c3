// SPDX-License-Identifier: MIT
// Hears that the connection to the X server broke. Qt's xcb platform ends the program with
// exit(1) then, in its event dispatch or in Xlib's I/O error handler, and says so in a warning
// first: that warning, on the user-interface thread, is the last moment the program has.
#pragma once

#include <QtGlobal>
#include <functional>

namespace quorvel::qt {

class DisplayLoss {
 public:
  // Runs onLoss once, at the first message Qt logs on the user-interface thread while its X
  // connection is broken, whatever the logging rules; where onLoss ends the program, that
  // message is never shown. Every message goes on where it went before.
  explicit DisplayLoss(std::function<void()> onLoss);
  ~DisplayLoss();
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;

 private:
  static void Logged(QtMsgType type, const QMessageLogContext& context, const QString& message);

  std::function<void()> onLoss_;
  QtMessageHandler before_ = nullptr;
  bool heard_ = false;
};

}  // namespace quorvel::qt
