#pragma once

namespace doorstep {

namespace detail {
template <class T>
inline constinit T* per_run_slot = nullptr;

void AtEndOfRun(void (*release)());
}  // namespace detail

// The one T of this run, made on first use and destroyed with the engine, latest first. All state
// that would otherwise be a mutable static lives here, so that every test starts from nothing.
template <class T>
T& PerRun() {
  if (detail::per_run_slot<T> == nullptr) [[unlikely]] {
    detail::per_run_slot<T> = new T();
    detail::AtEndOfRun([] {
      delete detail::per_run_slot<T>;
      detail::per_run_slot<T> = nullptr;
    });
  }
  return *detail::per_run_slot<T>;
}

// The T of this run if something has asked for it already.
template <class T>
T* PerRunIfMade() {
  return detail::per_run_slot<T>;
}

// Destroys everything that PerRun made. The engine calls it as it ends.
void EndRun();

}  // namespace doorstep
