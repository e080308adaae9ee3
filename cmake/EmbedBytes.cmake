# Writes a .cpp that defines `std::span<const std::uint8_t> FUNCTION()` over
# the bytes of INPUT, so the core carries its resources without Qt's.
function(ktr_embed_bytes input output function)
  file(READ ${input} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
  file(CONFIGURE OUTPUT ${output} CONTENT
"// Generated from ${input} at configure time; do not edit.
#include <cstdint>
#include <span>

namespace ktr {
namespace {
constexpr std::uint8_t kBytes[] = {
${bytes}
};
}  // namespace

std::span<const std::uint8_t> ${function}() { return kBytes; }

}  // namespace ktr
" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
endfunction()
