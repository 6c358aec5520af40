// A desktop bar along the top or bottom edge of the screen, as a task bar or dock is: a window
// of the dock type that reserves a strip of the screen, which the window manager then leaves
// out of the work area it publishes.
//
//   quorvel_e2e_desktop_bar top|bottom THICKNESS
//
// The bar spans the screen's width, on every desktop, and stays until it is stopped. The display
// comes from DISPLAY. Exit status 2 on a usage or connection error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void SetCardinals(Display* display, Window window, const char* name, const long* values, int n) {
  XChangeProperty(display, window, XInternAtom(display, name, False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(values), n);
}

}  // namespace

int main(int argc, char** argv) {
  const bool top = argc == 3 && std::strcmp(argv[1], "top") == 0;
  const bool bottom = argc == 3 && std::strcmp(argv[1], "bottom") == 0;
  char* end = nullptr;
  const long thickness = argc == 3 ? std::strtol(argv[2], &end, 10) : 0;
  if (!(top || bottom) || !end || *end != '\0' || thickness <= 0) {
    std::fprintf(stderr, "usage: %s top|bottom THICKNESS\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open display %s\n", std::getenv("DISPLAY"));
    return 2;
  }
  const int screen = DefaultScreen(display);
  const long width = DisplayWidth(display, screen);
  const long height = DisplayHeight(display, screen);
  if (thickness >= height) {
    std::fprintf(stderr, "a bar of %ld pixels leaves nothing of the screen\n", thickness);
    return 2;
  }
  const int y = top ? 0 : int(height - thickness);
  // Drawn in a colour of its own, so that it can be told apart on a screenshot.
  XSetWindowAttributes attributes{};
  attributes.background_pixel = 0x8040c0;
  const Window bar = XCreateWindow(display, RootWindow(display, screen), 0, y, unsigned(width),
                                   unsigned(thickness), 0, CopyFromParent, InputOutput,
                                   CopyFromParent, CWBackPixel, &attributes);
  XStoreName(display, bar, "quorvel-e2e-desktop-bar");
  // Its place is its own: a window manager would place a window without one where it likes.
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.y = y;
  hints.width = int(width);
  hints.height = int(thickness);
  XSetWMNormalHints(display, bar, &hints);
  const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
  XChangeProperty(display, bar, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
  // left, right, top, bottom; then the first and last pixel of each strip along its edge.
  long strut[12] = {};
  strut[top ? 2 : 3] = thickness;
  strut[top ? 9 : 11] = width - 1;
  SetCardinals(display, bar, "_NET_WM_STRUT_PARTIAL", strut, 12);
  SetCardinals(display, bar, "_NET_WM_STRUT", strut, 4);
  const long allDesktops = 0xFFFFFFFF;  // as a task bar is
  SetCardinals(display, bar, "_NET_WM_DESKTOP", &allDesktops, 1);
  XMapWindow(display, bar);
  XFlush(display);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
  }
}
