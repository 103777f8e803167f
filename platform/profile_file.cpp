#include "platform/profile_file.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>

#include "core/profile_names.h"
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

size_t ContentStart(std::string_view text) {
  return text.substr(0, kUtf8Bom.size()) == kUtf8Bom ? kUtf8Bom.size() : 0;
}

// The line that starts at pos.
Line LineAt(std::string_view text, size_t pos) {
  size_t end = pos;
  while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
  size_t next = end;
  if (next < text.size()) {
    next += (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
  }
  return Line{pos, end, next};
}

// Calls visit for each line from pos on, until it returns false.
template <typename Visit>
void ForEachLine(std::string_view text, size_t pos, Visit visit) {
  while (pos < text.size()) {
    const Line line = LineAt(text, pos);
    if (!visit(line)) return;
    pos = line.next;
  }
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

// The first header line of section, if any.
// A quick look before the full parse: most lines of a diary are key lines.
bool MayBeHeader(std::string_view text, const Line& line) {
  size_t at = line.begin;
  while (at < line.end && IsBlank(text[at])) ++at;
  return at < line.end && text[at] == '[';
}

std::optional<Line> FindHeader(std::string_view text, std::string_view section) {
  std::optional<Line> found;
  ForEachLine(text, ContentStart(text), [&](const Line& line) {
    if (!MayBeHeader(text, line)) return true;
    const Parsed p = ParseLine(text, line);
    if (p.kind == Kind::kHeader && SameName(p.name, section)) found = line;
    return !found;
  });
  return found;
}

// The value of the first key line of key below the header, up to the next header.
std::optional<std::string> FindValue(std::string_view text, const Line& header,
                                     std::string_view key) {
  std::optional<std::string> value;
  ForEachLine(text, header.next, [&](const Line& line) {
    const Parsed p = ParseLine(text, line);
    if (p.kind == Kind::kKey && SameName(p.name, key)) value = std::string(p.value);
    return !value && p.kind != Kind::kHeader;
  });
  return value;
}

// The key lines below the header, up to the next one; of two copies of a key the first.
KeyValues ValuesBelow(std::string_view text, const Line& header) {
  KeyValues values;
  std::set<std::string> seen;  // folded
  ForEachLine(text, header.next, [&](const Line& line) {
    const Parsed p = ParseLine(text, line);
    if (p.kind == Kind::kHeader) return false;
    if (p.kind != Kind::kKey) return true;
    if (seen.insert(FoldedName(p.name)).second) values.emplace_back(p.name, p.value);
    return true;
  });
  return values;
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

// A UTF-32 file cannot be read here, and lines added to it in another encoding would
// leave a file in two.
void CheckEncoding(std::string_view text) {
  if (utf16::HasUtf32Mark(text)) throw std::invalid_argument("profile file in UTF-32");
}

// A UTF-16 file is parsed and changed as UTF-8 and written back in its own byte order.
std::string AsUtf8(std::string text) {
  CheckEncoding(text);
  if (const auto order = utf16::MarkOf(text)) return utf16::ToWtf8(text, *order);
  return text;
}

template <typename Change>
std::string InFileEncoding(std::string_view text, Change change) {
  CheckEncoding(text);
  const auto order = utf16::MarkOf(text);
  if (!order) return change(text);
  const std::string changed = change(utf16::ToWtf8(text, *order));
  return utf16::FromWtf8(changed, *order).append(utf16::OddTail(text));
}

// Names compared as the profile services match them: ASCII letters in either case.
int CompareNames(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(FoldedLetter(a[i]));
    const auto y = static_cast<unsigned char>(FoldedLetter(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

Index::Index(std::string text) : text_(AsUtf8(std::move(text))) {
  const std::string_view view = text_;
  if (view.size() > UINT32_MAX) throw std::length_error("profile file too large");
  ForEachLine(view, ContentStart(view), [&](const Line& line) {
    if (!MayBeHeader(view, line)) return true;
    const Parsed p = ParseLine(view, line);
    if (p.kind == Kind::kHeader) {
      headers_.push_back({static_cast<uint32_t>(p.name.data() - view.data()),
                          static_cast<uint32_t>(p.name.size())});
    }
    return true;
  });
  // Sorted by name and then by place, so that the first copy of each name leads.
  std::sort(headers_.begin(), headers_.end(), [&](const Header& a, const Header& b) {
    const int order = CompareNames(NameOf(a), NameOf(b));
    return order != 0 ? order < 0 : a.name_begin < b.name_begin;
  });
  headers_.erase(std::unique(headers_.begin(), headers_.end(),
                             [&](const Header& a, const Header& b) {
                               return CompareNames(NameOf(a), NameOf(b)) == 0;
                             }),
                 headers_.end());
  headers_.shrink_to_fit();
}

std::string_view Index::NameOf(const Header& header) const {
  return std::string_view(text_).substr(header.name_begin, header.name_size);
}

const Index::Header* Index::Find(std::string_view section) const {
  const auto it = std::lower_bound(
      headers_.begin(), headers_.end(), section,
      [&](const Header& h, std::string_view name) { return CompareNames(NameOf(h), name) < 0; });
  if (it == headers_.end() || CompareNames(NameOf(*it), section) != 0) return nullptr;
  return &*it;
}

std::optional<std::string> Index::Read(std::string_view section, std::string_view key) const {
  const Header* header = Find(section);
  if (header == nullptr) return std::nullopt;
  return FindValue(text_, LineAt(text_, header->name_begin), key);
}

KeyValues Index::Values(std::string_view section) const {
  const Header* header = Find(section);
  if (header == nullptr) return {};
  return ValuesBelow(text_, LineAt(text_, header->name_begin));
}

std::vector<std::string> Index::SectionNames() const {
  std::vector<Header> in_file_order = headers_;
  std::sort(in_file_order.begin(), in_file_order.end(),
            [](const Header& a, const Header& b) { return a.name_begin < b.name_begin; });
  std::vector<std::string> names;
  for (const Header& h : in_file_order) names.emplace_back(NameOf(h));
  return names;
}

std::optional<std::string> ReadString(std::string_view text, std::string_view section,
                                      std::string_view key) {
  const auto read = [&](std::string_view utf8) -> std::optional<std::string> {
    const std::optional<Line> header = FindHeader(utf8, section);
    return header ? FindValue(utf8, *header, key) : std::nullopt;
  };
  CheckEncoding(text);
  if (const auto order = utf16::MarkOf(text)) return read(utf16::ToWtf8(text, *order));
  return read(text);
}

KeyValues SectionValues(std::string_view text, std::string_view section) {
  const auto values = [&](std::string_view utf8) {
    const std::optional<Line> header = FindHeader(utf8, section);
    return header ? ValuesBelow(utf8, *header) : KeyValues{};
  };
  CheckEncoding(text);
  if (const auto order = utf16::MarkOf(text)) return values(utf16::ToWtf8(text, *order));
  return values(text);
}

namespace {

// text with key set in the first copy of section; see WriteString.
std::string WriteUtf8(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
  const std::optional<Line> header = FindHeader(text, section);
  if (!header) return AppendSection(text, section, key, value);
  Line last_key = *header;
  std::optional<Line> same_key;
  ForEachLine(text, header->next, [&](const Line& line) {
    const Parsed p = ParseLine(text, line);
    if (p.kind == Kind::kHeader) return false;
    if (p.kind != Kind::kKey) return true;
    if (SameName(p.name, key)) {
      same_key = line;
      return false;
    }
    last_key = line;
    return true;
  });
  if (same_key) {
    const Parsed p = ParseLine(text, *same_key);
    std::string out(text.substr(0, same_key->begin));
    out.append(p.name).append("=").append(value).append(text.substr(same_key->end));
    return out;
  }
  std::string out(text.substr(0, last_key.next));
  if (last_key.next == last_key.end) out += kNewLine;  // the file's last line, unended
  out.append(key).append("=").append(value).append(kNewLine);
  out.append(text.substr(last_key.next));
  return out;
}

// text with every key of values set in the first copy of section; see WriteStrings.
std::string WriteAllUtf8(std::string_view text, std::string_view section, const KeyValues& values) {
  const std::optional<Line> header = FindHeader(text, section);
  // The section's key lines, first copies, by folded name; and where new keys go.
  std::map<std::string, Line> lines;
  std::optional<Line> last_key = header;
  if (header) {
    ForEachLine(text, header->next, [&](const Line& line) {
      const Parsed p = ParseLine(text, line);
      if (p.kind == Kind::kHeader) return false;
      if (p.kind != Kind::kKey) return true;
      lines.emplace(FoldedName(p.name), line);
      last_key = line;
      return true;
    });
  }
  // Each key's last value; new keys in the order first written.
  std::map<size_t, std::pair<Line, std::string>> replaced;  // by the line's start: its new text
  std::vector<std::pair<std::string, std::string>> added;
  std::map<std::string, size_t> added_at;  // folded name: index in added
  for (const auto& [key, value] : values) {
    const std::string folded_key = FoldedName(key);
    if (const auto it = lines.find(folded_key); it != lines.end()) {
      const Parsed p = ParseLine(text, it->second);
      replaced[it->second.begin] = {it->second, std::string(p.name) + "=" + value};
    } else if (const auto at = added_at.find(folded_key); at != added_at.end()) {
      added[at->second].second = value;
    } else {
      added_at.emplace(folded_key, added.size());
      added.emplace_back(key, value);
    }
  }
  std::string new_lines;
  for (const auto& [key, value] : added)
    new_lines.append(key).append("=").append(value).append(kNewLine);
  if (!header) {
    if (added.empty()) return std::string(text);
    std::string out(text);
    const bool has_content = text.size() > ContentStart(text);
    if (has_content && text.back() != '\n' && text.back() != '\r') out += kNewLine;
    return out.append("[").append(section).append("]").append(kNewLine).append(new_lines);
  }
  std::string out;
  size_t copied = 0;
  for (const auto& [begin, change] : replaced) {
    out.append(text.substr(copied, begin - copied)).append(change.second);
    copied = change.first.end;
  }
  out.append(text.substr(copied, last_key->next - copied));
  if (!added.empty()) {
    if (last_key->next == last_key->end) out += kNewLine;  // the file's last line, unended
    out.append(new_lines);
  }
  return out.append(text.substr(last_key->next));
}

std::string EraseUtf8(std::string_view text, std::string_view section) {
  std::string out;
  size_t kept_from = 0;  // the start of the lines kept since the last erased run
  bool erasing = false;
  ForEachLine(text, ContentStart(text), [&](const Line& line) {
    if (!MayBeHeader(text, line)) return true;
    const Parsed p = ParseLine(text, line);
    if (p.kind != Kind::kHeader) return true;
    const bool erase = SameName(p.name, section);
    if (erase && !erasing) out.append(text.substr(kept_from, line.begin - kept_from));
    if (!erase && erasing) kept_from = line.begin;
    erasing = erase;
    return true;
  });
  if (!erasing) out.append(text.substr(kept_from));
  return out;
}

}  // namespace

std::string WriteString(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
  CheckWritable(section, key, value);
  return InFileEncoding(
      text, [&](std::string_view utf8) { return WriteUtf8(utf8, section, key, value); });
}

std::string WriteStrings(std::string_view text, std::string_view section, const KeyValues& values) {
  for (const auto& [key, value] : values) CheckWritable(section, key, value);
  return InFileEncoding(text,
                        [&](std::string_view utf8) { return WriteAllUtf8(utf8, section, values); });
}

std::string EraseSection(std::string_view text, std::string_view section) {
  return InFileEncoding(text, [&](std::string_view utf8) { return EraseUtf8(utf8, section); });
}

}  // namespace zelvo::profile
