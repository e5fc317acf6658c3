// SPDX-License-Identifier: MIT
// Put before the C library with LD_PRELOAD: the system refuses every timerfd, as it does when
// the process has no descriptors left or a sandbox forbids the call.
#include <cerrno>

extern "C" int timerfd_create(int, int) {
  errno = EMFILE;
  return -1;
}
