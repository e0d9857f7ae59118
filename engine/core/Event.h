#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

/// An ordered list of listeners. Raising it calls a snapshot of them, skipping those whose owner has been destroyed.
///
///     onHit.Subscribe(this, &Siren::Wail);          // at run time; never copied
///     onHit.Subscribe(this, [this](float force) { ... });
///     button.onClick.Bind(shop, &Shop::Buy, 3);     // wiring in a template; follows it into its clones
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;
    /// A copy keeps only the bound listeners.
    Event(const Event& other) { *this = other; }
    Event& operator=(const Event& other) {
        listeners_ = other.listeners_;
        Remove([](const Listener& listener) { return !listener.bound; });
        return *this;
    }

    /// `handler` is a member function of the owner or any callable; it may leave out all of the event's arguments.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            Add({owner, Method<Owner>(handler), false});
        else
            Add({owner, [handler](Tracked&, Args... args) mutable { Call(handler, args...); }, false});
    }

    /// Calls a member function of `target` with `values`, or with the event's arguments when there are none.
    template <class Target, class Handler, class... Values>
    void Bind(Target* target, Handler method, Values... values) {
        Add({target, Method<Target>(method, values...), true});
    }

    /// Removes every listener of that owner.
    void Unsubscribe(const Tracked* owner) {
        Remove([owner](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() { listeners_.reset(); }
    bool HasListeners() const {
        return listeners_ && std::ranges::any_of(*listeners_, [](auto& listener) { return listener.owner.Get(); });
    }

    void operator()(Args... args) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot)
            if (Tracked* owner = listener.owner) listener.call(*owner, args...);
    }

    /// Lets cloning point the listeners at their new owners.
    void VisitOwners(const std::function<void(RefBase&)>& visit) {
        if (!listeners_) return;
        for (Listener& listener : Edit()) visit(listener.owner);
    }

private:
    struct Listener {
        Ref<Tracked> owner;
        std::function<void(Tracked&, Args...)> call;
        bool bound;
    };
    using Listeners = std::vector<Listener>;

    template <class Handler>
    static void Call(Handler& handler, Args... args) {
        if constexpr (std::is_invocable_v<Handler&, Args...>)
            handler(args...);
        else
            handler();
    }

    template <class Owner, class Handler, class... Values>
    static auto Method(Handler method, Values... values) {
        return [=](Tracked& owner, [[maybe_unused]] Args... args) {
            if constexpr (sizeof...(Values) == 0 && std::is_invocable_v<Handler, Owner&, Args...>)
                (static_cast<Owner&>(owner).*method)(args...);
            else
                (static_cast<Owner&>(owner).*method)(values...);
        };
    }

    /// The list for changing: a copy if a snapshot or another event shares it.
    Listeners& Edit() {
        if (!listeners_)
            listeners_ = std::make_shared<Listeners>();
        else if (listeners_.use_count() > 1)
            listeners_ = std::make_shared<Listeners>(*listeners_);
        return *listeners_;
    }

    void Add(Listener listener) {
        Unsubscribe(nullptr);  // those whose owner is gone
        Edit().push_back(std::move(listener));
    }

    template <class Predicate>
    void Remove(Predicate matches) {
        if (listeners_) std::erase_if(Edit(), matches);
    }

    std::shared_ptr<Listeners> listeners_;
};
