/*
 * Turns file changes and stop signals into one blocking wait. The constructor routes the stop
 * signals into a signalfd and puts an inotify watch on each file's folder. Wait calls Next, which
 * polls both descriptors once and reduces what it reads to a change, a stop or nothing; watches_
 * tells it which names in a folder count.
 */
#include "platform/folder_watch.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/file_path.h"

namespace zelvo {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

// A change to a file as its writer makes it: written, created, renamed over or removed.
constexpr uint32_t kChanges = IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_DELETE;
// However busy the log, an import follows its first change within this.
constexpr std::chrono::milliseconds kLongestWait{5000};

}  // namespace

FolderWatch::FolderWatch(const std::vector<std::string>& files) {
  const sigset_t stops = StopSignals();
  // Blocking comes before signalfd: a signal left unblocked would take its usual action instead of
  // staying pending to be read. The mask is the calling thread's, and threads it starts later
  // inherit it.
  if (pthread_sigmask(SIG_BLOCK, &stops, nullptr) != 0) Fail("pthread_sigmask");
  signals_ = signalfd(-1, &stops, SFD_CLOEXEC);
  if (signals_ < 0) Fail("signalfd");
  inotify_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (inotify_ < 0) Fail("inotify_init1");
  for (const std::string& file : files) {
    const std::string folder = DirectoryOf(file);
    // The folder is watched, not the file, so a file renamed over the old one is still seen. Files
    // in one folder get the same watch number, hence their names gather in one set.
    const int watch = inotify_add_watch(inotify_, folder.c_str(), kChanges);
    if (watch < 0) Fail(folder);
    const std::string name = NameOf(file);
    watches_[watch].insert({name, name + "-wal", name + "-journal"});
  }
}

FolderWatch::~FolderWatch() {
  if (inotify_ >= 0) ::close(inotify_);
  if (signals_ >= 0) ::close(signals_);
}

FolderWatch::Seen FolderWatch::Next(int timeout_ms) {
  pollfd fds[2] = {{signals_, POLLIN, 0}, {inotify_, POLLIN, 0}};
  const int ready = ::poll(fds, 2, timeout_ms);
  if (ready < 0) {
    if (errno == EINTR) return Seen::kNothing;
    Fail("poll");
  }
  // Signals are looked at first, so a stop wins over a change that arrives with it.
  if (fds[0].revents & POLLIN) {
    signalfd_siginfo info;
    if (::read(signals_, &info, sizeof info) == sizeof info) return Seen::kStop;
  }
  Seen seen = Seen::kNothing;
  if (fds[1].revents & POLLIN) {
    alignas(inotify_event) char buffer[8192];
    const ssize_t size = ::read(inotify_, buffer, sizeof buffer);
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Events vary in length: the name that follows each header takes len bytes.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->len == 0) continue;
      const auto names = watches_.find(event->wd);
      if (names != watches_.end() && names->second.count(event->name)) seen = Seen::kChange;
    }
  }
  return seen;
}

FolderWatch::Event FolderWatch::Wait(std::chrono::milliseconds quiet) {
  Seen seen;
  while ((seen = Next(-1)) != Seen::kChange) {
    if (seen == Seen::kStop) return Event::kStopped;
  }
  // Then until the writer has been quiet for a while.
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  // With quiet at 500 ms and changes at 0, 300 and 600 ms, this returns at about 1100 ms.
  while (std::chrono::steady_clock::now() < deadline) {
    seen = Next(static_cast<int>(quiet.count()));
    if (seen == Seen::kStop) return Event::kStopped;
    if (seen == Seen::kNothing) break;
  }
  return Event::kChanged;
}

}  // namespace zelvo
