/*
 * Sends the state of the views this client controls at a steady rate, and applies the frames that
 * come for the others. OnLateFrame sets the pace, WriteFrames fills batches and SendBatch empties
 * them. Writing and reading share stream_, so each Begin discards what it held before.
 */
#include "online/client/Network.h"

void Network::OnLateFrame() {
    if (!InRoom()) return;
    const double now = SteadySeconds();
    if (now < nextStreams_) return;
    // Stepping from the due time keeps the rate even: at 10 per second, due at 5.0 and run at
    // 5.03, the next is 5.1. After a stall until 9.0 it is 9.0, so missed rounds are not made up.
    nextStreams_ = std::max(nextStreams_ + 1.0 / std::max(serializationRate, 1), now);
    ReportDestroyedObjects();
    if (Players().size() > 1) WriteStreams();
}

void Network::WriteStreams() {
    Wire::Streams batch{.sentAt = RoomTime()};
    // By id, since a writer may create and destroy views.
    for (auto at = views_.begin(); at != views_.end();) {
        const int viewId = at->first;
        if (NetView* view = at->second.view; view && view->IsRunning() && view->IsMine()) WriteFrames(*view, batch);
        at = views_.upper_bound(viewId);
    }
    SendBatch(batch);
    Flush();
}

void Network::WriteFrames(NetView& view, Wire::Streams& batch) {
    // A batch fits one datagram, so that a loss takes only its own frames.
    constexpr size_t kBatchBytes = 1200, kFrameOverhead = 12;
    const NetMessageInfo info{LocalActor(), batch.sentAt, IsMaster(), true};
    for (size_t i = 0; i < view.AllObserved().size(); ++i) {
        // Copied, and the list fetched anew each time, because a writer may call Observe and so
        // move its elements.
        const auto [component, key] = view.AllObserved()[i];
        if (!component || !component->Object().IsAwake()) continue;
        const NetValues& values = stream_.Begin(true);
        component->As<NetObserved>()->OnSerializeNetView(stream_, info);
        if (values.empty()) continue;

        Bytes bytes = Wire::EncodeValues(values);
        // With 1100 bytes held, a frame of 95 makes 1207, so the batch goes first. A frame too big
        // for the limit travels alone.
        if (batchBytes_ + bytes.size() + kFrameOverhead > kBatchBytes) SendBatch(batch);
        batchBytes_ += bytes.size() + kFrameOverhead;
        batch.frames.push_back({view.viewId_, key, std::move(bytes)});
    }
}

void Network::SendBatch(Wire::Streams& batch) {
    if (!batch.frames.empty()) SendToRoom(Wire::Streams{std::exchange(batch.frames, {}), batch.sentAt});
    batchBytes_ = 0;
}

void Network::Handle(const Wire::Streamed& notice) {
    for (const Wire::StreamFrame& frame : notice.frames) {
        NetView* view = FindView(frame.view);
        // Frames for a view this client controls are dropped, so they cannot overwrite its own
        // state.
        if (!view || !view->IsRunning() || view->IsMine()) continue;
        const auto& observed = view->AllObserved();
        const auto found = std::ranges::find(observed, frame.key, &NetView::Observed::key);
        Component* reader = found == observed.end() ? nullptr : found->component.Get();
        // The component is not called at all if the bytes cannot be decoded.
        if (reader && reader->Object().IsAwake() && Wire::DecodeValues(frame.values, stream_.Begin(false)))
            reader->As<NetObserved>()->OnSerializeNetView(stream_, notice.info);
    }
}
