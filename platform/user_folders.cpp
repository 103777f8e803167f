#include "platform/user_folders.h"

#include <cstdlib>

namespace zelvo {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

UserFolders CurrentUserFolders() {
  UserFolders folders{Variable("HOME"), Variable("XDG_DATA_HOME")};
  // XDG data folders are absolute; a relative value is ignored, as other programs do.
  if (folders.DataHome.empty() || folders.DataHome.front() != '/') {
    folders.DataHome = folders.Home.empty() ? std::string() : folders.Home + "/.local/share";
  }
  return folders;
}

}  // namespace zelvo
