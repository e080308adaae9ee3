/*
 * Gives std::cout a 64 KiB buffer that is emptied with write(2), keeping the errno of the first
 * write that fails. CheckedStandardOutput swaps that buffer in for its lifetime and puts the
 * previous one back on destruction. Finish flushes, then turns a recorded error into a failure
 * only for a command that otherwise succeeded.
 */
#include "cli/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "cli/cli.h"

namespace ktr::cli {

StandardOutput::StandardOutput(int fd) : fd_(fd) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool StandardOutput::Drain() {
  const char* at = pbase();
  while (error_ == 0 && at < pptr()) {
    const ssize_t n = ::write(fd_, at, static_cast<std::size_t>(pptr() - at));
    // An interrupted write is retried on the same bytes. A zero-byte write is recorded as EIO, so
    // the loop cannot spin.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n < 0 ? errno : EIO;
      break;
    }
    at += n;
  }
  // After a failure the rest has nowhere to go: it is dropped.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  // An EOF argument is a bare flush request: after draining, it reports success and stores no
  // character.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int StandardOutput::sync() { return Drain() ? 0 : -1; }

CheckedStandardOutput::CheckedStandardOutput()
    : out_(STDOUT_FILENO), previous_(std::cout.rdbuf(&out_)) {}

CheckedStandardOutput::~CheckedStandardOutput() {
  std::cout.flush();
  std::cout.rdbuf(previous_);
}

int CheckedStandardOutput::Finish(int status) {
  std::cout.flush();
  if (out_.error() == 0 || status != kExitOk) return status;
  return Fail(std::string("標準出力に書き込めません (") + std::strerror(out_.error()) + ")");
}

}  // namespace ktr::cli
