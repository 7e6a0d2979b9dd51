#pragma once
// std::bit_cast, which the web build's libc++ (14) lacks: there the compiler's
// own builtin, which std::bit_cast is made of, stands in.
#include <bit>

namespace engine {

template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace engine
