/*
 * Converts between UTF-8 or UTF-16LE and CP932 through iconv, reporting failures as a Cp932Error
 * that gives a kind, a byte offset and, when known, the offending character. Iconv::Convert runs a
 * whole input through a fixed buffer and returns errno with the offset where it stopped. The
 * strict converters then examine the input at that offset with a second descriptor to tell
 * malformed input from a valid character CP932 cannot hold. Cp932ToUtf8Lossy replaces bad spots
 * with U+FFFD. Sjis caches conversions of program text under a mutex and throws when a text cannot
 * be represented.
 */
#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace ktr {
namespace {

// iconv descriptors are not re-entrant; each conversion opens its own.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  // Closes the descriptor even when conversion failed, so none is left open.
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts all of `in`; on failure returns errno and the offset it stopped at.
  int Convert(std::string_view in, std::string& out, std::size_t& stoppedAt) {
    out.clear();
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char buffer[1024];
    // E2BIG only means the 1024-byte buffer filled. Its contents are appended and the loop
    // continues with a fresh buffer, so an output of 3000 bytes takes three passes. EINVAL means
    // the input ended mid-character, and any other error is a bad sequence. The non-negative count
    // iconv returns on success is ignored.
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      std::size_t r = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      if (r == static_cast<std::size_t>(-1)) {
        if (errno == E2BIG) continue;
        stoppedAt = static_cast<std::size_t>(inPtr - in.data());
        return errno;
      }
    }
    return 0;
  }

 private:
  iconv_t cd_;
};

// is_transparent together with std::equal_to<> lets the cache be searched with a string_view
// without building a std::string key.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Lead-byte patterns 0xxxxxxx, 110xxxxx, 1110xxxx and 11110xxx give lengths 1 to 4; for example
// 0xE3 & 0xF0 is 0xE0, so 3. A continuation byte or an invalid lead byte counts as 1.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

// offset is the zero-based position where Convert stopped, printed as it is.
std::string Cp932Error::Describe() const {
  switch (kind) {
    case Kind::Unrepresentable:
      return "文字「" + character + "」はShift-JIS(CP932)で保存できません";
    case Kind::InvalidByte:
      return "Shift-JIS(CP932)として読めないバイトがあります(" + std::to_string(offset) +
             "バイト目)";
    case Kind::InvalidUtf8:
      return "文字コードが正しくありません(" + std::to_string(offset) + "バイト目)";
    case Kind::Truncated:
      return "文字の途中で文字列が終わっています(" + std::to_string(offset) + "バイト目)";
  }
  return {};
}

Expected<std::string, Cp932Error> Utf8ToCp932(std::string_view utf8) {
  Iconv conv("CP932", "UTF-8");
  std::string out;
  std::size_t at = 0;
  int err = conv.Convert(utf8, out, at);
  if (err == 0) return out;
  if (err == EINVAL) return MakeUnexpected(Cp932Error{Cp932Error::Kind::Truncated, at, {}});
  // EILSEQ: either not UTF-8 at all, or a valid character CP932 lacks.
  std::size_t len = Utf8Length(static_cast<unsigned char>(utf8[at]));
  std::string ch(utf8.substr(at, len));
  std::string check;
  std::size_t dummy = 0;
  Iconv validate("UTF-32LE", "UTF-8");
  // A single byte of 0x80 or above cannot stand alone in UTF-8.
  if (len == 1 && static_cast<unsigned char>(utf8[at]) >= 0x80) {
    return MakeUnexpected(Cp932Error{Cp932Error::Kind::InvalidUtf8, at, {}});
  }
  // If the bytes decode as UTF-8, they form a real character that CP932 lacks, and that character
  // is reported.
  if (validate.Convert(ch, check, dummy) != 0) {
    return MakeUnexpected(Cp932Error{Cp932Error::Kind::InvalidUtf8, at, {}});
  }
  return MakeUnexpected(Cp932Error{Cp932Error::Kind::Unrepresentable, at, ch});
}

Expected<std::string, Cp932Error> Cp932ToUtf8(std::string_view cp932) {
  Iconv conv("UTF-8", "CP932");
  std::string out;
  std::size_t at = 0;
  int err = conv.Convert(cp932, out, at);
  if (err == 0) return out;
  auto kind = err == EINVAL ? Cp932Error::Kind::Truncated : Cp932Error::Kind::InvalidByte;
  return MakeUnexpected(Cp932Error{kind, at, {}});
}

Expected<std::string, Cp932Error> Utf16LeToCp932(std::string_view utf16le) {
  Iconv conv("CP932", "UTF-16LE");
  std::string out;
  std::size_t at = 0;
  int err = conv.Convert(utf16le, out, at);
  if (err == 0) return out;
  if (err == EINVAL) return MakeUnexpected(Cp932Error{Cp932Error::Kind::Truncated, at, {}});
  std::string ch;
  std::size_t dummy = 0;
  Iconv toUtf8("UTF-8", "UTF-16LE");
  // First tries one 16-bit unit, then up to four bytes for a surrogate pair. Convert clears its
  // output, so the second attempt replaces the first. If neither decodes, the character stays
  // empty.
  std::string_view rest = utf16le.substr(at, std::min<std::size_t>(4, utf16le.size() - at));
  std::string decoded;
  if (toUtf8.Convert(rest.substr(0, 2), decoded, dummy) == 0 ||
      toUtf8.Convert(rest, decoded, dummy) == 0) {
    ch = decoded;
  }
  return MakeUnexpected(Cp932Error{Cp932Error::Kind::Unrepresentable, at, ch});
}

std::string Cp932ToUtf8Lossy(std::string_view cp932) {
  Iconv conv("UTF-8", "CP932");
  std::string result;
  while (!cp932.empty()) {
    std::string part;
    std::size_t at = 0;
    // The same descriptor is reused. After each failure the bytes already converted are kept, one
    // U+FFFD is added, and conversion resumes one byte past the stop offset.
    int err = conv.Convert(cp932, part, at);
    result += part;
    if (err == 0) break;
    result += "\xEF\xBF\xBD";  // U+FFFD
    cp932.remove_prefix(at + 1);
  }
  return result;
}

const std::string& Sjis(std::string_view utf8) {
  static std::mutex mutex;
  // Keys are copies: the caller's text may be a view into a buffer that goes
  // away. Lookups by view need no copy.
  static std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> cache;
  std::lock_guard lock(mutex);
  auto it = cache.find(utf8);
  if (it != cache.end()) return it->second;
  auto converted = Utf8ToCp932(utf8);
  if (!converted) {
    // Program text is expected to convert; failing to do so is treated as a logic error rather
    // than returned to the caller.
    throw std::logic_error("program text not representable in CP932: " + std::string(utf8));
  }
  return cache.emplace(std::string(utf8), std::move(*converted)).first->second;
}

}  // namespace ktr
