// SPDX-License-Identifier: MIT
#include "platform/qt/display_loss.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>
#include <atomic>
#include <cstring>

#include "platform/qt/x_connection.h"

namespace quorvel::qt {
namespace {

DisplayLoss* listening = nullptr;
QLoggingCategory::CategoryFilter rulesBefore = nullptr;
// Whether the user's logging rules let Qt's plain warnings through.
std::atomic<bool> plainWarningsWanted{true};

bool IsPlainWarning(QtMsgType type, const char* category) {
  return type == QtWarningMsg && category && std::strcmp(category, "default") == 0;
}

// Rules such as QT_LOGGING_RULES="*=false" would silence the warning Qt gives before it ends the
// program, and the handler would never hear it: plain warnings always reach the handler, which
// drops those the rules silenced.
void KeepPlainWarnings(QLoggingCategory* category) {
  rulesBefore(category);
  if (std::strcmp(category->categoryName(), "default") != 0) return;
  plainWarningsWanted = category->isWarningEnabled();
  category->setEnabled(QtWarningMsg, true);
}

bool OnTheUserInterfaceThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application && QThread::currentThread() == application->thread();
}

}  // namespace

DisplayLoss::DisplayLoss(std::function<void()> onLoss) : onLoss_(std::move(onLoss)) {
  listening = this;
  before_ = qInstallMessageHandler(&DisplayLoss::Logged);
  // Qt applies a filter as it is installed: the one in place is taken out first, for this one
  // to hand each category to.
  rulesBefore = QLoggingCategory::installFilter(nullptr);
  QLoggingCategory::installFilter(&KeepPlainWarnings);
}

DisplayLoss::~DisplayLoss() {
  QLoggingCategory::installFilter(rulesBefore);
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
  if (IsPlainWarning(type, context.category) && !plainWarningsWanted) return;
  self.before_(type, context, message);
}

}  // namespace quorvel::qt
