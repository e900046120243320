#pragma once
#include <memory>
#include <type_traits>
#include <utility>

namespace host {

// A callable handed down a call without copying or allocating: it refers to the caller's callable, which must
// outlive it. Visitors of the trees' walks are called for every collider they reach.
template <class Signature>
class FunctionRef;

template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             std::is_invocable_r_v<Result, Callable&, Args...>)
        FunctionRef(Callable&& callable)  // converts from any callable, as std::function does
        : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* target, Args... args) -> Result {
              return (*static_cast<std::remove_reference_t<Callable>*>(target))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

private:
    void* callable_;                  // the caller's callable
    Result (*call_)(void*, Args...);  // calls it with its type restored
};

}  // namespace host
