#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

/// Something that handles can point at and that events can be subscribed by. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    /// Unique in this process, and rising with the time of creation.
    int Id() const { return id_; }
    bool IsAlive() const { return slot_ != 0; }
    /// Where this is, for logs and inspection.
    virtual std::string Path() const { return {}; }

protected:
    /// Empties every handle, although the memory may live on.
    void Expire();

private:
    friend class RefBase;

    struct Slot {
        Tracked* target;
        int id;
        uint32_t nextFree;
    };
    static inline Slot emptyTable_{nullptr, -1, 0};
    static Slot* slots_;  ///< slot 0 is nobody's

    uint32_t slot_;
    int id_;
};

/// The part of a handle that does not depend on the target's class.
class RefBase {
public:
    RefBase() = default;
    /// `address` is `owner` as the class that the handle is for.
    RefBase(const Tracked& owner, void* address) : address_(address), slot_(owner.slot_), id_(owner.id_) {}

    Tracked* Target() const { return IsLive() ? Tracked::slots_[slot_].target : nullptr; }
    /// The target's id, also after its end; 0 if there never was one.
    int Id() const { return id_; }
    /// Points this live handle at another object of exactly its target's class.
    void Redirect(Tracked& twin);

protected:
    bool IsLive() const { return Tracked::slots_[slot_].id == id_; }
    [[noreturn]] static void AbortEmpty();

    void* address_ = nullptr;
    uint32_t slot_ = 0;
    int id_ = 0;
};

/// A handle that reads as null once its target is destroyed. It converts to and from `T*`, and `T` may be incomplete.
/// Two handles compare by identity, so one stays a valid map key after its target is gone.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        void* address = const_cast<std::remove_const_t<T>*>(target);
        if constexpr (std::is_base_of_v<Tracked, T>)
            RefBase::operator=({*target, address});
        else
            RefBase::operator=({dynamic_cast<const Tracked&>(*target), address});
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return IsLive() ? static_cast<T*>(address_) : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) AbortEmpty();
        return target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.Get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& ref, U* pointer) {
        return ref.Get() == pointer;
    }
    friend bool operator<(const Ref& a, const Ref& b) { return a.id_ < b.id_; }
};

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return static_cast<size_t>(ref.Id()); }
};

/// Returns the target of `cache`, asking `find` for one first if there is none.
template <class T, class Finder>
T* Cached(Ref<T>& cache, Finder&& find) {
    if (T* target = cache.Get()) return target;
    cache = find();
    return cache.Get();
}
