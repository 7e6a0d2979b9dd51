#pragma once
// The coroutine library types under our own names: the web build's libc++ (14)
// has them only in <experimental/coroutine>, under std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
#define TWINROLL_COROUTINE_NAMESPACE std
#else
#include <experimental/coroutine>
#define TWINROLL_COROUTINE_NAMESPACE std::experimental
#endif

namespace engine {

template <class Promise = void>
using CoroutineHandle = TWINROLL_COROUTINE_NAMESPACE::coroutine_handle<Promise>;
using SuspendAlways = TWINROLL_COROUTINE_NAMESPACE::suspend_always;
using SuspendNever = TWINROLL_COROUTINE_NAMESPACE::suspend_never;
inline CoroutineHandle<> NoopCoroutine() noexcept { return TWINROLL_COROUTINE_NAMESPACE::noop_coroutine(); }

}  // namespace engine

#undef TWINROLL_COROUTINE_NAMESPACE
