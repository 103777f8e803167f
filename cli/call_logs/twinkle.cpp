#include "cli/call_logs/twinkle.h"

#include "cli/call_logs/log_time.h"
#include "cli/call_logs/text_log.h"

// The layout, as Twinkle 1.10 writes it:
// - src/call_history.cpp: the file DIR_HOME/USER_DIR/twinkle.ch, ~/.twinkle/twinkle.ch;
//   its header; a record's 20 fields from t_call_record::create_file_record, the first
//   three time_start, time_answer (0 for a call never answered) and time_end, in Unix
//   seconds; only the last sys_config->get_ch_max_size() calls kept, 50 by default;
// - src/utils/record_file.hpp: the header written as "# " and the field names, one
//   record a line, the fields joined by "|" with that and "\" escaped by a "\" (and a
//   "#" starting a field), the whole file rewritten at each call.
namespace zelvo::cli {
namespace {

constexpr std::string_view kHeader = "# time_start|time_answer|time_end|direction|";
constexpr size_t kFields = 20;

// The fields of a record, each still escaped: only the count and the first three,
// digits alone, matter here.
std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      fields.back() += line[++i];
    } else if (line[i] == '|') {
      fields.emplace_back();
    } else {
      fields.back() += line[i];
    }
  }
  return fields;
}

}  // namespace

std::vector<std::string> Twinkle::UsualPlaces(const UserFolders& folders) const {
  return {folders.Home + "/.twinkle/twinkle.ch"};
}

std::vector<Call> Twinkle::Read(const std::string& path, Env& files) const {
  const std::string text = ReadLogText(path, files);
  if (text.compare(0, kHeader.size(), kHeader) != 0) {
    throw CallLogError(CallLogError::Why::kUnknownLayout, path,
                       "its first line is not \"" + std::string(kHeader) + "...\"");
  }
  std::vector<Call> calls;
  size_t line_number = 0;
  // A last line without its end is one being written: it is left for the next import.
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    ++line_number;
    std::string_view line(text.data() + at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> fields = Fields(line);
    const std::optional<int64_t> start =
        fields.size() == kFields ? UnixSeconds(fields[0]) : std::nullopt;
    const std::optional<int64_t> answer =
        fields.size() == kFields ? UnixSeconds(fields[1]) : std::nullopt;
    const std::optional<int64_t> stop =
        fields.size() == kFields ? UnixSeconds(fields[2]) : std::nullopt;
    if (!start || !answer || !stop) {
      throw CallLogError(CallLogError::Why::kGarbled, path,
                         "line " + std::to_string(line_number) + " is no call record");
    }
    const int64_t seconds = *answer == 0 || *stop < *answer ? 0 : *stop - *answer;
    calls.push_back({Source(), *start, seconds});
  }
  return calls;
}

}  // namespace zelvo::cli
