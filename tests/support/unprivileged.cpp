#include "support/unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace zelvo::testing {
namespace {

void DropPrivileges(const std::vector<gid_t>& groups) {
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr || ::setgroups(groups.size(), groups.data()) != 0 ||
      ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) {
    std::perror("drop privileges");
    ::_exit(126);
  }
}

}  // namespace

int RunInChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    // Nothing may leave the child but its status: an error would otherwise run the rest
    // of the tests in it.
    try {
      ::_exit(body());
    } catch (const std::exception& error) {
      std::fprintf(stderr, "in the child: %s\n", error.what());
    } catch (...) {
      std::fprintf(stderr, "in the child: an exception\n");
    }
    ::_exit(125);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunUnprivileged(const std::function<int()>& body, const std::vector<gid_t>& groups) {
  return RunInChild([&] {
    if (::geteuid() == 0) DropPrivileges(groups);
    return body();
  });
}

int RunAs(uid_t user, gid_t group, const std::function<int()>& body) {
  return RunInChild([&] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) {
      std::perror("become another user");
      ::_exit(126);
    }
    return body();
  });
}

uid_t NobodyUid() { return ::getpwnam("nobody")->pw_uid; }
gid_t NobodyGid() { return ::getpwnam("nobody")->pw_gid; }

int RunWithoutWriteAccess(const std::string& dir, const std::function<int()>& body) {
  // Readable by everyone, writable by nobody but root: the folder and the files in it,
  // since a writable file in a read-only folder is still saved, in place.
  const auto set_modes = [&](mode_t dir_mode, mode_t file_mode) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.is_regular_file()) ::chmod(entry.path().c_str(), file_mode);
    }
    if (::chmod(dir.c_str(), dir_mode) != 0) throw std::runtime_error("chmod " + dir);
  };
  const bool root = ::geteuid() == 0;
  set_modes(root ? 0755 : 0555, root ? 0644 : 0444);
  const int result = RunUnprivileged(body);
  set_modes(0755, 0644);
  return result;
}

}  // namespace zelvo::testing
