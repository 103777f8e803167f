#include "core/day_total.h"

#include <algorithm>
#include <limits>

namespace zelvo {

int32_t ClampToFile(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void SaveDayTotal(IniFile& diary, const std::string& section, const std::string& key,
                  const std::function<int64_t(int32_t stored)>& total,
                  const std::string& leaving_section) {
  diary.Update([&](IniFile& file) {
    const int32_t stored = file.ReadInteger(section, key, 0);
    file.WriteInteger(section, key, ClampToFile(total(stored)));
    file.EraseSection(leaving_section);
  });
}

}  // namespace zelvo
