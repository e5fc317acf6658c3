#include "platform/headless/headless_timer.h"

#include "platform/headless/headless_toolkit.h"

namespace quorvel::headless {

HeadlessTimer::HeadlessTimer(HeadlessToolkit& toolkit, int intervalMs, bool enabled,
                             TimerEvents& events)
    : toolkit_(toolkit), interval_(intervalMs), enabled_(enabled), events_(events) {
  ++toolkit_.liveTimers;
}

HeadlessTimer::~HeadlessTimer() { --toolkit_.liveTimers; }

void HeadlessTimer::SetEnabled(bool enabled) {
  if (enabled) ++starts_;
  enabled_ = enabled;
}

bool HeadlessTimer::Fire() {
  if (!enabled_) return false;
  events_.Timer();
  return true;
}

}  // namespace quorvel::headless
