/*
 * Runs whole headless applications and checks their exit code, output, frame clock and files. The
 * run helper builds the application, registers the test scenes, applies any extra setup, and
 * copies the results out before the application is destroyed. Updates are counted in static fields
 * because the component is created inside a scene loader and is gone once the run is over. Those
 * statics outlive a test, so the counter and its trigger have to be reset before each run that
 * relies on them.
 */
#include "platform/app/Application.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/ExitCode.h"
#include "platform/render/Camera.h"
#include "platform/time/Random.h"

namespace engine {
namespace {

// Counts its updates; requests a scene at a given frame.
class Counter : public Component {
  TR_COMPONENT(Counter)

 public:
  static inline int updates = 0;
  static inline int loadAtUpdate = -1;
  static inline std::string sceneToLoad;

 protected:
  void Update() override {
    // The count goes up before the comparison, so loadAtUpdate counts from 1: a value of 3 asks
    // for the scene during the third update. The default of -1 is never reached.
    if (++updates == loadAtUpdate) engine().scenes().LoadScene(sceneToLoad);
  }
};

Settings Headless(std::optional<int> frames) {
  Settings s;
  s.headless = true;
  s.frames = frames;
  return s;
}

// A final newline does not add an empty last line, so "a\n" gives one line; this lets tests count
// printed lines directly.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Counter::updates = 0;
    Counter::loadAtUpdate = -1;
    // The test's name is part of the path, so different tests do not share a directory. It is
    // emptied first because an aborted run would have skipped TearDown.
    scratch = std::filesystem::temp_directory_path() /
              ("twinroll_app_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
  }
  void TearDown() override { std::filesystem::remove_all(scratch); }

  // The start scene "Start": a camera and a counter.
  static void AddScenes(Application& app) {
    app.engine().scenes().RegisterScene("Start", [](Scene& scene, std::string&) {
      scene.CreateGameObject("Camera").AddComponent<Camera>();
      scene.CreateGameObject("Ticker").AddComponent<Counter>();
      return true;
    });
    // The error holds a line break on purpose: the application has to print it as one line, with a
    // space in its place.
    app.engine().scenes().RegisterScene("Broken", [](Scene&, std::string& error) {
      error = "Broken.json: object 'Door'\nfield 'key': no object '#gold'";
      return false;
    });
  }

  // Runs an application and keeps what it printed.
  int Run(Settings settings, const std::function<void(Application&)>& setup = {}) {
    // Setup runs after construction but before the capture and the run, so what it prints is not
    // part of out or err, and what it reads from the engine is the state the constructor left.
    Application app(std::move(settings), "Start");
    AddScenes(app);
    if (setup) setup(app);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = app.Run();
    out = ::testing::internal::GetCapturedStdout();
    err = ::testing::internal::GetCapturedStderr();
    frameCount = app.engine().time().frameCount();
    realTime = app.engine().time().realtimeSinceStartup();
    return code;
  }

  std::filesystem::path scratch;
  std::string out, err;
  uint64_t frameCount = 0;
  double realTime = 0.0;
};

TEST_F(ApplicationTest, HeadlessRunsTheRequestedFramesOnAFrameClock) {
  EXPECT_EQ(Run(Headless(90)), kExitOk);
  EXPECT_EQ(Counter::updates, 90);
  EXPECT_EQ(frameCount, 90u);
  // Equality holds only if time advances by the fixed step; elapsed wall time would differ from
  // run to run.
  EXPECT_DOUBLE_EQ(realTime, 90 * static_cast<double>(Time::kFrameStep));  // repeatable, not the wall clock
  EXPECT_EQ(err, "");
}

TEST_F(ApplicationTest, HeadlessWithoutAFrameCountRunsTenSeconds) {
  EXPECT_EQ(Run(Headless(std::nullopt)), kExitOk);
  EXPECT_EQ(frameCount, static_cast<uint64_t>(Settings::kDefaultHeadlessFrames));
}

TEST_F(ApplicationTest, SeedsTheEngineFromTheSettings) {
  Settings s = Headless(0);
  s.seed = 42;
  uint32_t first = 0;
  // The number is drawn in setup, before Run, so this also requires the seed to be applied during
  // construction. With zero frames requested, no update is needed.
  Run(s, [&first](Application& app) { first = app.engine().random().NextU32(); });
  EXPECT_EQ(first, Random(42).NextU32());
}

TEST_F(ApplicationTest, SceneSettingOverridesTheStartScene) {
  Settings s = Headless(1);
  s.scene = "Elsewhere";
  EXPECT_EQ(Run(s, [](Application& app) {
              app.engine().scenes().RegisterScene("Elsewhere", [](Scene&, std::string&) { return true; });
            }),
            kExitOk);
  // "Elsewhere" has no counter, so a count of 0 after one frame shows that "Start" was not loaded
  // as well.
  EXPECT_EQ(Counter::updates, 0);
}

TEST_F(ApplicationTest, BadSceneDataExitsTwoWithOneLineOnStderr) {
  struct Case {
    const char* name;
    std::string scene;
    int loadAtUpdate;
    std::string message;
  };
  // A scene that was never registered is looked for as a JSON file, hence the path in the first
  // message. The last case starts well and fails on a load requested during its third update.
  const std::vector<Case> cases = {
      {"start scene missing", "Nowhere", -1, "twinroll: assets/scenes/Nowhere.json: file not found\n"},
      {"start scene broken", "Broken", -1, "twinroll: Broken.json: object 'Door' field 'key': no object '#gold'\n"},
      {"a later load broken", "Start", 3, "twinroll: Broken.json: object 'Door' field 'key': no object '#gold'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Counter::updates = 0;
    Counter::loadAtUpdate = c.loadAtUpdate;
    Counter::sceneToLoad = "Broken";
    Settings s = Headless(100);
    s.scene = c.scene;
    EXPECT_EQ(Run(s), kExitBadInput);
    EXPECT_EQ(err, c.message);
    // The -1 of the start-scene cases becomes 0, as no update may run; the later load gives
    // exactly 3, far short of the 100 frames requested.
    EXPECT_EQ(Counter::updates, std::max(c.loadAtUpdate, 0));  // stops at the failure
  }
}

TEST_F(ApplicationTest, TracePrintsOneJsonLinePerFrame) {
  Settings s = Headless(3);
  s.trace = {"Ticker"};
  ASSERT_EQ(Run(s), kExitOk);
  const std::vector<std::string> lines = Lines(out);
  ASSERT_EQ(lines.size(), 3u);
  // Frames are numbered from 1 because a line is printed after its frame has run.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(lines[i], R"({"frame":)" + std::to_string(i + 1) +
                            R"(,"scene":"Start","objects":{"Ticker":{"x":0,"y":0,"vx":0,"vy":0,"active":true}}})");
}

TEST_F(ApplicationTest, ScreenshotIsWrittenAfterTheLastFrame) {
  Settings s = Headless(2);
  s.screenshot = (scratch / "shot.png").string();
  ASSERT_EQ(Run(s), kExitOk) << err;
  png_image png{};
  // libpng's simplified API requires the version to be set in a zeroed structure before reading
  // begins.
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, s.screenshot.c_str())) << png.message;
  EXPECT_EQ(png.width, 1280u);
  EXPECT_EQ(png.height, 720u);
  // Only the header is read, and without a finishing read the image has to be freed by hand.
  png_image_free(&png);
}

TEST_F(ApplicationTest, UnwritableScreenshotFailsWithOneLine) {
  Settings s = Headless(1);
  // The "missing" directory is never created, so the file cannot be opened for writing. This ends
  // in the general failure code, not the one for bad input.
  s.screenshot = (scratch / "missing" / "shot.png").string();
  EXPECT_EQ(Run(s), kExitFailure);
  EXPECT_EQ(Lines(err).size(), 1u);
  EXPECT_NE(err.find("shot.png"), std::string::npos);
}

}  // namespace
}  // namespace engine
