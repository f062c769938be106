#pragma once

#include <memory>
#include <string>

class QApplication;

// Starts Qt's application object for a program called name, whose executable is argv0. Qt is
// given no command line but the program's own name, since the program reads none; it still
// honours its environment. A scale factor that no screen could show is ignored with one line
// on stderr. When no window system can be reached (no display, one that cannot be opened, an
// unknown platform), or the X screen has too few colours a pixel to draw on, it says so in one
// line that names the cause and ends the program with status 1, without the toolkit's abort.
// Standard streams that the program was started without are opened on /dev/null first.
std::unique_ptr<QApplication> StartToolkit(const std::string &name, const char *argv0);
