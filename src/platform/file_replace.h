// Replacing a file's contents so that the file is always either wholly the
// old one or wholly the new one, and on disk before anyone is told it was
// written. Documents, PDFs and images all go out through here.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/expected.h"

namespace ktr {

// The steps of a replacement, in the order they are taken.
enum class ReplaceStep {
  OpenUnnamed,  // the unnamed file in the target's folder (O_TMPFILE)
  OpenNamed,    // a named temporary file, where the file system has no unnamed ones
  Write,
  Flush,  // fsync of the new contents
  Close,
  Name,   // giving the unnamed file a temporary name
  Rename  // the temporary name over the target
};

struct ReplaceFailure {
  ReplaceStep step;
  int error;  // errno

  // Japanese (UTF-8): what failed and the system's reason.
  std::string Describe() const;
};

// Writes bytes to a new file in the folder of path and renames it over path
// once it is complete and flushed. A symbolic link at path is followed: the
// file it points to is replaced and the link stays. An existing file keeps
// its permission bits; a new one gets 0666 less the umask. On failure the
// previous file is untouched and nothing new is left in the folder, names
// of any length the system allows included: temporary names are short and
// never derived from the target's.
Expected<Done, ReplaceFailure> ReplaceFile(const std::string& path,
                                           std::span<const std::uint8_t> bytes);

// For tests: called before each step; a non-zero result makes that step fail
// with it as errno. An empty function (the default) injects nothing.
using ReplaceFaultHook = std::function<int(ReplaceStep)>;
void SetReplaceFaultHookForTesting(ReplaceFaultHook hook);

}  // namespace ktr
