#pragma once
// Exact integer arithmetic for the geometry: products of coordinates do not fit in 64 bits,
// and "round" means to the nearest integer with halves going to the even one.
#include <cstdint>

namespace tavo {

using Wide = __int128;

// num / den rounded to the nearest integer, halves to even. den must not be 0.
Wide roundDiv(Wide num, Wide den);

// The largest n with n * n <= v, for v >= 0.
Wide isqrt(Wide v);

// The square root of v >= 0 rounded to the nearest integer (never a half for an integer v).
Wide roundSqrt(Wide v);

// A value clamped into the 32-bit range that the diagram's records store.
std::int32_t saturate32(Wide v);

}  // namespace tavo
