#include "platform/dc.h"

#include <algorithm>

#include "platform/cp932.h"

namespace ktr {
namespace {

// No character of the faces is narrower than an eighth of its em, which is
// 2 × size twips: each byte of a text takes at least size ÷ 4 twips.
constexpr std::size_t kNarrowestByteDivisor = 4;

}  // namespace

std::string_view Dc::ShownPart(std::string_view cp932) const {
  const auto size = static_cast<std::size_t>(std::max(font().size, 1));
  // Bytes enough to span the widest line at the narrowest glyphs.
  const std::size_t reach =
      (std::size_t{kWidestLineTwips} * kNarrowestByteDivisor + size - 1) / size;
  if (cp932.size() <= reach) return cp932;
  // Up to the character that reaches that far, never into the middle of one.
  std::size_t end = 0;
  while (end < reach) end += Cp932CharLength(cp932, end);
  return cp932.substr(0, end);
}

}  // namespace ktr
