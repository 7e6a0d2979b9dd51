// The save store's reader on the player record: the bytes up to the first NUL
// are save.json, the rest its mirror save.json.bak. Whatever loads is saved
// back, which writes the other keys of the file out again.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "platform/services/ManualClock.h"
#include "platform/storage/SaveStore.h"
#include "player/UserInfo.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir = fuzz::ScratchFolder() / ("twinroll-fuzz-save-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string_view text = fuzz::Text(data, size);
  const size_t split = std::min(text.find('\0'), text.size());
  Write(dir / engine::SaveStore::kFileName, text.substr(0, split));
  if (split < text.size())
    Write(dir / (std::string(engine::SaveStore::kFileName) + engine::SaveStore::kBackupSuffix), text.substr(split + 1));

  const engine::ManualClock clock;
  std::ostringstream log;
  engine::SaveStore store(dir, clock, log);
  if (auto record = store.Load<UserInfo>("user_info")) store.Save("user_info", *record);
  store.WaitIdle();  // the write happens here, before the folder goes
  fs::remove_all(dir);
  return 0;
}
