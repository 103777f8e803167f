#pragma once

#include "cli/call_logs/call_log.h"

namespace zelvo::cli {

// Twinkle: ~/.twinkle/twinkle.ch, a text file of one call a line.
class Twinkle final : public CallLog {
 public:
  std::string Source() const override { return "twinkle"; }
  std::vector<std::string> UsualPlaces(const UserFolders& folders) const override;
  std::vector<Call> Read(const std::string& path, Env& files) const override;
};

}  // namespace zelvo::cli
