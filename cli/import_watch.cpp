#include "cli/import_watch.h"

#include "cli/failure_lines.h"
#include "platform/folder_watch.h"

namespace zelvo::cli {
namespace {

// A commit is a few writes in quick succession; the import waits until they are done.
constexpr std::chrono::milliseconds kQuiet{300};

}  // namespace

void WatchLogs(const std::vector<LogFile>& logs, const CliServices& services,
               const std::string& diary) {
  std::vector<std::string> files;
  for (const LogFile& log : logs) files.push_back(log.path);
  FolderWatch watch(files);  // before the first import, so that a stop waits for it
  ImportLogs(logs, services, diary, false);
  services.Out.flush();
  while (watch.Wait(kQuiet) == FolderWatch::Event::kChanged) {
    RunSayingFailure(services, [&] { ImportLogs(logs, services, diary, false); });
    services.Out.flush();
  }
}

}  // namespace zelvo::cli
