#pragma once

#include "engine/scene/Component.h"
#include "online/client/NetTypes.h"
#include "online/protocol/Records.h"

/// Who may send a call. Rules combine with `|`, and one of them must hold.
struct SenderRule {
    bool anyone = false, master = false, owner = false;
    uint32_t actorArguments = 0, departedArguments = 0;  ///< a bit for each argument

    constexpr SenderRule operator|(const SenderRule& other) const {
        return {anyone || other.anyone, master || other.master, owner || other.owner,
                actorArguments | other.actorArguments, departedArguments | other.departedArguments};
    }
    bool Allows(const NetMessageInfo& info, const NetValues& arguments) const;
};

namespace From {
inline constexpr SenderRule Anyone{.anyone = true};
inline constexpr SenderRule Master{.master = true};
/// The view's owner; for a view of the scene or the room, the master.
inline constexpr SenderRule Owner{.owner = true};
/// The actor whose number is that argument, counted from 0.
constexpr SenderRule ActorIn(int argument) { return {.actorArguments = 1u << argument}; }
/// Anyone, once the actor whose number is that argument is not in the room.
constexpr SenderRule AnyoneOnceLeft(int argument) { return {.departedArguments = 1u << argument}; }
}  // namespace From

/// Takes the list of a component's remote calls, and runs the one that has come.
class NetCalls {
public:
    enum class Outcome { Unknown, Forbidden, Malformed, Ran };

    NetCalls(Component& receiver, std::string_view name, const NetValues& arguments, const NetMessageInfo& info)
        : receiver_(receiver), name_(name), arguments_(arguments), info_(info) {}

    /// The method's parameters are the call's types. A last `const NetMessageInfo&` is filled in and not sent.
    template <class C, class... Parameters>
    void Add(std::string_view name, void (C::*method)(Parameters...), const SenderRule& senders) {
        if (IsWanted(name)) Run(method, senders.Allows(info_, arguments_), std::index_sequence_for<Parameters...>());
    }
    /// With a rule of the class's own: `bool TakesPart(int actor) const`.
    template <class C, class... Parameters, class Judge>
    void Add(std::string_view name, void (C::*method)(Parameters...), bool (Judge::*maySend)(int) const) {
        if (IsWanted(name)) Add(name, method, SenderRule{.anyone = (receiver_.As<Judge>()->*maySend)(info_.sender)});
    }

    Outcome Result() const { return outcome_; }

private:
    bool IsWanted(std::string_view name) const { return outcome_ == Outcome::Unknown && name == name_; }

    template <class T>
    std::optional<T> Argument(size_t index) const {
        if constexpr (std::is_same_v<T, NetMessageInfo>)
            return info_;
        else
            return NetTypes::FromValue<T>(arguments_[index]);
    }

    template <class C, class... Parameters, size_t... Index>
    void Run(void (C::*method)(Parameters...), bool allowed, std::index_sequence<Index...>) {
        constexpr size_t kSent = (0 + ... + !std::is_same_v<std::decay_t<Parameters>, NetMessageInfo>);
        static_assert(((Index == kSent || !std::is_same_v<std::decay_t<Parameters>, NetMessageInfo>)&&...),
                      "the message information comes last");
        outcome_ = allowed ? Outcome::Malformed : Outcome::Forbidden;
        if (!allowed || arguments_.size() != kSent) return;

        [[maybe_unused]] auto read = std::make_tuple(Argument<std::decay_t<Parameters>>(Index)...);
        if (!(std::get<Index>(read).has_value() && ...)) return;
        outcome_ = Outcome::Ran;
        (receiver_.As<C>()->*method)(std::move(*std::get<Index>(read))...);
    }

    Component& receiver_;
    std::string_view name_;
    const NetValues& arguments_;
    const NetMessageInfo& info_;
    Outcome outcome_ = Outcome::Unknown;
};

/// A component that handles remote calls to the view on its object, also while that is inactive.
///
///     void Player::ListCalls(NetCalls& calls) {
///         calls.Add("RPC_SetBusted", &Player::RPC_SetBusted, From::Owner);
///         calls.Add("RPC_Clear", &Player::RPC_Clear, From::ActorIn(0) | From::AnyoneOnceLeft(0));
///     }
class NetCallable {
public:
    virtual ~NetCallable() = default;
    /// Runs for each call that comes, so it does nothing but list.
    virtual void ListCalls(NetCalls& calls) = 0;
};
