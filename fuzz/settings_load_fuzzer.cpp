// SPDX-License-Identifier: MIT
// Any bytes as Quorvel.ini: the clock starts on them (every load rule), renders, takes a press
// and a tick, and exits; afterwards the file must hold every key it wrote, readable as written.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "clock/clock.h"
#include "clock/exit.h"
#include "clock/host_window.h"
#include "core/settings_schema.h"
#include "in_memory_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  fuzz::InMemorySettings toolkit(std::string(reinterpret_cast<const char*>(data), size));
  {
    Clock clock(toolkit);
    clock.Start();
    static_cast<headless::HeadlessWindow&>(clock.characterWindow(3))
        .events()
        .MouseDown(kLeftButton, 0, 0, 0);
    clock.host().TimerFired();
    try {
      ExitClock(clock);
    } catch (const headless::ProgramEnded&) {
    }
  }
  const std::vector<std::string> keys = AllSettingKeys();
  if (toolkit.written().size() != keys.size()) std::abort();
  for (const std::string& key : keys) {
    const auto written = toolkit.written().find(key);
    if (written == toolkit.written().end()) std::abort();
    if (toolkit.ReadProfileText(kSettingsSection, key, "", 4096, "") != written->second)
      std::abort();
  }
  return 0;
}
