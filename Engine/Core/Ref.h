#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class RefPtr;

// The base of counted objects. One that loses its last RefPtr is freed when the frame ends, so any callback may drop
// its own owner and go on. Main thread only.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Wraps a callback so that it does nothing once this object has lost its last owner.
    template <class Callback>
    auto guarded(Callback callback) const {
        return [ owner = watch(), callback = std::move(callback) ](
            auto&&... arguments) requires std::invocable<const Callback&, decltype(arguments)...> {
            if (isOwned(owner)) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    // The same for a member function: `guarded(&Shop::onBought)`.
    template <class Owner, class... Arguments>
    auto guarded(void (Owner::*method)(Arguments...)) {
        return guarded([self = static_cast<Owner*>(this), method](Arguments... arguments) {
            (self->*method)(std::forward<Arguments>(arguments)...);
        });
    }

    // Expires once the object is freed, which may be a frame after it lost its last owner.
    std::weak_ptr<const void> lifetime() const { return watch(); }

    // Frees every object without an owner. The frame loop calls it last.
    static void collect();
    static std::size_t liveCount();

private:
    template <class T>
    friend class RefPtr;

    std::weak_ptr<const Ref*> watch() const;
    static bool isOwned(const std::weak_ptr<const Ref*>& watched);
    void retain() const { ++m_owners; }
    void release() const;

    // An object starts with the owner that make() hands out, so its constructor may already share it.
    mutable int m_owners = 1;
    mutable bool m_awaitsCollection = false;
    mutable std::shared_ptr<const Ref*> m_watched;

    struct Census {
        Census();
        ~Census();
    };
    [[no_unique_address]] Census m_census;
};

// An owner of a counted object. It can be made from a plain pointer at any time, and T may be incomplete wherever the
// pointer is only held or dropped.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object), m_ref(object) { retain(); }
    RefPtr(const RefPtr& other) : m_object(other.m_object), m_ref(other.m_ref) { retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_ref) m_ref->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = nullptr; }

    template <class... Arguments>
    static RefPtr make(Arguments&&... arguments) {
        RefPtr first;
        first.m_ref = first.m_object = new T(std::forward<Arguments>(arguments)...);
        return first;
    }

private:
    void retain() const {
        if (m_ref) m_ref->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_ref, other.m_ref);
    }

    T* m_object = nullptr;
    const Ref* m_ref = nullptr;
};

template <class T, class... Arguments>
RefPtr<T> make(Arguments&&... arguments) {
    return RefPtr<T>::make(std::forward<Arguments>(arguments)...);
}

}  // namespace engine
