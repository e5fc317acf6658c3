// SPDX-License-Identifier: MIT
#include "nested_compositor.h"

#include <X11/Xlib.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

// Starts a chosen Wayland compositor in a temporary folder of its own and connects to the Xwayland
// server it runs. The constructor writes the settings, spawns the process, then polls for the name
// of the X display and for a connection to it. That name comes from the compositor's log (Weston,
// Mutter) or from a file that a command started by the compositor writes (kwin, sway). Screenshots
// and pointer input then go through the host display, except for sway, which uses grim and its own
// Xwayland.
constexpr auto kStartTimeout = std::chrono::seconds(30);

// Takes the first folder in PATH order that holds an executable of this name. Finding none throws
// rather than returning an empty path.
std::filesystem::path FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  throw std::runtime_error(program + " is not on PATH");
}

// A file that does not exist yet reads as an empty string, which the constructor's polling takes
// as "no name so far".
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Weston names the display it listens on before Xwayland has started: Weston starts it for the
// first client.
std::string WestonDisplay(const std::string& log) {
  const std::string marker = "xserver listening on display ";
  const size_t at = log.find(marker);
  if (at == std::string::npos) return {};
  // The log is read while it is being written, so the name counts only once its line is complete:
  // "display :1" without a newline gives nothing, with one it gives ":1".
  const size_t end = log.find('\n', at);
  if (end == std::string::npos) return {};
  return log.substr(at + marker.size(), end - at - marker.size());
}

// Mutter names its Xwayland display as it starts it: "Using public X11 display :2, (using :3
// for managed services)".
std::string MutterDisplay(const std::string& log) {
  const std::string marker = "Using public X11 display ";
  const size_t at = log.find(marker);
  if (at == std::string::npos) return {};
  // The comma ends the name, so the line quoted above yields ":2"; a line cut off before the comma
  // yields nothing and is read again later.
  const size_t end = log.find(',', at);
  if (end == std::string::npos) return {};
  return log.substr(at + marker.size(), end - at - marker.size());
}

// Mutter's Xwayland lets in only clients that show the cookie in its authority file. Once the
// harness is in with it, local clients of our own user are let in without one, the clock too.
DisplayPtr OpenWithAuthority(const std::string& name, const std::filesystem::path& folder) {
  std::filesystem::path authority;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(".mutter-Xwaylandauth.", 0) == 0)
      authority = entry.path();
  }
  // No cookie file yet is not an error: null makes the constructor try again until its deadline.
  if (authority.empty()) return nullptr;
  const char* before = std::getenv("XAUTHORITY");
  // Copied because the setenv below may invalidate the pointer getenv returned.
  const std::string kept = before != nullptr ? before : "";
  // Xlib looks up the authority file through this variable as it connects. The variable belongs to
  // the whole process, so it is put back straight after, whether or not the connection succeeded.
  setenv("XAUTHORITY", authority.c_str(), 1);
  DisplayPtr display = OpenDisplay(name);
  if (before != nullptr) {
    setenv("XAUTHORITY", kept.c_str(), 1);
  } else {
    unsetenv("XAUTHORITY");
  }
  if (!display) return nullptr;
  const passwd* user = getpwuid(getuid());
  if (user == nullptr) return nullptr;
  std::string type = "localuser";
  std::string value = user->pw_name;
  // The address only points into type and value, so both strings must live until XAddHost returns.
  // The lengths leave out the terminating zero.
  XServerInterpretedAddress address{static_cast<int>(type.size()), static_cast<int>(value.size()),
                                    type.data(), value.data()};
  XHostAddress host{FamilyServerInterpreted, static_cast<int>(sizeof address),
                    reinterpret_cast<char*>(&address)};
  XAddHost(display.get(), &host);
  // Waits until the server has handled the new access rule, so that a client started after this
  // returns is let in.
  XSync(display.get(), False);
  return display;
}

// sway refuses to run as root.
constexpr UserIds kNobody{65534, 65534};

// grim's PPM: "P6", width, height, 255, then the pixels' bytes.
ScreenImage ReadPpm(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int max = 0;
  ScreenImage image;
  in >> magic >> image.width >> image.height >> max;
  // Exactly one whitespace byte separates the header from the pixels. Skipping more would swallow
  // pixel bytes that happen to look like spaces or newlines.
  in.get();
  if (!in || magic != "P6" || max != 255 || image.width <= 0 || image.height <= 0)
    throw std::runtime_error("not a screenshot: " + path.string());
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (uint32_t& pixel : image.pixels) {
    unsigned char rgb[3];
    in.read(reinterpret_cast<char*>(rgb), 3);
    // Packs the three bytes as 0xRRGGBB: 0x12, 0x34, 0x56 become 0x123456.
    pixel = uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
  }
  // A failed read leaves the stream failed, so one check after the loop covers every pixel.
  if (!in) throw std::runtime_error("a screenshot cut short: " + path.string());
  return image;
}

}  // namespace

std::string NameOf(Compositor compositor) {
  switch (compositor) {
    case Compositor::kKwin: return "kwin";
    case Compositor::kWeston: return "weston";
    case Compositor::kMutter: return "mutter";
    case Compositor::kSway: return "sway";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

NestedCompositor::NestedCompositor(Compositor which, const std::string& host_display, int width,
                                   int height)
    : which_(which), folder_("quorvel-e2e-compositor-") {
  const auto runtime = folder_.path() / "runtime";
  const auto config = folder_.path() / "config";
  std::filesystem::create_directories(runtime);
  std::filesystem::create_directories(config);
  // Wayland insists on a runtime folder that only its user can enter.
  if (chmod(runtime.c_str(), 0700) != 0)
    throw std::runtime_error("cannot make the runtime folder private");
  const auto display_file = folder_.path() / "xwayland-display";
  const auto sway_displays = folder_.path() / "shared" / "displays";

  SpawnOptions options;
  options.extra_env = {"DISPLAY=" + host_display,
                       "XDG_RUNTIME_DIR=" + runtime.string(),
                       "XDG_CONFIG_HOME=" + config.string(),
                       "XDG_DATA_HOME=" + (folder_.path() / "data").string(),
                       "XDG_CACHE_HOME=" + (folder_.path() / "cache").string(),
                       "WAYLAND_DISPLAY=",
                       "QT_QPA_PLATFORM="};
  // Failure messages quote this file, and the display names of Weston and Mutter are parsed from
  // it.
  options.output_file = folder_.path() / "log.txt";
  const std::string size[] = {std::to_string(width), std::to_string(height)};
  if (which == Compositor::kKwin) {
    // The installed binary carries a file capability that keeps it from starting here; a copy
    // does not carry it.
    const auto kwin = folder_.path() / "kwin_wayland";
    std::filesystem::copy_file(FindOnPath("kwin_wayland"), kwin);
    // kwin starts the applications it is given once Xwayland is ready, with DISPLAY naming it.
    const std::string tell = "sh -c 'echo \"$DISPLAY\" > \"" + display_file.string() +
                             ".part\" && mv \"" + display_file.string() + ".part\" \"" +
                             display_file.string() + "\"'";
    // The last argument, tell, writes to a .part file and renames it, so the polling below finds
    // either no file or the complete name.
    options.argv = {"dbus-run-session", "--",
                    kwin.string(),      "--x11-display",
                    host_display,       "--xwayland",
                    "--socket",         "wayland-e2e",
                    "--width",          size[0],
                    "--height",         size[1],
                    "--no-lockscreen",  "--no-global-shortcuts",
                    "--no-kactivities", tell};
  } else if (which == Compositor::kSway) {
    // Its folders belong to the user it runs as; it writes down the displays as it starts its
    // first client, which lets our own user into Xwayland.
    const auto shared = folder_.path() / "shared";
    std::filesystem::create_directories(shared);
    // The other user needs to pass through this folder to reach the ones below it; execute
    // permission alone allows that without letting it list the contents.
    std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all |
                                                     std::filesystem::perms::group_exec |
                                                     std::filesystem::perms::others_exec);
    // Changing the owner to another user takes root's privileges; without them the constructor
    // throws here.
    if (chown(runtime.c_str(), kNobody.uid, kNobody.gid) != 0 ||
        chown(shared.c_str(), kNobody.uid, kNobody.gid) != 0)
      throw std::runtime_error("cannot give sway its folders");
    const passwd* user = getpwuid(getuid());
    if (user == nullptr) throw std::runtime_error("cannot name our own user");
    const auto sway_config = folder_.path() / "sway.config";
    std::ofstream sway(sway_config);
    // The && chain writes the names only after xhost has let our user in, and the rename makes
    // them appear in one step, as in ":3 wayland-1".
    sway << "output HEADLESS-1 resolution " << size[0] << "x" << size[1] << "\n"
         << "xwayland enable\n"
         << "exec sh -c 'xhost +si:localuser:" << user->pw_name << " && echo \"$DISPLAY "
         << "$WAYLAND_DISPLAY\" > " << sway_displays.string() << ".part && mv "
         << sway_displays.string() << ".part " << sway_displays.string() << "'\n";
    if (!sway) throw std::runtime_error("cannot write sway's config");
    // The file stays ours, so sway, running as another user, reads it through the permission for
    // others.
    std::filesystem::permissions(sway_config, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_write |
                                                  std::filesystem::perms::others_read);
    options.user = kNobody;
    options.extra_env.insert(options.extra_env.end(),
                             {"HOME=" + shared.string(), "WLR_BACKENDS=headless",
                              "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman"});
    options.argv = {"sway", "-c", sway_config.string()};
  } else if (which == Compositor::kMutter) {
    // Its nested output is 800 x 600 unless told otherwise.
    options.extra_env.push_back("MUTTER_DEBUG_DUMMY_MODE_SPECS=" + size[0] + "x" + size[1]);
    options.argv = {"dbus-run-session", "--",       "mutter",
                    "--wayland",        "--nested", "--wayland-display=wayland-e2e"};
  } else {
    // No panel: nothing of the shell's own over the clock.
    std::ofstream ini(config / "weston.ini");
    ini << "[core]\nidle-time=0\n[shell]\npanel-position=none\n";
    if (!ini) throw std::runtime_error("cannot write weston.ini");
    options.argv = {"weston",
                    "--backend=x11-backend.so",
                    "--xwayland",
                    "--socket=wayland-e2e",
                    "--width=" + size[0],
                    "--height=" + size[1]};
  }
  process_ = std::make_unique<ChildProcess>(options);

  // One deadline covers both loops below: time spent waiting for the name is gone from the wait
  // for the connection.
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(NameOf(which_) + " " + why + "; it said:\n" + Log());
  };
  while (xwayland_name_.empty()) {
    // Looks without waiting whether the process has ended, so that a compositor that dies early is
    // reported at once with its status instead of after the full timeout.
    if (const auto status = process_->WaitFor(std::chrono::milliseconds(0)))
      fail("ended with status " + std::to_string(*status) +
           (*status == 127 ? " (not found on PATH)" : "") + " before Xwayland was up");
    if (std::chrono::steady_clock::now() >= deadline) fail("did not start Xwayland in time");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::string name = which == Compositor::kKwin     ? ReadFile(display_file)
                       : which == Compositor::kMutter ? MutterDisplay(Log())
                       : which == Compositor::kSway   ? ReadFile(sway_displays)
                                                      : WestonDisplay(Log());
    if (which == Compositor::kSway) {
      // Splits sway's line into its two names: ":3 wayland-1" leaves ":3" in name and "wayland-1"
      // for the screenshot tool.
      std::istringstream words(name);
      words >> name >> wayland_name_;
    }
    while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
    // Still empty when nothing was found, which keeps the loop going.
    xwayland_name_ = name;
  }
  // A known name does not mean the server accepts connections yet, so opening is retried too. For
  // Mutter each try also looks for the cookie file again.
  while (!(xwayland_ = which == Compositor::kMutter ? OpenWithAuthority(xwayland_name_, runtime)
                                                    : OpenDisplay(xwayland_name_))) {
    if (std::chrono::steady_clock::now() >= deadline)
      fail("started Xwayland on " + xwayland_name_ + ", which does not accept connections");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

std::string NestedCompositor::Log() const { return ReadFile(folder_.path() / "log.txt"); }

ScreenImage NestedCompositor::Capture(XDisplay* host) const {
  if (which_ != Compositor::kSway) return CaptureRoot(host);
  const auto shot = folder_.path() / "shared" / "screen.ppm";
  SpawnOptions options;
  options.argv = {"grim", "-t", "ppm", shot.string()};
  // grim has to run as sway's user: the runtime folder with the socket is closed to others, and
  // the shared folder it writes to belongs to that user.
  options.user = kNobody;
  options.extra_env = {"XDG_RUNTIME_DIR=" + (folder_.path() / "runtime").string(),
                       "WAYLAND_DISPLAY=" + wayland_name_};
  const RunResult taken = RunCommand(options, std::chrono::seconds(10));
  // An absent exit code counts as a failure just as a nonzero one does.
  if (!taken.exit_code || *taken.exit_code != 0)
    throw std::runtime_error("grim took no screenshot: " + taken.output);
  return ReadPpm(shot);
}

XDisplay* NestedCompositor::InputDisplay(XDisplay* host) const {
  return which_ == Compositor::kSway ? xwayland_.get() : host;
}

void NestedCompositor::AlignPointer(XInput& input, int width, int height) const {
  if (which_ != Compositor::kWeston) return;
  // Each move is a motion event of its own for the backend to follow.
  constexpr auto kBetweenMoves = std::chrono::milliseconds(100);
  // The far corner is the last pixel, not the size: on an 800 x 600 screen the pointer goes to
  // (799, 599), then to (0, 0).
  input.MoveTo(Point{width - 1, height - 1});
  std::this_thread::sleep_for(kBetweenMoves);
  input.MoveTo(Point{0, 0});
  std::this_thread::sleep_for(kBetweenMoves);
}

}  // namespace e2e
