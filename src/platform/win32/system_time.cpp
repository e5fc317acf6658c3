// SPDX-License-Identifier: MIT
#include "platform/win32/system_time.h"

namespace quorvel::win32 {
namespace {

constexpr std::int64_t kUnitsPerMs = 10000;
constexpr std::int64_t kUnixEpoch = 116444736000000000;  // 1970-01-01 in FILETIME units

using PreciseTimeFunction = VOID(WINAPI*)(LPFILETIME);

// NOTE: GetSystemTimeAsFileTime moves in steps of the system tick (about 15.6 ms); the precise
// function (Windows 8 and later) reads the clock itself. Looked up so Windows 7 still runs.
PreciseTimeFunction PreciseTime() {
  static const PreciseTimeFunction function = [] {
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    FARPROC found = kernel ? GetProcAddress(kernel, "GetSystemTimePreciseAsFileTime") : nullptr;
    return found ? reinterpret_cast<PreciseTimeFunction>(reinterpret_cast<void*>(found))
                 : &GetSystemTimeAsFileTime;
  }();
  return function;
}

}  // namespace

std::int64_t SystemTimeNow() {
  FILETIME now;
  PreciseTime()(&now);
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(now.dwHighDateTime) << 32) |
                                   now.dwLowDateTime);
}

WallClockMs ToWallClockMs(std::int64_t systemTime) {
  return (systemTime - kUnixEpoch) / kUnitsPerMs;
}

std::int64_t FromWallClockMs(WallClockMs instant) { return instant * kUnitsPerMs + kUnixEpoch; }

SYSTEMTIME LocalTimeAt(std::int64_t systemTime) {
  FILETIME file;
  file.dwLowDateTime = static_cast<DWORD>(systemTime);
  file.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(systemTime) >> 32);
  SYSTEMTIME utc{}, local{};
  if (!FileTimeToSystemTime(&file, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
    GetLocalTime(&local);
  return local;
}

}  // namespace quorvel::win32
