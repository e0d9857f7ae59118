#pragma once

#include "online/client/NetTypes.h"
#include "online/protocol/Records.h"

/// One component's values for one tick, being written by the view's controller or read by another copy.
///
/// Reading only takes note of where each value belongs. `Commit` then sets them all, or none if the frame had other
/// types, another count or a number that is not finite.
///
///     void Marker::OnSerializeNetView(NetStream& stream, const NetMessageInfo&) {
///         stream.Sync(state, cooldown);
///         if (stream.Commit()) ShowState();
///     }
class NetStream {
public:
    bool IsWriting() const { return writing_; }

    /// A component that writes nothing in a tick sends nothing.
    template <class... T>
    void Write(const T&... values) {
        if (writing_) (values_.push_back(NetTypes::ToValue(values)), ...);
    }
    /// The targets keep their values until `Commit`.
    template <class... T>
    void Read(T&... targets) {
        if (!writing_) (Stage(targets), ...);
    }
    /// Writes them or reads them, so that one list serves both ends.
    template <class... T>
    void Sync(T&... values) {
        writing_ ? Write(values...) : Read(values...);
    }

    /// After the last read. True if the targets have been set; always false while writing.
    bool Commit() {
        const bool clean = !writing_ && !failed_ && targets_.size() == values_.size();
        for (size_t i = 0; clean && i < targets_.size(); ++i) targets_[i].assign(targets_[i].address, values_[i]);
        return clean;
    }

    /// Empties the stream for a new frame, and gives the list that the frame is written to or read from.
    NetValues& Begin(bool writing) {
        writing_ = writing;
        failed_ = false;
        targets_.clear();
        values_.clear();
        return values_;
    }

private:
    struct Target {
        void* address;
        void (*assign)(void*, const NetValue&);
    };

    template <class T>
    void Stage(T& target) {
        failed_ = failed_ || targets_.size() == values_.size() || !NetTypes::FromValue<T>(values_[targets_.size()]);
        if (failed_) return;
        const auto assign = [](void* to, const NetValue& from) {
            *static_cast<T*>(to) = *NetTypes::FromValue<T>(from);
        };
        targets_.push_back({&target, assign});
    }

    NetValues values_;
    std::vector<Target> targets_;
    bool writing_ = false, failed_ = false;
};

/// A component whose state its view streams. The view finds those that are on or under its object when it first
/// streams; one that is added later asks with `NetView::Observe`.
class NetObserved {
public:
    virtual ~NetObserved() = default;
    /// Runs only in a room, while the component's object is active.
    virtual void OnSerializeNetView(NetStream& stream, const NetMessageInfo& info) = 0;
};
