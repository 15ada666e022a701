/*
 * Keeps one entry per track and poses a skeleton from them. SetAnimation fills a track, Update
 * moves the entries on and raises their events, and Apply reads the resulting times without
 * changing them. Handlers may call SetAnimation in the middle of an Update.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace Engine {

TrackEntry* AnimationState::SetAnimation(std::size_t track, std::string_view name, bool loop) {
    const Animation* animation = _data->FindAnimation(name);
    if (!animation) {
        Log::Error("[AnimationState] The skeleton has no animation \"{}\"", name);
        return nullptr;
    }
    _tracks.resize(std::max(_tracks.size(), track + 1));
    // The new entry is in place before Ended is raised, and the old one lives until the handlers
    // are done. An entry that no Update has reached goes without Ended, as it had no Started
    // either.
    const auto replaced = std::exchange(_tracks[track], std::make_shared<TrackEntry>(*animation, loop));
    if (replaced && replaced->_started) {
        Ended.Raise(*replaced);
    }
    // Looked up afresh, since an Ended handler may have replaced the entry again.
    return GetCurrent(track);
}

TrackEntry* AnimationState::GetCurrent(std::size_t track) const {
    return track < _tracks.size() ? _tracks[track].get() : nullptr;
}

void AnimationState::Update(float seconds) {
    // Goes by index because a handler can make _tracks grow, which would invalidate iterators.
    for (std::size_t track = 0; track < _tracks.size(); ++track) {
        if (_tracks[track]) {
            UpdateTrack(track, seconds);
        }
    }
}

void AnimationState::UpdateTrack(std::size_t track, float seconds) {
    // A share of its own, since a handler may give the track another entry.
    const std::shared_ptr<TrackEntry> entry = _tracks[track];
    if (!std::exchange(entry->_started, true)) {
        Started.Raise(*entry);
    }
    entry->BeginFrame(seconds);
    // Once a handler replaces the entry, its remaining cues are dropped.
    while (_tracks[track] == entry) {
        const auto cue = entry->NextCue();
        if (!cue) {
            break;
        }
        if (cue->event) {
            EventFired.Raise(*entry, *cue->event);
        } else {
            Completed.Raise(*entry);
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Without this, values that no current animation keys would linger from an earlier pose.
    skeleton.SetBonesToSetupPose();
    skeleton.SetSlotsToSetupPose();
    for (const auto& entry : _tracks) {
        if (entry) {
            skeleton.Apply(entry->GetAnimation(), entry->TrackTime());
        }
    }
    skeleton.UpdateWorldTransforms();
}

} // namespace Engine
