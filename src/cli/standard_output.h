// Standard output of the commands, written with write(2) so that a failure
// (a full disk, /dev/full, a closed descriptor) is known with its reason and
// ends the program with an error instead of passing unnoticed.
#pragma once

#include <array>
#include <streambuf>

namespace ktr::cli {

class StandardOutput : public std::streambuf {
 public:
  explicit StandardOutput(int fd);
  // errno of the first write that failed; 0 while every write succeeded.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  int error_ = 0;
  std::array<char, 1 << 16> buffer_;
};

// Sends std::cout through a StandardOutput on descriptor 1 while it lives.
class CheckedStandardOutput {
 public:
  CheckedStandardOutput();
  ~CheckedStandardOutput();
  CheckedStandardOutput(const CheckedStandardOutput&) = delete;
  CheckedStandardOutput& operator=(const CheckedStandardOutput&) = delete;

  // Flushes; a failed write turns a command's success into exit status 2
  // with one line on stderr. A command that failed has said so already.
  int Finish(int status);

 private:
  StandardOutput out_;
  std::streambuf* previous_;
};

}  // namespace ktr::cli
