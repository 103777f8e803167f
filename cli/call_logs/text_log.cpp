/*
 * Reads a log through Env and gives its two failures the form other logs use: a std::system_error
 * becomes kUnreadable with the system's message, an empty optional kMissing.
 */
#include "cli/call_logs/text_log.h"

#include <optional>
#include <system_error>

#include "cli/call_logs/call_log.h"

namespace zelvo::cli {

std::string ReadLogText(const std::string& path, Env& files) {
  std::optional<std::string> text;
  try {
    text = files.ReadFile(path);
  } catch (const std::system_error& error) {
    throw CallLogError(CallLogError::Why::kUnreadable, path, error.code().message());
  }
  if (!text) throw CallLogError(CallLogError::Why::kMissing, path, "");
  return *std::move(text);
}

}  // namespace zelvo::cli
