/* Starts a program and times its start as a player sees it: when its window (the first viewable
 * window whose name holds TITLE) appears, and when the window first shows a picture that then
 * holds for a quarter of a second (fewer than 2 % of its pixels changing, so an idle animation
 * may go on; a window of one colour does not count). The window is read through shared memory
 * every few milliseconds from the moment it appears, so the times are not those of a slow
 * sampler. Prints both in ms from the launch ("NA" for one not seen), then stops the program.
 *   Usage: first_screen SECONDS TITLE COMMAND [ARGUMENT...]
 * The shared-memory calls are declared here, so no development package is needed. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

typedef unsigned long ShmSeg;
typedef struct {
  ShmSeg shmseg;
  int shmid;
  char* shmaddr;
  Bool readOnly;
} XShmSegmentInfo;
Bool XShmQueryExtension(Display* dpy);
XImage* XShmCreateImage(Display* dpy, Visual* visual, unsigned depth, int format, char* data, XShmSegmentInfo* info,
                        unsigned w, unsigned h);
Bool XShmAttach(Display* dpy, XShmSegmentInfo* info);
Bool XShmDetach(Display* dpy, XShmSegmentInfo* info);
Bool XShmGetImage(Display* dpy, Drawable d, XImage* image, int x, int y, unsigned long planes);

enum { kEvery = 16, kMaxShots = 4096 };
static const double kHold = 0.25, kChanged = 0.02, kGap = 0.003;

typedef struct {
  double at;
  int count;
  unsigned* pixels; /* every kEvery-th pixel */
} Shot;

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int ignoreErrors(Display* dpy, XErrorEvent* e) {
  (void)dpy;
  (void)e;
  return 0;
}

static int named(Display* dpy, Window w, const char* title) {
  char* name = NULL;
  int found = 0;
  if (XFetchName(dpy, w, &name) && name != NULL) found = strstr(name, title) != NULL;
  if (name != NULL) XFree(name);
  return found;
}

/* A viewable window whose name holds the title, searched a few levels down from the root. */
static Window findWindow(Display* dpy, Window under, const char* title, int depth) {
  Window root, parent, *children = NULL, found = 0;
  unsigned n = 0;
  if (!XQueryTree(dpy, under, &root, &parent, &children, &n)) return 0;
  for (unsigned i = 0; i < n && !found; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable) continue;
    if (named(dpy, children[i], title)) found = children[i];
    else if (depth > 1) found = findWindow(dpy, children[i], title, depth - 1);
  }
  if (children != NULL) XFree(children);
  return found;
}

static int apart(const Shot* a, const Shot* b) {
  if (a->count != b->count) return 1;
  int differ = 0;
  for (int i = 0; i < a->count; ++i) differ += a->pixels[i] != b->pixels[i];
  return differ >= kChanged * a->count;
}

static int oneColour(const Shot* s) {
  for (int i = 1; i < s->count; ++i)
    if (s->pixels[i] != s->pixels[0]) return 0;
  return 1;
}

/* The first shot from `from` on that every later shot within the hold time stays close to, once
 * the hold time has passed; -1 while undecided, and `from` moves past shots that failed. */
static int settled(const Shot* shots, int count, int* from) {
  for (int i = *from; i < count; ++i) {
    int failed = oneColour(&shots[i]);
    for (int j = i + 1; j < count && !failed && shots[j].at - shots[i].at <= kHold; ++j)
      failed = apart(&shots[i], &shots[j]);
    if (failed) {
      *from = i + 1;
      continue;
    }
    return shots[count - 1].at - shots[i].at >= kHold ? i : -1;
  }
  return -1;
}

static void stop(pid_t child) {
  kill(child, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(child, NULL, WNOHANG) == child) return;
    usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, NULL, 0);
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s SECONDS TITLE COMMAND [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const double seconds = atof(argv[1]);
  const char* title = argv[2];
  /* The server may be busy seeing the last program out; it is asked again for a second. */
  Display* dpy = XOpenDisplay(NULL);
  for (int i = 0; dpy == NULL && i < 50; ++i) {
    usleep(20000);
    dpy = XOpenDisplay(NULL);
  }
  if (dpy == NULL) {
    fprintf(stderr, "first_screen: cannot open the display\n");
    return 1;
  }
  if (!XShmQueryExtension(dpy)) {
    fprintf(stderr, "first_screen: the X server cannot share memory, which reading windows needs\n");
    return 1;
  }
  XSetErrorHandler(ignoreErrors); /* the window may go at any time */

  const double launched = now();
  const pid_t child = fork();
  if (child == 0) {
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  Window window = 0;
  double shown = 0;
  while (!window && now() - launched < seconds) {
    window = findWindow(dpy, DefaultRootWindow(dpy), title, 3);
    if (window) shown = now();
    else usleep(1000);
  }

  static Shot shots[kMaxShots];
  int count = 0, from = 0, first = -1, freed = 0;
  XShmSegmentInfo shm = {0, -1, NULL, False};
  XImage* image = NULL;
  while (window && first < 0 && count < kMaxShots && now() - launched < seconds) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, window, &a)) break;
    if (image == NULL || image->width != a.width || image->height != a.height) {
      if (image != NULL) {
        XShmDetach(dpy, &shm);
        XDestroyImage(image);
        shmdt(shm.shmaddr);
      }
      image =
          XShmCreateImage(dpy, a.visual, (unsigned)a.depth, ZPixmap, NULL, &shm, (unsigned)a.width, (unsigned)a.height);
      shm.shmid = shmget(IPC_PRIVATE, (size_t)image->bytes_per_line * (size_t)image->height, IPC_CREAT | 0600);
      shm.shmaddr = image->data = shmat(shm.shmid, NULL, 0);
      shm.readOnly = False;
      XShmAttach(dpy, &shm);
      shmctl(shm.shmid, IPC_RMID, NULL); /* freed once both sides let go */
    }
    const double at = now();
    if (!XShmGetImage(dpy, window, image, 0, 0, AllPlanes)) break;
    Shot* s = &shots[count];
    s->at = at;
    s->count = image->width * image->height / kEvery;
    s->pixels = malloc(sizeof(unsigned) * (size_t)(s->count > 0 ? s->count : 1));
    for (int i = 0; i < s->count; ++i) {
      const int p = i * kEvery;
      s->pixels[i] = (unsigned)XGetPixel(image, p % image->width, p / image->width) & 0xFFFFFFu;
    }
    ++count;
    first = settled(shots, count, &from);
    for (; freed < from; ++freed) free(shots[freed].pixels); /* shots that failed are done with */
    usleep((useconds_t)(kGap * 1e6));
  }
  stop(child);

  if (shown > 0) printf("%.0f ", (shown - launched) * 1000);
  else printf("NA ");
  if (first >= 0) printf("%.0f\n", (shots[first].at - launched) * 1000);
  else printf("NA\n");
  return 0;
}
