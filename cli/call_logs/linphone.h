#pragma once

#include "cli/call_logs/call_log.h"

namespace zelvo::cli {

// Linphone (the desktop application and linphonec): call-history.db, SQLite, table
// call_history.
class Linphone final : public CallLog {
 public:
  std::string Source() const override { return "linphone"; }
  std::vector<std::string> UsualPlaces(const UserFolders& folders) const override;
  std::vector<Call> Read(const std::string& path, Env& files) const override;
};

}  // namespace zelvo::cli
