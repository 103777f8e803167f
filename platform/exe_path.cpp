/*
 * Asks Linux's /proc for the running program's path and cuts off the file name.
 */
#include "platform/exe_path.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zelvo {

std::string ExecutableDirectory() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
  // readlink truncates silently, so a full buffer counts as too long.
  if (n < 0 || static_cast<size_t>(n) >= sizeof path) {
    throw std::system_error(n < 0 ? errno : ENAMETOOLONG, std::generic_category(),
                            "path of the running executable");
  }
  // readlink adds no terminating null, hence the explicit length.
  const std::string exe(path, static_cast<size_t>(n));
  return exe.substr(0, exe.rfind('/') + 1);
}

}  // namespace zelvo
