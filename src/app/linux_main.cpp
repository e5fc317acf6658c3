// quorvel: the clock on Qt 6 Widgets under X11.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

#include "clock/clock.h"
#include "platform/qt/toolkit.h"

int main(int argc, char** argv) {
  // Shaped, unmanaged windows are an X11 matter: a Wayland session runs the clock through
  // XWayland unless the user asks otherwise.
  setenv("QT_QPA_PLATFORM", "xcb", 0);
  // Glyph shapes are pixel exact: Qt must not scale the clock's pixels; the twips follow the
  // screen's DPI instead, as the Windows program is DPI aware.
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);

  QApplication app(argc, argv);
  // The about window is the only one with a frame; closing it must not end the clock.
  app.setQuitOnLastWindowClosed(false);
  app.setWindowIcon(QIcon(QStringLiteral(":/quorvel.ico")));
  QTranslator qtWords;
  if (qtWords.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtWords);

  quorvel::qt::QtToolkit toolkit;
  quorvel::Clock clock(toolkit);
  clock.Start();
  return app.exec();
}
