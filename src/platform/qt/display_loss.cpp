#include "platform/qt/display_loss.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QThread>

#include "platform/qt/x_connection.h"

namespace quorvel::qt {
namespace {

DisplayLoss* listening = nullptr;

bool OnTheUserInterfaceThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application && QThread::currentThread() == application->thread();
}

}  // namespace

DisplayLoss::DisplayLoss(std::function<void()> onLoss) : onLoss_(std::move(onLoss)) {
  listening = this;
  before_ = qInstallMessageHandler(&DisplayLoss::Logged);
}

DisplayLoss::~DisplayLoss() {
  qInstallMessageHandler(before_);
  listening = nullptr;
}

// A broken xcb connection stays broken, so any message while it is means Qt is about to end
// the program: the wording of Qt's own warning does not matter. Where nothing ended the program,
// Qt's message goes out as before.
void DisplayLoss::Logged(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  DisplayLoss& self = *listening;
  if (!self.heard_ && OnTheUserInterfaceThread()) {
    xcb_connection_t* connection = XConnection();
    if (connection && xcb_connection_has_error(connection)) {
      self.heard_ = true;
      self.onLoss_();
    }
  }
  self.before_(type, context, message);
}

}  // namespace quorvel::qt
