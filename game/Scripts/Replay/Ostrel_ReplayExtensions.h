/*
 * Inline free functions that fetch the replay manager through Instance() on each call and hold no
 * state of their own. Since Instance() creates a manager where the scene has none, even a query
 * such as IsRecording() can add one. A clip returned by StopRecording() or GetRecordedClip() is
 * shared, so it can be kept and handed to StartPlayback() later.
 */
#pragma once

#include "game/Scripts/Replay/Ostrel_ReplayManager.h"

/// Shorthand for the scene's replay manager.
namespace Ostrel_ReplayExtensions {

using Manager = Ostrel_ReplayManager;
using Clip = Manager::Clip;

inline void StartRecording(std::string clipName = {}) { Manager::Instance().StartRecording(std::move(clipName)); }
inline Clip StopRecording() { return Manager::Instance().StopRecording(); }
inline Clip ToggleRecording(std::string clipName = {}) {
    return Manager::Instance().ToggleRecording(std::move(clipName));
}
inline bool IsRecording() { return Manager::Instance().IsRecording(); }

inline void StartPlayback(Clip clip, float startTime = 0) {
    Manager::Instance().StartPlayback(std::move(clip), startTime);
}
inline void PlayLastRecording() { Manager::Instance().PlayLastRecording(); }
inline void StopPlayback() { Manager::Instance().StopPlayback(); }
inline void PausePlayback() { Manager::Instance().PausePlayback(); }
inline void ResumePlayback() { Manager::Instance().ResumePlayback(); }
inline void TogglePlaybackPause() { Manager::Instance().TogglePause(); }
inline void SeekPlayback(float time) { Manager::Instance().SeekTo(time); }
// Writes the field as given, without a range check; the manager multiplies it into the time of the
// next physics step, so it also changes a clip in mid-play.
inline void SetPlaybackSpeed(float speed) { Manager::Instance().playbackSpeed = speed; }
inline bool IsPlayingReplay() { return Manager::Instance().IsPlaying(); }
inline Manager::ReplayState GetReplayState() { return Manager::Instance().CurrentState; }

inline int GetRecordedClipCount() { return static_cast<int>(Manager::Instance().RecordedClips.size()); }
inline Clip GetRecordedClip(int index) { return Manager::Instance().GetClip(index); }
inline Clip GetRecordedClip(std::string_view clipName) { return Manager::Instance().GetClip(clipName); }
inline void ClearAllRecordings() { Manager::Instance().ClearAllClips(); }

}  // namespace Ostrel_ReplayExtensions
