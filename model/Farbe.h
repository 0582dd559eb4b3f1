#pragma once

#include <cstdint>

// 24-bit RGB with red in the low byte (0x00BBGGRR).
using Farbe = std::uint32_t;
