#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Text in the Windows profile-file (INI) layout, read and written as the Windows
// profile-file services do, so that a file written there reads the same here.
//
// Reading: a line whose first non-blank character is "[" is a section header, its
// name running to the last "]" of the line; ";" starts a comment line; a key line
// holds "="; names and values lose surrounding blanks and tabs, and a value wrapped
// in one matching pair of quotes loses the pair. Names match case-insensitively for
// ASCII letters, byte for byte otherwise. The first copy of a section, and within it
// of a key, wins. CRLF, LF and a lone CR each end a line; a leading UTF-8 byte-order
// mark is skipped. A file that starts with a UTF-16 byte-order mark is read as UTF-16
// in the mark's byte order (names and values come back as UTF-8) and written back in
// it. A file that starts with a UTF-32 mark throws std::invalid_argument, for reading
// and writing alike: it is never written in two encodings.
//
// Writing changes only what it must: every other byte stays as it was.
namespace zelvo::profile {

// The value of key in section, or nullopt when either is missing.
std::optional<std::string> ReadString(std::string_view text, std::string_view section,
                                      std::string_view key);

// text with key set to value: a key already there keeps its place and spelling; a new
// key follows the section's last key line; a new section goes at the end. Throws
// std::invalid_argument for a name or value the layout cannot hold.
std::string WriteString(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

// A section's keys and their values, in file order.
using KeyValues = std::vector<std::pair<std::string, std::string>>;

// text with each of values written as WriteString writes them one after another, in one
// pass over the text however many there are: a key already there keeps its place, new
// ones follow the section's last key line in their order.
std::string WriteStrings(std::string_view text, std::string_view section, const KeyValues& values);

// text without every copy of section: each header and the lines up to the next one.
std::string EraseSection(std::string_view text, std::string_view section);

// The keys of the first copy of section and their values, in file order; of two copies of
// a key the first.
KeyValues SectionValues(std::string_view text, std::string_view section);

// One parse of a file, for many look-ups. It keeps the text and the place of each
// section's first header, so it costs little more memory than the file itself.
class Index {
 public:
  // Throws std::length_error for text beyond 4 GiB.
  explicit Index(std::string text);
  std::optional<std::string> Read(std::string_view section, std::string_view key) const;
  KeyValues Values(std::string_view section) const;  // as SectionValues
  // The names of the sections, first copies only, in file order.
  std::vector<std::string> SectionNames() const;

 private:
  struct Header {  // the section name's place in text_
    uint32_t name_begin = 0;
    uint32_t name_size = 0;
  };
  std::string_view NameOf(const Header& header) const;
  // The section's first header, or null when the text has none.
  const Header* Find(std::string_view section) const;

  std::string text_;
  std::vector<Header> headers_;  // first copies only, sorted by name
};

}  // namespace zelvo::profile
