#pragma once

#include <array>
#include <streambuf>
#include <system_error>

namespace zelvo {

// A stream buffer onto an open file descriptor (standard output, say) that keeps the
// system's reason when a write fails, so that a program can say why its output was lost
// rather than what a later call left in errno.
class DescriptorOutput final : public std::streambuf {
 public:
  explicit DescriptorOutput(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  ~DescriptorOutput() override { sync(); }

  // Empty while every write has gone out.
  std::error_code Failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  std::array<char, 8192> buffer_{};
  std::error_code failure_;
};

}  // namespace zelvo
