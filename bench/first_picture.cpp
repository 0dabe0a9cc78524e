// How long a program takes to show its first picture in a window.
//   first_picture [--area X,Y,W,H] [--timeout S] [--shot PREFIX] [--log FILE] -- PROGRAM [ARGS...]
// Talks to the X display of $DISPLAY: a virtual one whose root is white (Xvfb -wr), so that a
// first frame that is all black still shows as a change. The clock starts just before PROGRAM
// is forked; the area (by default a 540 x 960 window centred on the screen, where a centred
// window lands without a window manager) is read back from the root window over and over and
// compared with what it showed before the start. Prints two times in seconds: the first frame
// shown (a pixel changed) and the first lit picture (a pixel changed to something not black),
// then stops PROGRAM with SIGTERM. --shot saves the area at those two moments as
// PREFIX.first.ppm and PREFIX.lit.ppm; --log sends PROGRAM's output to FILE, away from the
// times. Exit 0 when a lit picture was seen, 1 when PROGRAM ended or the time ran out first,
// 2 for a bad command line or no display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Area {
  int x = -1, y = -1, w = 540, h = 960;
};

struct Options {
  Area area;
  double timeout = 30;
  std::string shot, log;
  std::vector<char*> program;
};

[[noreturn]] void Usage(const std::string& why) {
  std::fprintf(stderr, "first_picture: %s\nusage: first_picture [--area X,Y,W,H] [--timeout S] [--shot PREFIX] "
               "[--log FILE] -- PROGRAM [ARGS...]\n", why.c_str());
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (i + 1 >= argc) Usage(a + " needs a value");
    const char* v = argv[++i];
    if (a == "--area") {
      if (std::sscanf(v, "%d,%d,%d,%d", &o.area.x, &o.area.y, &o.area.w, &o.area.h) != 4 || o.area.w <= 0 ||
          o.area.h <= 0)
        Usage("--area takes X,Y,W,H");
    } else if (a == "--timeout") {
      o.timeout = std::atof(v);
    } else if (a == "--shot") {
      o.shot = v;
    } else if (a == "--log") {
      o.log = v;
    } else {
      Usage("unknown argument '" + a + "'");
    }
  }
  for (; i < argc; ++i) o.program.push_back(argv[i]);
  if (o.program.empty()) Usage("no program to start");
  o.program.push_back(nullptr);
  return o;
}

// Whether a pixel of `now` differs from the same pixel of `before`; with `lit`, only a pixel
// that is also not black counts.
bool Changed(XImage* before, XImage* now, bool lit) {
  const unsigned long mask = now->red_mask | now->green_mask | now->blue_mask;
  if (now->bits_per_pixel == 32 && before->bits_per_pixel == 32) {
    // the usual 24-bit screen: read the rows directly, a call per pixel would slow the polling
    const auto m = static_cast<uint32_t>(mask);
    auto row = [](XImage* image, int y) {
      return reinterpret_cast<const uint32_t*>(image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line);
    };
    for (int y = 0; y < now->height; ++y) {
      const uint32_t *a = row(before, y), *b = row(now, y);
      for (int x = 0; x < now->width; ++x)
        if (((a[x] ^ b[x]) & m) && (!lit || (b[x] & m))) return true;
    }
    return false;
  }
  for (int y = 0; y < now->height; ++y)
    for (int x = 0; x < now->width; ++x) {
      const unsigned long p = XGetPixel(now, x, y) & mask;
      if (p != (XGetPixel(before, x, y) & mask) && (!lit || p)) return true;
    }
  return false;
}

bool SavePpm(XImage* image, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", image->width, image->height);
  std::vector<unsigned char> row(static_cast<size_t>(image->width) * 3);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      row[static_cast<size_t>(x) * 3] = static_cast<unsigned char>((p & image->red_mask) >> 16);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>((p & image->green_mask) >> 8);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>(p & image->blue_mask);
    }
    std::fwrite(row.data(), 1, row.size(), f);
  }
  return std::fclose(f) == 0;
}

// SIGTERM first, as a user closing the program would; a program that will not go is killed.
void Stop(pid_t child) {
  kill(child, SIGTERM);
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return;
    }
    usleep(2000);
  }
}

XImage* Grab(Display* display, Window root, const Area& a) {
  return XGetImage(display, root, a.x, a.y, static_cast<unsigned>(a.w), static_cast<unsigned>(a.h), AllPlanes, ZPixmap);
}

void Save(XImage* image, const std::string& path) {
  if (!SavePpm(image, path)) std::fprintf(stderr, "first_picture: cannot write '%s'\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Options o = Parse(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_picture: no X display (is DISPLAY set?)\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  const int screenW = DisplayWidth(display, DefaultScreen(display));
  const int screenH = DisplayHeight(display, DefaultScreen(display));
  Area a = o.area;
  if (a.x < 0) a.x = (screenW - a.w) / 2;
  if (a.y < 0) a.y = (screenH - a.h) / 2;
  if (a.x + a.w > screenW || a.y + a.h > screenH) {
    std::fprintf(stderr, "first_picture: the area does not fit on the %dx%d screen\n", screenW, screenH);
    return 2;
  }
  XImage* before = Grab(display, root, a);
  if (!before) {
    std::fprintf(stderr, "first_picture: cannot read the screen back\n");
    return 2;
  }

  const auto start = Clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("first_picture: fork");
    return 2;
  }
  if (child == 0) {
    if (!o.log.empty()) {
      const int fd = open(o.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
      }
    }
    execvp(o.program[0], o.program.data());
    std::perror("first_picture: exec");
    _exit(127);
  }
  const auto deadline = start + std::chrono::duration<double>(o.timeout);
  double first = -1;
  int result = 1;
  for (;;) {
    XImage* now = Grab(display, root, a);
    const auto seen = Clock::now();
    const double seconds = std::chrono::duration<double>(seen - start).count();
    if (now && first < 0 && Changed(before, now, false)) {
      first = seconds;
      if (!o.shot.empty()) Save(now, o.shot + ".first.ppm");
    }
    if (now && first >= 0 && Changed(before, now, true)) {
      std::printf("%.3f %.3f\n", first, seconds);
      if (!o.shot.empty()) Save(now, o.shot + ".lit.ppm");
      XDestroyImage(now);
      result = 0;
      break;
    }
    if (now) XDestroyImage(now);
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "first_picture: %s ended before showing a lit picture\n", o.program[0]);
      XDestroyImage(before);
      XCloseDisplay(display);
      return 1;
    }
    if (seen > deadline) {
      std::fprintf(stderr, "first_picture: no lit picture within %.0f s\n", o.timeout);
      break;
    }
    // a short nap leaves the display server free for the program's own drawing
    usleep(500);
  }
  Stop(child);
  XDestroyImage(before);
  XCloseDisplay(display);
  return result;
}
