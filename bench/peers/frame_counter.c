/* Counts the frames an X window shows: it listens for the window's damage and takes a burst of
 * damage with a gap of at least 3 ms before the next as one frame. Prints frames per second
 * over the time given.  Usage: frame_counter WINDOW_ID SECONDS
 * The damage extension's few calls are declared here, so no development package is needed. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>

typedef XID Damage;
Bool XDamageQueryExtension(Display* dpy, int* event_base, int* error_base);
Damage XDamageCreate(Display* dpy, Drawable drawable, int level);
void XDamageSubtract(Display* dpy, Damage damage, XID repair, XID parts);
enum { kReportRawRectangles = 0, kDamageNotify = 0 };

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s WINDOW_ID SECONDS\n", argv[0]);
    return 2;
  }
  Display* dpy = XOpenDisplay(NULL);
  if (dpy == NULL) {
    fprintf(stderr, "frame_counter: cannot open the display\n");
    return 1;
  }
  int eventBase = 0, errorBase = 0;
  if (!XDamageQueryExtension(dpy, &eventBase, &errorBase)) {
    fprintf(stderr, "frame_counter: the X server has no damage extension\n");
    return 1;
  }
  const Window window = (Window)strtoul(argv[1], NULL, 0);
  const double seconds = atof(argv[2]);
  XDamageCreate(dpy, window, kReportRawRectangles);
  XSync(dpy, False);
  const int fd = ConnectionNumber(dpy);
  const double start = now();
  double last = 0;
  long frames = 0;
  while (now() - start < seconds) {
    while (XPending(dpy) > 0) {
      XEvent e;
      XNextEvent(dpy, &e);
      if (e.type != eventBase + kDamageNotify) continue;
      const double t = now();
      if (t - last >= 0.003) ++frames;
      last = t;
    }
    fd_set in;
    FD_ZERO(&in);
    FD_SET(fd, &in);
    struct timeval wait = {0, 2000};
    select(fd + 1, &in, NULL, NULL, &wait);
  }
  printf("%.1f\n", (double)frames / seconds);
  return 0;
}
