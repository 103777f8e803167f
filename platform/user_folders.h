#pragma once

#include <string>

namespace zelvo {

// Where the user's applications keep their files.
struct UserFolders {
  std::string Home;      // $HOME
  std::string DataHome;  // $XDG_DATA_HOME, by default ~/.local/share
};

// This process's user's folders, from the environment; empty for a user without a home.
UserFolders CurrentUserFolders();

}  // namespace zelvo
