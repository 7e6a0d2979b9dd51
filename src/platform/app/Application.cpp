/*
 * Assembles the engine, physics, services and caches in the constructor, then steps frames until a
 * quit, a closed window, the frame limit or a failed load. Run gives up at the first stage that
 * fails: services, input scripts, window, start scene. RunHeadless and RunWindow share StepFrame,
 * but the window's loop asks a FramePacer how many frames are due. Once errorScreen_ is set, that
 * loop shows the message and no longer steps the engine. WindowPass and ErrorScreenPass store
 * exitCode_ before they return false.
 */
#include "platform/app/Application.h"

#include <algorithm>
#include <iostream>
#include <thread>

#include "platform/app/AssetLocation.h"
#include "platform/app/ExitCode.h"
#include "platform/app/FramePacer.h"
#include "platform/app/PlatformComponents.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/PlatformServices.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/render/Screenshot.h"
#include "platform/render/sdl/Window.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserLoop.h"
#include "platform/web/BrowserStorage.h"
#endif

namespace engine {
namespace {

// Tools read one line per problem.
void ReportError(std::string message) {
  std::replace_if(message.begin(), message.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  std::cerr << "twinroll: " << message << std::endl;
}

void Sleep(double seconds) {
  if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

// Members initialize in the header's declaration order, and this relies on it: settings_ is read
// by the later ones, and the clock handed to engine_ calls Now(), which needs started_. Headless
// runs pass an empty clock function.
Application::Application(Settings settings, std::string startScene)
    : settings_(std::move(settings)),
      startScene_(std::move(startScene)),
      started_(std::chrono::steady_clock::now()),
      engine_(EngineOptions{settings_.seed, settings_.headless ? std::function<double()>{} : [this] { return Now(); },
                            AssetLocation::Resolve(settings_.assetDir)}),
      trace_(settings_.trace) {
  RegisterPlatformComponents();
  Physics(engine_);  // the backends, before any scene: physics on Box2D, then the platform services
  CreatePlatformServices(settings_, engine_, servicesError_);
  trace_.SetVelocityProbe([](const GameObject& go) {
    const Rigidbody2D* body = go.GetComponent<Rigidbody2D>();
    return body ? body->velocity() : Vec2{};
  });
  const std::filesystem::path dataDir = DataDirectory::Resolve(settings_.dataDir);
  if (!dataDir.empty()) AtomicFile::RemoveStaleTemps(dataDir);  // left by a run killed in mid-write
  PreferenceStore::UseDirectory(dataDir);
  UseCaches(dataDir);
#ifdef __EMSCRIPTEN__
  // The page owns the game's lifetime; saves go on to the page's IndexedDB.
  engine_.canQuit = false;
  web::BrowserStorage::SyncAfterEachWrite();
#endif
  // Both hooks are added before a window exists, since OpenWindow runs later and headless runs
  // never call it; hence the null tests.
  engine_.hooks().input.push_back([this] {
    if (window_) window_->PollEvents();
  });
  engine_.hooks().render.push_back([this] {
    if (window_ && renderThisFrame_) window_->PresentScenes(engine_);
  });
}

// Defined here because destroying the unique_ptr needs the complete sdl::Window type, which the
// header only declares.
Application::~Application() = default;

void Application::UseCaches(const std::filesystem::path& dataDir) {
  // Without a data directory both libraries receive an empty path instead of a folder relative to
  // the working directory.
  const auto folder = [&](const char* name) {
    if (dataDir.empty()) return std::filesystem::path();
    const std::filesystem::path cache = dataDir / name;
    AtomicFile::RemoveStaleTemps(cache);  // left by a run killed in mid-write
    return cache;
  };
  ClipLibrary::UseCacheDirectory(folder(kSoundCacheFolder));
  SkeletonLoader::UseCacheDirectory(folder(kSkeletonCacheFolder));
}

double Application::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

// An unset limit is never reached. With a limit of 3, counts 0, 1 and 2 go on and 3 stops.
bool Application::FrameLimitReached(int framesRun) const { return settings_.frames && framesRun >= *settings_.frames; }

int Application::Run() {
  // The constructor cannot return an exit code, so its services error is kept until here.
  if (!servicesError_.empty()) {
    ReportError(servicesError_);
    return kExitBadInput;
  }
  // Scripts start before the window, so an unusable input file ends the run without one opening.
  // Any nonzero code counts as failure.
  if (const int failed = StartInputScripts()) return failed;
  if (!settings_.headless && !OpenWindow()) return kExitFailure;
  const std::string& scene = settings_.scene.empty() ? startScene_ : settings_.scene;
  if (!engine_.scenes().LoadSceneNow(scene)) {
    ReportError(engine_.scenes().lastError());
    return window_ ? RunErrorScreen(engine_.scenes().lastError(), 0) : kExitBadInput;
  }
  return window_ ? RunWindow() : RunHeadless();
}

int Application::StartInputScripts() {
  std::string error;
  if (!settings_.inputFile.empty() && !Input(engine_).PlayFile(settings_.inputFile, error)) {
    ReportError(error);
    return kExitBadInput;
  }
  if (!settings_.recordFile.empty() && !Input(engine_).RecordTo(settings_.recordFile, error)) {
    ReportError(error);
    return kExitFailure;
  }
  return kExitOk;
}

bool Application::OpenWindow() {
  std::string error;
  window_ = sdl::Window::Create(settings_.title, kWindowWidth, kWindowHeight, error);
  if (!window_) {
    ReportError(error);
    return false;
  }
  // The member callback is read when focus changes, so it may be assigned after the window opens.
  window_->onFocusChanged = [this](bool focused) {
    engine_.ReportFocus(focused);
    if (onFocusChanged) onFocusChanged(focused);
  };
  window_->AttachInput(Input(engine_));
  // No sound device is not fatal: the game plays on silently.
  audio_ = AudioDevice::Open();
  if (audio_) {
    audio_->Attach(engine_);
    ClipLibrary::Preload();  // from the cache when warm; no clip is then made mid-play
  }
  return true;
}

bool Application::StepFrame() {
  const bool ok = engine_.Step();
  // The trace line is printed for a failed step too, ahead of its error.
  if (trace_.enabled()) std::cout << trace_.Line(engine_) << std::endl;
  if (!ok) ReportError(engine_.scenes().lastError());
  return ok;
}

int Application::RunHeadless() {
  const int frames = settings_.frames.value_or(Settings::kDefaultHeadlessFrames);
  for (int i = 0; i < frames && !engine_.quitRequested(); ++i)
    if (!StepFrame()) return kExitBadInput;
  return Finish(kExitOk);
}

int Application::RunWindow() {
  FramePacer pacer(Now());
  int framesRun = 0;
#ifdef __EMSCRIPTEN__
  // The browser paces the passes with its animation frames instead of a sleep.
  web::BrowserLoop::Run([this, pacer, framesRun]() mutable {
    // The closure holds its own copies of pacer and framesRun, which carry their state from one
    // pass to the next.
    const bool open = WindowPass(pacer, framesRun);
    return open ? lastPassFrames_ : -1;
  });
#endif
  while (WindowPass(pacer, framesRun))
    Sleep(errorScreen_ ? Time::kFrameStep : pacer.SecondsToWait(Now(), engine_.time().targetFrameRate()));
  return exitCode_;
}

bool Application::WindowOpen(int framesRun) const {
  return !window_->closeRequested() && !engine_.quitRequested() && !FrameLimitReached(framesRun);
}

bool Application::WindowPass(FramePacer& pacer, int& framesRun) {
  lastPassFrames_ = 0;
  if (errorScreen_) return ErrorScreenPass(framesRun);
  if (!WindowOpen(framesRun)) {
    exitCode_ = Finish(kExitOk);
    return false;
  }
  const int due = pacer.FramesDue(Now());
  if (due == 0) window_->PollEvents();  // the input hook only runs inside a frame
  // WindowOpen is tested again before each catch-up frame, because the previous one may have
  // requested a quit. With 4 due, 8 already run and a limit of 10, the ninth frame is not drawn,
  // the tenth is, and the loop ends there.
  for (int i = 0; i < due && WindowOpen(framesRun); ++i) {
    // One picture per batch of catch-up frames.
    renderThisFrame_ = i == due - 1 || FrameLimitReached(framesRun + 1);
    // Counted before the step, so a frame that fails still uses up part of the limit.
    ++framesRun;
    ++lastPassFrames_;
    if (!StepFrame()) {
      ShowErrorScreen(engine_.scenes().lastError());
      // The remaining due frames are dropped and the message appears within this same pass.
      return ErrorScreenPass(framesRun);
    }
  }
  if (due > 0) pacer.Rendered(Now());
  return true;
}

int Application::RunErrorScreen(const std::string& message, int framesShown) {
  ShowErrorScreen(message);
#ifdef __EMSCRIPTEN__
  web::BrowserLoop::Run([this, framesShown]() mutable { return ErrorScreenPass(framesShown) ? 0 : -1; });
#endif
  while (ErrorScreenPass(framesShown)) Sleep(Time::kFrameStep);
  return exitCode_;
}

void Application::ShowErrorScreen(const std::string& message) {
  errorScreen_ = "The game could not load its data:\n\n" + message + "\n\nClose the window to quit.";
}

bool Application::ErrorScreenPass(int& framesShown) {
  // The count rises after the comparison: starting from 0 with a limit of 3, the message is
  // presented three times. After a failure in mid-run the count continues from framesRun, so both
  // kinds of pass share one limit.
  if (window_->closeRequested() || FrameLimitReached(framesShown++)) {
    exitCode_ = kExitBadInput;
    return false;
  }
  // No engine frame runs here, so the input hook cannot poll and closing the window would go
  // unnoticed without this call.
  window_->PollEvents();
  window_->PresentMessage(*errorScreen_);
  return true;
}

// A requested screenshot that cannot be saved turns the given code into kExitFailure.
int Application::Finish(int exitCode) {
  if (settings_.screenshot.empty()) return exitCode;
  std::string error;
  if (SaveScreenshot(engine_, settings_.screenshot, error)) return exitCode;
  ReportError(error);
  return kExitFailure;
}

}  // namespace engine
