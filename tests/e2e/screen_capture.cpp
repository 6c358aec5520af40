// Writes the whole screen as a binary PPM ("P6") on stdout:
//
//   quorvel_e2e_screen_capture
//
// One GetImage of the root window: what the X server shows, whatever visuals the windows on
// it use. (xwd's reading window by window leaves a window that was placed before it was mapped
// black on Xvfb.) The display comes from DISPLAY. Exit status 0 once the image is written, 2 on
// a connection error or a screen that is not true colour.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The 8-bit value of a channel under its mask.
unsigned Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const unsigned long value = (pixel & mask) >> shift;
  const unsigned long max = mask >> shift;
  return unsigned(value * 255 / max);
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open display %s\n", std::getenv("DISPLAY"));
    return 2;
  }
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  const int width = DisplayWidth(display, screen);
  const int height = DisplayHeight(display, screen);
  XImage* image =
      XGetImage(display, root, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  if (!image || image->red_mask == 0 || image->green_mask == 0 || image->blue_mask == 0) {
    std::fprintf(stderr, "the screen cannot be read as true colour\n");
    return 2;
  }
  std::vector<unsigned char> rgb(size_t(width) * size_t(height) * 3);
  size_t i = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      rgb[i++] = static_cast<unsigned char>(Channel(pixel, image->red_mask));
      rgb[i++] = static_cast<unsigned char>(Channel(pixel, image->green_mask));
      rgb[i++] = static_cast<unsigned char>(Channel(pixel, image->blue_mask));
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  std::printf("P6\n%d %d\n255\n", width, height);
  const bool written = std::fwrite(rgb.data(), 1, rgb.size(), stdout) == rgb.size();
  return written && std::fflush(stdout) == 0 ? 0 : 2;
}
