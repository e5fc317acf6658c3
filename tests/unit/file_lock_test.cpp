// SPDX-License-Identifier: MIT
// The Linux program's hold on its settings file: a kernel lock beside the file its path leads
// to, which nothing left in a lock file stops and which goes with its holder.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/posix/file_lock.h"
#include "platform/posix/paths.h"

// Runs FileLock against real files in a temporary folder, taking the lock through one or more
// paths and comparing the outcomes. Two FileLock objects in one process already shut each other
// out, so a second process is used only where its death, its inherited descriptors or a race is
// the point. Forked children leave through _exit, which keeps them from running the fixture's
// clean-up or going on with the tests, and the parent waits for its children before it judges what
// they left.
extern char** environ;

namespace quorvel::posix {
namespace {

namespace fs = std::filesystem;
using Outcome = FileLock::Outcome;

// A fresh folder for one test, removed with everything in it afterwards.
class LockFolder : public ::testing::Test {
 protected:
  LockFolder() {
    std::string pattern = (fs::temp_directory_path() / "quorvel-lock-XXXXXX").string();
    // mkdtemp puts the name it chose into the string itself, so the string must be writable and is
    // read only after the call. On failure it returns null and the folder stays empty.
    folder_ = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
  }
  ~LockFolder() override {
    std::error_code ignored;
    // The overload with an error code does not throw for a failed removal, which matters in a
    // destructor. Links are removed themselves, not followed.
    fs::remove_all(folder_, ignored);
  }
  fs::path Settings() const { return folder_ / "Quorvel.ini"; }
  fs::path Lock() const { return folder_ / "Quorvel.ini.lock"; }

  fs::path folder_;
};

std::string HostName() {
  // Zeroed, and offered to gethostname one byte short, so the name ends in a NUL even if it was
  // cut; a failed call leaves it empty.
  char name[256] = {};
  ::gethostname(name, sizeof name - 1);
  return name;
}

// Something that may stand at the lock's path before a take; leave receives that path.
struct LeftLock {
  const char* name;
  std::function<void(const fs::path& lock)> leave;
};

void Write(const fs::path& file, const std::string& text) {
  // The stream is a temporary, so the file is written and closed when the statement ends, before a
  // take can look at it.
  std::ofstream(file, std::ios::binary) << text;
}

TEST_F(LockFolder, NothingALockFileHoldsOrIsStopsATakeAndTheTakeHoldsAgain) {
  // This process is surely alive, so the case that writes its PID shows that a live PID in the
  // file does not stop a take.
  const std::string pid = std::to_string(::getpid());
  const LeftLock cases[] = {
      {"no lock file", [](const fs::path&) {}},
      {"empty", [](const fs::path& lock) { Write(lock, ""); }},
      {"garbage", [](const fs::path& lock) { Write(lock, "xyz"); }},
      {"another host's", [](const fs::path& lock) { Write(lock, "4242\nquorvel\nelsewhere\n"); }},
      {"a live program's PID",
       [&](const fs::path& lock) { Write(lock, pid + "\nquorvel\n" + HostName() + "\n"); }},
      {"a dangling link", [](const fs::path& lock) { fs::create_symlink("gone.lock", lock); }},
  };
  for (const LeftLock& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes a link and not what it points to, so the target that a take through the dangling
    // link can have made is removed separately.
    fs::remove(Lock());
    fs::remove(folder_ / "gone.lock");
    c.leave(Lock());
    FileLock first;
    EXPECT_EQ(first.Take(Settings()), Outcome::kHeld);
    FileLock second;
    EXPECT_EQ(second.Take(Settings()), Outcome::kHeldElsewhere);
    first.Release();
    // The same object that was just refused takes the lock now: a refusal leaves it usable.
    EXPECT_EQ(second.Take(Settings()), Outcome::kHeld);
  }
}

TEST_F(LockFolder, LinksToOneFileShareOneLockBesideIt) {
  fs::create_directories(folder_ / "shared");
  Write(folder_ / "shared" / "clock.ini", "[Setting]\n");
  const fs::path one = folder_ / "one", other = folder_ / "other";
  fs::create_directories(one);
  fs::create_directories(other);
  // A relative target counts from the folder of the link, so this leads to shared/clock.ini just
  // as the absolute link in the other folder does.
  fs::create_symlink("../shared/clock.ini", one / "Quorvel.ini");
  fs::create_symlink(folder_ / "shared" / "clock.ini", other / "Quorvel.ini");

  FileLock first;
  ASSERT_EQ(first.Take(one / "Quorvel.ini"), Outcome::kHeld);
  EXPECT_TRUE(fs::is_regular_file(folder_ / "shared" / "clock.ini.lock"));
  FileLock second;
  EXPECT_EQ(second.Take(other / "Quorvel.ini"), Outcome::kHeldElsewhere);
  EXPECT_EQ(second.Take(folder_ / "shared" / "clock.ini"), Outcome::kHeldElsewhere);
  // A file of its own, by the same name in another folder, is another clock's.
  fs::remove(other / "Quorvel.ini");
  // The first lock is still held, and no settings file stands at this path any more; the take
  // needs neither to be otherwise.
  EXPECT_EQ(second.Take(other / "Quorvel.ini"), Outcome::kHeld);
}

TEST_F(LockFolder, ALinkToAFileNotMadeYetLeadsToTheLockBesideThatFile) {
  fs::create_directories(folder_ / "one");
  fs::create_symlink("../later.ini", folder_ / "one" / "Quorvel.ini");
  fs::create_symlink("one/Quorvel.ini", Settings());  // a link to the link
  // Two links are followed: the settings path leads to one/Quorvel.ini, and "../later.ini", read
  // from the folder one, leads to later.ini beside it. That file need not exist.
  EXPECT_EQ(ResolvedPath(Settings()), (folder_ / "later.ini").string());
  EXPECT_EQ(ResolvedPath(folder_ / "one" / ".." / "new.ini"), (folder_ / "new.ini").string());
  // Where even the folder is missing, the path comes back as it was given.
  EXPECT_EQ(ResolvedPath("/no/such/folder/Quorvel.ini"), "/no/such/folder/Quorvel.ini");

  FileLock first;
  ASSERT_EQ(first.Take(Settings()), Outcome::kHeld);
  EXPECT_TRUE(fs::exists(folder_ / "later.ini.lock"));
  FileLock second;
  EXPECT_EQ(second.Take(folder_ / "one" / "Quorvel.ini"), Outcome::kHeldElsewhere);
}

TEST_F(LockFolder, WhereNoLockCanBeMadeTheTakeSaysSoAndHoldsNothing) {
  FileLock lock;
  EXPECT_EQ(lock.Take(folder_ / "missing" / "Quorvel.ini"), Outcome::kUnavailable);
  // A directory cannot serve as the lock file, and the outcome must differ from kHeldElsewhere,
  // since nobody holds anything.
  fs::create_directory(Lock());
  EXPECT_EQ(lock.Take(Settings()), Outcome::kUnavailable);
  EXPECT_TRUE(fs::is_directory(Lock())) << "what stood there stays";
}

TEST_F(LockFolder, AReleaseRemovesTheLockFileButNeverALinkInItsPlace) {
  FileLock lock;
  ASSERT_EQ(lock.Take(Settings()), Outcome::kHeld);
  lock.Release();
  // symlink_status looks at the entry itself. A plain exists() follows links and would also answer
  // false for a dangling one.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Lock())));

  fs::create_symlink("elsewhere.lock", Lock());
  ASSERT_EQ(lock.Take(Settings()), Outcome::kHeld);
  lock.Release();
  EXPECT_TRUE(fs::is_symlink(Lock()));
}

// Waits for one byte from the pipe.
bool Await(int fd) {
  char byte = 0;
  // Once no write end is open, read returns 0, so a child that dies before it writes ends the wait
  // with false. For that the caller must have closed its own write end.
  return ::read(fd, &byte, 1) == 1;
}

TEST_F(LockFolder, TheKernelLetsGoWhenTheHolderIsKilled) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    FileLock lock;
    // Await accepts either letter; whether the child really holds the lock shows in the parent's
    // own take.
    const char held = lock.Take(Settings()) == Outcome::kHeld ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  ASSERT_TRUE(Await(ready[0]));
  ::close(ready[0]);
  FileLock lock;
  EXPECT_EQ(lock.Take(Settings()), Outcome::kHeldElsewhere);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // SIGKILL lets no destructor run, so the file stays behind, and the next take succeeds although
  // it is there.
  EXPECT_TRUE(fs::exists(Lock())) << "a killed holder leaves its lock file";
  EXPECT_EQ(lock.Take(Settings()), Outcome::kHeld);
}

TEST_F(LockFolder, ProgramsTheHolderStartsDoNotInheritTheLock) {
  FileLock lock;
  ASSERT_EQ(lock.Take(Settings()), Outcome::kHeld);
  pid_t child = 0;
  char sleep[] = "sleep", seconds[] = "30";
  char* argv[] = {sleep, seconds, nullptr};
  // posix_spawn returns once the new program runs.
  ASSERT_EQ(::posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
  std::vector<std::string> open;
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(child) + "/fd")) {
    // A descriptor can be closed between the listing and this read; the error then gives an empty
    // string instead of an exception.
    std::error_code unreadable;
    open.push_back(fs::read_symlink(fd.path(), unreadable).string());
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // Without this, an empty list would let the loop below pass with nothing compared.
  EXPECT_FALSE(open.empty()) << "the child's descriptors were not read";
  for (const std::string& file : open) EXPECT_NE(file, Lock().string());
}

TEST_F(LockFolder, TakesAndReleasesRacingNeverMakeTwoHolders) {
  struct Tally {
    std::atomic<int> holders;
    std::atomic<int> most;
    std::atomic<int> holds;
  };
  // Shared and mapped before the forks, so all takers count in the same memory; ordinary variables
  // would be copied into each child.
  void* shared =
      ::mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  Tally* tally = new (shared) Tally{{0}, {0}, {0}};
  // Each taker holds the lock this often, trying again whenever another holds it.
  constexpr int kTakers = 4, kHolds = 100, kMostTries = 100000;
  std::vector<pid_t> takers;
  for (int i = 0; i < kTakers; ++i) {
    const pid_t taker = ::fork();
    ASSERT_GE(taker, 0);
    if (taker == 0) {
      // The limit on tries ends a taker that cannot get the lock, and the total of holds then
      // falls short instead of the test hanging.
      for (int held = 0, tries = 0; held < kHolds && tries < kMostTries; ++tries) {
        FileLock lock;
        if (lock.Take(Settings()) != Outcome::kHeld) continue;
        const int now = ++tally->holders;
        int most = tally->most;
        // Raises the maximum to now unless another taker has recorded as much already. A failed
        // exchange loads the current value into most, so the condition is tested afresh.
        while (now > most && !tally->most.compare_exchange_weak(most, now)) {
        }
        ++tally->holds;
        ++held;
        ::usleep(50);  // held a while, so that a second holder would overlap
        // Counted down while the lock is still held; it goes with the FileLock at the end of this
        // round. The other way round, the next holder could be counted beside this one and make a
        // false 2.
        --tally->holders;
      }
      ::_exit(0);
    }
    takers.push_back(taker);
  }
  for (const pid_t taker : takers) ::waitpid(taker, nullptr, 0);
  EXPECT_EQ(tally->most.load(), 1);
  // Four takers with 100 holds each make 400, which shows that the maximum of 1 does not come from
  // takers that gave up.
  EXPECT_EQ(tally->holds.load(), kTakers * kHolds);
  ::munmap(shared, sizeof(Tally));
}

}  // namespace
}  // namespace quorvel::posix
