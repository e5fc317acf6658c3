// SPDX-License-Identifier: MIT
// quorvel: the clock on Qt 6 Widgets under X11.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/autostart.h"
#include "app/command_line.h"
#include "clock/clock.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/x_display.h"

namespace {

constexpr int kUsageStatus = 2;

// Options that end before any window: none of them needs a display.
int RunOption(const quorvel::app::CommandLine& line, const std::string& program) {
  using Action = quorvel::app::CommandLine::Action;
  const std::filesystem::path entry =
      quorvel::app::AutostartEntryPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  std::string error;
  switch (line.action) {
    case Action::kHelp: std::cout << quorvel::app::UsageText(program); return 0;
    case Action::kVersion: std::cout << quorvel::app::VersionText(); return 0;
    case Action::kAutostartOn: {
      std::error_code failed;
      const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", failed);
      error = failed ? "cannot find the program's own path: " + failed.message()
                     : quorvel::app::WriteAutostartEntry(entry, self);
      break;
    }
    case Action::kAutostartOff: error = quorvel::app::RemoveAutostartEntry(entry); break;
    case Action::kRefused:
      std::cerr << program << ": " << line.complaint << "\n" << quorvel::app::UsageText(program);
      return kUsageStatus;
    case Action::kRun: break;
  }
  if (!error.empty()) {
    std::cerr << program << ": " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = std::filesystem::path(argv[0]).filename().string();
  const quorvel::app::CommandLine line =
      quorvel::app::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (line.action != quorvel::app::CommandLine::Action::kRun) return RunOption(line, program);

  // Shaped, placed, topmost windows exist only on X11: a Wayland session runs the clock through
  // XWayland, whatever platform the session asks Qt programs to use.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // Glyph shapes are pixel exact: Qt must not scale the clock's pixels; the twips follow the
  // screen's DPI instead, as the Windows program is DPI aware.
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);
  if (!quorvel::qt::XDisplayReachable()) {
    const char* display = std::getenv("DISPLAY");
    std::cerr << program << ": cannot open the X display"
              << (display ? std::string(" \"") + display + "\""
                          : std::string(" (DISPLAY is unset)"))
              << ": the clock needs X11 (XWayland in a Wayland session)\n";
    return 1;
  }

  // Qt sees no arguments: every one was the clock's own.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  // The about window is the only one with a frame; closing it must not end the clock.
  app.setQuitOnLastWindowClosed(false);
  app.setWindowIcon(QIcon(QStringLiteral(":/quorvel.ico")));
  QTranslator qtWords;
  if (qtWords.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtWords);

  const std::unique_ptr<quorvel::Toolkit> toolkit = quorvel::qt::NewToolkit();
  quorvel::Clock clock(*toolkit);
  clock.Start();
  return app.exec();
}
