// Asks a top-level window to close, the two ways a desktop does it:
//
//   quorvel_e2e_close_request WINDOW        sends WM_DELETE_WINDOW to the window itself, as a
//                                           window manager does when its close box is pressed
//   quorvel_e2e_close_request --ewmh WINDOW sends _NET_CLOSE_WINDOW to the root window, as a
//                                           task bar does; the window manager passes it on
//
// WINDOW is a window id in decimal or 0x-hex. The display comes from DISPLAY. Exit status 0
// once the request is flushed to the server, 2 on a usage or connection error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  bool ewmh = false;
  int next = 1;
  if (next < argc && std::strcmp(argv[next], "--ewmh") == 0) {
    ewmh = true;
    ++next;
  }
  if (next + 1 != argc) {
    std::fprintf(stderr, "usage: %s [--ewmh] WINDOW\n", argv[0]);
    return 2;
  }
  char* end = nullptr;
  const unsigned long window = std::strtoul(argv[next], &end, 0);
  if (!end || *end != '\0' || window == 0) {
    std::fprintf(stderr, "not a window id: %s\n", argv[next]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open display %s\n", std::getenv("DISPLAY"));
    return 2;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.format = 32;
  event.xclient.window = window;
  if (ewmh) {
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // source: a pager or task bar, i.e. the user
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
  } else {
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
