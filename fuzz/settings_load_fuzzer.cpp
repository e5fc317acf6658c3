// Any bytes as Quorvel.ini: the clock starts on them (every load rule), renders, takes a press
// and a tick, and exits; afterwards the file must hold every key it wrote, readable as written.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "clock/exit_program.h"
#include "clock/program.h"
#include "forms/frm_hms.h"
#include "forms/frm_main.h"
#include "in_memory_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  fuzz::InMemorySettings toolkit(std::string(reinterpret_cast<const char*>(data), size));
  {
    Program program(toolkit);
    program.Start();
    static_cast<fake::FakeWindow&>(program.CharWindows(3).window())
        .events()
        .MouseDown(kLeftButton, 0, 0, 0);
    program.frmMain().Timer();
    try {
      ExitProgram(program);
    } catch (const fake::ProgramEnded&) {
    }
  }
  if (toolkit.written().size() != 84) std::abort();
  for (const auto& [key, value] : toolkit.written()) {
    if (toolkit.ReadProfileText("Setting", key, "", 4096, "") != value) std::abort();
  }
  return 0;
}
