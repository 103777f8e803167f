#include "platform/profile_file.h"

#include <algorithm>
#include <stdexcept>

#include "platform/utf16.h"

namespace zelvo::profile {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kNewLine = "\r\n";

struct Line {
  size_t begin = 0;  // first byte
  size_t end = 0;    // just past the content, before the line ending
  size_t next = 0;   // the next line's first byte
};

enum class Kind { kOther, kHeader, kComment, kKey };

struct Parsed {
  Kind kind = Kind::kOther;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key lines only: trimmed and unquoted
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsQuoted(std::string_view s) {
  return s.size() >= 2 && s.front() == s.back() && (s.front() == '"' || s.front() == '\'');
}

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), Fold);
  return out;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Fold(x) == Fold(y); });
}

size_t ContentStart(std::string_view text) {
  return text.substr(0, kUtf8Bom.size()) == kUtf8Bom ? kUtf8Bom.size() : 0;
}

template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  size_t pos = ContentStart(text);
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    size_t next = end;
    if (next < text.size()) {
      next += (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
    }
    visit(Line{pos, end, next});
    pos = next;
  }
}

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  ForEachLine(text, [&](const Line& line) { lines.push_back(line); });
  return lines;
}

Parsed ParseLine(std::string_view content) {
  const std::string_view line = Trim(content);
  if (line.empty()) return {};
  if (line.front() == '[') {
    const size_t close = line.rfind(']');
    if (close != std::string_view::npos) {
      return {Kind::kHeader, Trim(line.substr(1, close - 1)), {}};
    }
  }
  if (line.front() == ';') return {Kind::kComment, {}, {}};
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  std::string_view value = Trim(line.substr(equals + 1));
  if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
  return {Kind::kKey, Trim(line.substr(0, equals)), value};
}

Parsed ParseLine(std::string_view text, const Line& line) {
  return ParseLine(text.substr(line.begin, line.end - line.begin));
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n", 0) != s.npos; }

bool HasControl(std::string_view s) {
  return HasLineBreak(s) || s.find('\0') != std::string_view::npos;
}

bool HasOuterBlank(std::string_view s) {
  return !s.empty() && (IsBlank(s.front()) || IsBlank(s.back()));
}

void Refuse(const char* what) { throw std::invalid_argument(what); }

// Names and values that would read back differently, or make other lines appear or
// vanish, are refused rather than written.
void CheckWritable(std::string_view section, std::string_view key, std::string_view value) {
  if (section.empty() || HasControl(section) || HasOuterBlank(section) ||
      section.find(']') != section.npos) {
    Refuse("section name cannot be stored in a profile file");
  }
  if (key.empty() || HasControl(key) || HasOuterBlank(key) || key.find('=') != key.npos ||
      key.front() == '[' || key.front() == ';') {
    Refuse("key name cannot be stored in a profile file");
  }
  if (HasControl(value) || HasOuterBlank(value) || IsQuoted(value)) {
    Refuse("value cannot be stored in a profile file");
  }
}

// Position of the first header of section, or lines.size().
size_t FindHeader(std::string_view text, const std::vector<Line>& lines, std::string_view section,
                  size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i) {
    const Parsed p = ParseLine(text, lines[i]);
    if (p.kind == Kind::kHeader && SameName(p.name, section)) return i;
  }
  return lines.size();
}

std::string AppendSection(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view value) {
  std::string out(text);
  const bool has_content = text.size() > ContentStart(text);
  if (has_content && text.back() != '\n' && text.back() != '\r') out += kNewLine;
  out.append("[").append(section).append("]").append(kNewLine);
  out.append(key).append("=").append(value).append(kNewLine);
  return out;
}

// A UTF-16LE file is parsed and changed as UTF-8 and written back as UTF-16LE.
std::string AsUtf8(std::string text) {
  return utf16::HasLittleEndianMark(text) ? utf16::LittleEndianToWtf8(text) : text;
}

template <typename Change>
std::string InFileEncoding(std::string_view text, Change change) {
  if (!utf16::HasLittleEndianMark(text)) return change(text);
  const std::string changed = change(utf16::LittleEndianToWtf8(text));
  return utf16::Wtf8ToLittleEndian(changed).append(utf16::OddTail(text));
}

}  // namespace

Index::Index(std::string text) : text_(AsUtf8(std::move(text))) {
  const std::string_view view = text_;
  std::vector<Section> all;
  const auto offset = [&](std::string_view part) {
    return static_cast<size_t>(part.data() - view.data());
  };
  ForEachLine(view, [&](const Line& line) {
    const Parsed p = ParseLine(view, line);
    if (p.kind == Kind::kHeader) {
      all.push_back({Folded(p.name), keys_.size(), keys_.size()});
    } else if (p.kind == Kind::kKey && !all.empty()) {
      keys_.push_back({offset(p.name), p.name.size(), offset(p.value), p.value.size()});
      all.back().end_key = keys_.size();
    }
  });
  // Keep only the first copy of each name.
  std::stable_sort(all.begin(), all.end(), [](const Section& a, const Section& b) {
    return a.folded_name < b.folded_name;
  });
  all.erase(std::unique(
                all.begin(), all.end(),
                [](const Section& a, const Section& b) { return a.folded_name == b.folded_name; }),
            all.end());
  sections_ = std::move(all);
}

std::optional<std::string> Index::Read(std::string_view section, std::string_view key) const {
  const std::string folded = Folded(section);
  const auto it = std::lower_bound(
      sections_.begin(), sections_.end(), folded,
      [](const Section& s, const std::string& name) { return s.folded_name < name; });
  if (it == sections_.end() || it->folded_name != folded) return std::nullopt;
  const std::string_view text = text_;
  for (size_t i = it->first_key; i < it->end_key; ++i) {
    const Key& k = keys_[i];
    if (SameName(text.substr(k.name_begin, k.name_size), key)) {
      return std::string(text.substr(k.value_begin, k.value_size));
    }
  }
  return std::nullopt;
}

std::optional<std::string> ReadString(std::string_view text, std::string_view section,
                                      std::string_view key) {
  return Index(std::string(text)).Read(section, key);
}

namespace {

std::string WriteUtf8(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
  const std::vector<Line> lines = SplitLines(text);
  const size_t header = FindHeader(text, lines, section);
  if (header == lines.size()) return AppendSection(text, section, key, value);

  const Line* last_key = &lines[header];
  for (size_t i = header + 1; i < lines.size(); ++i) {
    const Parsed p = ParseLine(text, lines[i]);
    if (p.kind == Kind::kHeader) break;
    if (p.kind != Kind::kKey) continue;
    if (SameName(p.name, key)) {
      std::string out(text.substr(0, lines[i].begin));
      out.append(p.name).append("=").append(value).append(text.substr(lines[i].end));
      return out;
    }
    last_key = &lines[i];
  }
  std::string out(text.substr(0, last_key->next));
  if (last_key->next == last_key->end) out += kNewLine;  // the file's last line, unended
  out.append(key).append("=").append(value).append(kNewLine);
  out.append(text.substr(last_key->next));
  return out;
}

std::string EraseUtf8(std::string_view text, std::string_view section) {
  const std::vector<Line> lines = SplitLines(text);
  std::string out;
  size_t kept_from = 0;
  for (size_t h = FindHeader(text, lines, section); h < lines.size();
       h = FindHeader(text, lines, section, h + 1)) {
    out.append(text.substr(kept_from, lines[h].begin - kept_from));
    size_t end = h + 1;
    while (end < lines.size() && ParseLine(text, lines[end]).kind != Kind::kHeader) ++end;
    kept_from = end < lines.size() ? lines[end].begin : text.size();
    h = end - 1;
  }
  out.append(text.substr(kept_from));
  return out;
}

}  // namespace

std::string WriteString(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
  CheckWritable(section, key, value);
  return InFileEncoding(
      text, [&](std::string_view utf8) { return WriteUtf8(utf8, section, key, value); });
}

std::string EraseSection(std::string_view text, std::string_view section) {
  return InFileEncoding(text, [&](std::string_view utf8) { return EraseUtf8(utf8, section); });
}

}  // namespace zelvo::profile
