/*
 * Buffers stream output and writes it to a descriptor when full or synced, until a first error
 * ends all writing.
 */
#include "platform/descriptor_output.h"

#include <unistd.h>

#include <cerrno>

namespace zelvo {

bool DescriptorOutput::Drain() {
  const char* next = pbase();
  while (!failure_ && next < pptr()) {
    // A write may take only part of the bytes, so the loop resumes at next.
    const ssize_t written = ::write(fd_, next, static_cast<size_t>(pptr() - next));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) failure_ = std::error_code(errno, std::generic_category());
    if (written > 0) next += written;
  }
  // Empties the buffer even after a failure; failure_ stays set, so later drains write nothing.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return !failure_;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  // An eof argument asks for a flush only, with no character to store.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int DescriptorOutput::sync() { return Drain() ? 0 : -1; }

}  // namespace zelvo
