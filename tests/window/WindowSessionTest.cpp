// The game in a real window on the display of the session (an X server, such
// as Xvfb): closing the window ends the process at once with the record saved,
// and the click that focuses the window presses the button under it. Skipped
// without a display; the click also needs xdotool.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/ScratchDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Well above a clean exit (a few frames), well below the hang this guards against.
constexpr auto kQuitBound = 1s;

bool HaveXdotool() { return std::system("command -v xdotool > /dev/null 2>&1") == 0; }

// The game in a window, its trace of the scene it is in on a pipe.
class WindowedGame {
 public:
  explicit WindowedGame(const fs::path& dataDir) {
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {TWINROLL_BINARY, "--scene",   "Menu", "--data-dir", dataDir.string(),
                                      "--trace",       "Play"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    trace_ = out[0];
  }
  ~WindowedGame() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (trace_ >= 0) ::close(trace_);
  }

  pid_t pid() const { return pid_; }

  // Reads the trace until a line names the scene, or the time runs out.
  bool WaitForScene(const std::string& scene, std::chrono::milliseconds limit) {
    const std::string key = "\"scene\":\"" + scene + "\"";
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
      pollfd p{trace_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(trace_, buffer, sizeof buffer);
      if (n <= 0) return false;
      lines_.append(buffer, static_cast<size_t>(n));
      if (lines_.find(key) != std::string::npos) return true;
      if (lines_.size() > 8192) lines_.erase(0, lines_.size() - 1024);
    }
    return false;
  }
  // Drains the trace so the game never blocks on a full pipe.
  void Drain() {
    char buffer[4096];
    ::fcntl(trace_, F_SETFL, O_NONBLOCK);
    while (::read(trace_, buffer, sizeof buffer) > 0) {
    }
  }
  // The exit status once the process has ended, or nothing within `limit`.
  std::optional<int> WaitExit(std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    do {
      Drain();
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return status;
      }
      std::this_thread::sleep_for(2ms);
    } while (Clock::now() < end);
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
  int trace_ = -1;
  bool exited_ = false;
  std::string lines_;
};

class WindowSessionTest : public ::testing::Test {
 public:
  void SetUp() override {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) GTEST_SKIP() << "no display";
    // A server left without clients resets, and takes a moment to answer again.
    for (int tries = 0; tries < 60 && !(display_ = XOpenDisplay(nullptr)); ++tries) std::this_thread::sleep_for(50ms);
    if (!display_) GTEST_SKIP() << "no display";
    // Windows of other programs come and go while the tree is read: ask again, never abort.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  void TearDown() override {
    if (display_) XCloseDisplay(display_);
  }

  // The game's top-level window, found by its process id.
  Window FindWindow(pid_t pid, std::chrono::milliseconds limit) {
    const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
      Window root, parent, *children = nullptr;
      unsigned count = 0;
      Window found = 0;
      if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = WindowOf(children[i], pidAtom, pid);
        XFree(children);
      }
      if (found) return found;
      std::this_thread::sleep_for(20ms);
    }
    return 0;
  }
  // A window manager may have put the game's window in a frame of its own.
  Window WindowOf(Window w, Atom pidAtom, pid_t pid) {
    if (Shown(w) && PidOf(w, pidAtom) == pid) return w;
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display_, w, &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && !found; ++i)
        if (Shown(children[i]) && PidOf(children[i], pidAtom) == pid) found = children[i];
      XFree(children);
    }
    return found;
  }
  // SDL keeps unmapped helper windows of the same process beside the game's.
  bool Shown(Window w) {
    XWindowAttributes a{};
    return XGetWindowAttributes(display_, w, &a) && a.map_state == IsViewable;
  }
  long PidOf(Window w, Atom pidAtom) {
    Atom type;
    int format;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display_, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data && items == 1)
      pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
  }
  // What a window manager sends when the close button is pressed.
  void AskToClose(Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, w, False, NoEventMask, &e);
    XFlush(display_);
  }
  // The back key asks "Quit?", which opens on YES.
  void QuitFromTheMenu(Window w) {
    Focus(w);
    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    std::this_thread::sleep_for(800ms);  // the popup's opening
    ASSERT_EQ(std::system("xdotool key Return"), 0);
  }
  void Focus(Window w) {
    XSetInputFocus(display_, w, RevertToParent, CurrentTime);
    XFlush(display_);
  }

  Display* display_ = nullptr;
};

// The two ways out of a windowed game.
struct Quit {
  const char* name;
  bool needsXdotool;
  void (WindowSessionTest::*act)(Window);
};
void PrintTo(const Quit& q, std::ostream* os) { *os << q.name; }

class QuitTest : public WindowSessionTest, public ::testing::WithParamInterface<Quit> {};

TEST_P(QuitTest, TheProcessEndsAtOnceWithTheRecordSaved) {
  if (GetParam().needsXdotool && !HaveXdotool()) GTEST_SKIP() << "no xdotool";
  const ScratchDir scratch;
  WindowedGame game(scratch.path());
  ASSERT_GT(game.pid(), 0);
  const Window window = FindWindow(game.pid(), 10s);
  ASSERT_NE(window, 0u) << "the game opened no window";
  ASSERT_TRUE(game.WaitForScene("Menu", 20s));
  std::this_thread::sleep_for(500ms);  // the menu runs a while, its services idle on their threads

  (this->*GetParam().act)(window);
  const auto asked = Clock::now();  // the last of the asking: the close, or YES
  const std::optional<int> status = game.WaitExit(5s);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
  ASSERT_TRUE(status.has_value()) << "still running 5 s later";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_LT(took, kQuitBound) << "the process took " << took.count() << " ms to end";
  EXPECT_TRUE(fs::exists(scratch.path() / "save.json")) << "the menu's record is on disk";
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest,
                         ::testing::Values(Quit{"CloseTheWindow", false, &WindowSessionTest::AskToClose},
                                           Quit{"QuitFromTheMenu", true, &WindowSessionTest::QuitFromTheMenu}),
                         [](const auto& info) { return std::string(info.param.name); });

// The focus moves to the game's window and the click comes right behind it,
// as a window manager that focuses on click passes it on.
TEST_F(WindowSessionTest, TheClickThatFocusesTheWindowPressesPlay) {
  if (!HaveXdotool()) GTEST_SKIP() << "no xdotool";
  const ScratchDir scratch;
  WindowedGame game(scratch.path());
  const Window window = FindWindow(game.pid(), 10s);
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(game.WaitForScene("Menu", 20s));
  std::this_thread::sleep_for(500ms);

  // Another window takes the focus first.
  const Window other = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 50, 50, 0, 0, 0);
  XMapWindow(display_, other);
  XSync(display_, False);
  XSetInputFocus(display_, other, RevertToParent, CurrentTime);
  XSync(display_, False);
  std::this_thread::sleep_for(300ms);

  // PLAY: 320 x 100 units, 30 above the bottom's middle of the 1280 x 720 window.
  const std::string id = std::to_string(window);
  ASSERT_EQ(std::system(("xdotool mousemove --window " + id + " 640 640").c_str()), 0);
  Focus(window);
  ASSERT_EQ(std::system("xdotool click 1"), 0);
  EXPECT_TRUE(game.WaitForScene("Level 1", 5s)) << "one click, and the level starts";
  XDestroyWindow(display_, other);
  XFlush(display_);
}

}  // namespace
