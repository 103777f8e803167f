#pragma once

#include "cli/call_logs/call_log.h"

namespace zelvo::cli {

// GNOME Calls: records.db, SQLite in WAL mode, table calls.
class GnomeCalls final : public CallLog {
 public:
  std::string Source() const override { return "gnome-calls"; }
  std::vector<std::string> UsualPlaces(const UserFolders& folders) const override;
  std::vector<Call> Read(const std::string& path, Env& files) const override;
};

}  // namespace zelvo::cli
