#pragma once

#include "cli/call_logs/call_log.h"

namespace zelvo::cli {

// Plasma Dialer: calls.sqlite, SQLite, table History.
class PlasmaDialer final : public CallLog {
 public:
  std::string Source() const override { return "plasma-dialer"; }
  std::vector<std::string> UsualPlaces(const UserFolders& folders) const override;
  std::vector<Call> Read(const std::string& path, Env& files) const override;
};

}  // namespace zelvo::cli
