// The one place where text changes encoding: CP932 (Shift-JIS with the
// Windows extensions, what the document file and the page layout hold) to
// UTF-8 and back.
#pragma once

#include <string>
#include <string_view>

#include "platform/expected.h"

namespace ktr {

struct Cp932Error {
  enum class Kind {
    Unrepresentable,  // a character CP932 has no code for (encoding)
    InvalidByte,      // a byte sequence that is not CP932 (decoding)
    InvalidUtf8,      // a byte sequence that is not UTF-8 (encoding)
    Truncated,        // the text ends inside a character
  };
  Kind kind;
  std::size_t offset;     // byte offset of the offending character in the input
  std::string character;  // the offending character as UTF-8 (empty when it has none)

  std::string Describe() const;  // Japanese, for messages
};

// Whether a byte starts a double-byte CP932 character. Layout that counts
// bytes uses it so that no character is ever cut in two.
constexpr bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Length in bytes of the character starting at s[i] (1 or 2; 1 for a lead
// byte with nothing after it).
constexpr std::size_t Cp932CharLength(std::string_view s, std::size_t i) {
  return IsCp932LeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// UTF-8 → CP932. Fails on the first character CP932 cannot hold.
Expected<std::string, Cp932Error> Utf8ToCp932(std::string_view utf8);

// CP932 → UTF-8. Fails on the first byte that is not CP932.
Expected<std::string, Cp932Error> Cp932ToUtf8(std::string_view cp932);

// UTF-16LE code units (the wide strings of older files) → CP932.
Expected<std::string, Cp932Error> Utf16LeToCp932(std::string_view utf16le);

// CP932 → UTF-8 for display: every invalid byte becomes U+FFFD, never fails.
std::string Cp932ToUtf8Lossy(std::string_view cp932);

// The CP932 bytes of a UTF-8 text of the program's own (a literal or a
// table entry), converted once and kept for the life of the program. Only
// for texts known to be representable.
const std::string& Sjis(std::string_view utf8);

}  // namespace ktr
