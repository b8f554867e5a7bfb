// What computing and parsing return when a failure is expected: either the
// value or a failure (a kind with its details), never a finished text. The
// wording for the user is built from the failure in app/, ui/ or the tools.
//
//     Result<Mesh, MeshFailure> read = readMesh(path);
//     if (!read) return explain(read.failure());
//     use(read.value());
//
// Result<void, F> is the same for work that gives nothing back.
#pragma once

#include <optional>
#include <utility>
#include <variant>

namespace velmora {

// Wraps a failure so that a Result can be built from it even when the value
// and the failure have the same type.
template <class F>
struct Failed {
    F failure;
};

template <class F>
Failed<F> failed(F failure) {
    return Failed<F>{std::move(failure)};
}

template <class T, class F>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failed<F> f) : state_(std::in_place_index<1>, std::move(f.failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    // Only when !ok().
    const F& failure() const { return std::get<1>(state_); }

private:
    std::variant<T, F> state_;
};

template <class F>
class [[nodiscard]] Result<void, F> {
public:
    Result() = default;
    Result(Failed<F> f) : failure_(std::move(f.failure)) {}

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }

    // Only when !ok().
    const F& failure() const { return *failure_; }

private:
    std::optional<F> failure_;
};

}  // namespace velmora
