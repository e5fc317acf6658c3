// SPDX-License-Identifier: MIT
#include "child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "temp_dir.h"

// Starts programs in process groups of their own, waits for them up to a time limit and ends them
// together with what they started. The constructor forks and executes; WaitFor polls the child and
// keeps its decoded status in status_, so a reaped child is not waited for again. Stop signals the
// whole group and sets pid_ to -1, the mark of an object that has no child. RunCommand joins these
// steps and reads the output file once the child is stopped.
extern char** environ;

namespace e2e {
namespace {

// Follows the shell's convention: exit code 3 stays 3, and death by SIGKILL, signal 9, gives 137.
int DecodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Entries are keyed by name and the extra ones come last, so they replace inherited ones: PATH=/a
// followed by PATH=/b leaves only PATH=/b. Entries without an equals sign are dropped.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
  std::map<std::string, std::string> merged;
  auto add = [&merged](const std::string& entry) {
    const auto eq = entry.find('=');
    if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry;
  };
  for (char** e = environ; *e != nullptr; ++e) add(*e);
  for (const auto& entry : extra) add(entry);
  std::vector<std::string> result;
  for (const auto& [name, entry] : merged) result.push_back(entry);
  return result;
}

// The pointers lead into the given strings, which must stay alive and unchanged until exec. The
// null at the end is what exec requires.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (auto& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

std::string DescribeCommand(const std::vector<std::string>& argv) {
  std::ostringstream out;
  for (size_t i = 0; i < argv.size(); ++i) out << (i ? " " : "") << argv[i];
  return out.str();
}

ChildProcess::ChildProcess(const SpawnOptions& options) {
  if (options.argv.empty()) throw std::invalid_argument("ChildProcess: empty argv");
  // Everything the child needs is built before fork: after it only async-signal-safe calls.
  std::vector<std::string> args = options.argv;
  std::vector<std::string> env = MergedEnvironment(options.extra_env);
  std::vector<char*> c_args = CStrings(args);
  std::vector<char*> c_env = CStrings(env);
  const std::string cwd = options.working_dir.string();
  const std::string out = options.output_file.empty() ? "/dev/null" : options.output_file.string();

  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
  if (pid_ == 0) {
    setpgid(0, 0);
    // Should the test program be killed outright, its X server must not outlive it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no signal would ever come; a changed parent
    // reveals that.
    if (getppid() != parent) _exit(125);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    const int in = open("/dev/null", O_RDONLY);
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (in < 0 || fd < 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    // Clears the close-on-exec flag, so that this descriptor survives execvpe.
    if (options.inherit_fd >= 0) fcntl(options.inherit_fd, F_SETFD, 0);
    if (options.user) {
      // The user changes last, because without root's rights the groups could no longer be set.
      if (setgroups(0, nullptr) != 0 || setgid(options.user->gid) != 0 ||
          setuid(options.user->uid) != 0)
        _exit(126);
      // Changing the user clears the parent-death signal.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
    }
    execvpe(c_args[0], c_args.data(), c_env.data());
    // Reached only if execvpe failed; WaitFor then reports 127.
    _exit(127);
  }
  // Also from the parent, so that the group exists before anyone signals it.
  setpgid(pid_, pid_);
}

ChildProcess::~ChildProcess() { Stop(); }

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), status_(other.status_) {
  // Otherwise the destructor of the moved-from object would kill the group that now belongs to
  // this one.
  other.pid_ = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    Stop();
    pid_ = other.pid_;
    status_ = other.status_;
    other.pid_ = -1;
  }
  return *this;
}

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds timeout) {
  if (status_ || pid_ < 0) return status_;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      status_ = DecodeStatus(status);
      return status_;
    }
    // An error other than an interruption would not go away by polling, so it is stored as status
    // -1.
    if (r < 0 && errno != EINTR) {
      status_ = -1;
      return status_;
    }
    // Tested after waitpid, so a zero timeout still polls once, as Running needs.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool ChildProcess::Running() { return pid_ >= 0 && !WaitFor(std::chrono::milliseconds(0)); }

void ChildProcess::Stop() noexcept {
  if (pid_ < 0) return;
  // The group may outlive its leader (daemons it started), so signal it even after the leader
  // ended.
  kill(-pid_, SIGTERM);
  if (!WaitFor(std::chrono::milliseconds(3000))) {
    kill(-pid_, SIGKILL);
    WaitFor(std::chrono::milliseconds(3000));
  }
  // If the leader ended on SIGTERM, others in its group may still be running.
  kill(-pid_, SIGKILL);
  pid_ = -1;
}

RunResult RunCommand(SpawnOptions options, std::chrono::milliseconds timeout) {
  TempDir scratch("quorvel-e2e-run-");
  options.output_file = scratch.path() / "output.txt";
  RunResult result;
  {
    // The inner scope stops the whole group before the output is read. After a timeout exit_code
    // stays empty.
    ChildProcess child(options);
    result.exit_code = child.WaitFor(timeout);
  }
  std::ifstream in(options.output_file);
  std::ostringstream text;
  text << in.rdbuf();
  result.output = text.str();
  return result;
}

}  // namespace e2e
