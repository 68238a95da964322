// The counted handle by which code holds display objects and bodies.
// It never dangles, and using an empty one throws instead of crashing.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace frostfin {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> object) : pObject(std::move(object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : pObject(other.shared()) {}

    T& operator*() const {
        if (!pObject) throw std::logic_error("use of an empty handle");
        return *pObject;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return pObject != nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return pObject == other.shared();
    }

    /// Empty unless the object is a U.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(pObject));
    }
    const std::shared_ptr<T>& shared() const { return pObject; }

private:
    std::shared_ptr<T> pObject;
};

}  // namespace frostfin
