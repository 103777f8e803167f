#include "platform/mem_env.h"

#include <cerrno>
#include <system_error>

namespace zelvo {

std::optional<std::string> MemEnv::ReadFile(const std::string& path) {
  ++reads_;
  const auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

void MemEnv::ReplaceFile(const std::string& path, std::string_view bytes) {
  if (read_only_) throw std::system_error(EROFS, std::generic_category(), path);
  ++writes_;
  files_[path] = std::string(bytes);
}

}  // namespace zelvo
