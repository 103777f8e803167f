#include "support/unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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
  if (child == 0) ::_exit(body());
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

uid_t NobodyUid() { return ::getpwnam("nobody")->pw_uid; }
gid_t NobodyGid() { return ::getpwnam("nobody")->pw_gid; }

int RunWithoutWriteAccess(const std::string& dir, const std::function<int()>& body) {
  // Readable and searchable by everyone, writable by nobody but root.
  if (::chmod(dir.c_str(), ::geteuid() == 0 ? 0755 : 0555) != 0) {
    throw std::runtime_error("chmod " + dir);
  }
  const int result = RunUnprivileged(body);
  ::chmod(dir.c_str(), 0755);
  return result;
}

}  // namespace zelvo::testing
