// The introduction picture (resources/intro.bmp, our own artwork): the BMP
// file's bytes, built into the program so the core needs no resource system.
#pragma once

#include <cstdint>
#include <span>

namespace ktr {

std::span<const std::uint8_t> IntroPictureBmp();

}  // namespace ktr
