/*
 * Keeps one sound source playing a track from the list that suits the moment: garage in the main
 * menu scene, pursuit while the player is chased, casual otherwise. OnFrame picks the list and
 * starts a random track from it when the current clip is not in it. Volumes come from the stored
 * settings on creation and again whenever OnAudioChanged fires, and OnFrame holds the music under
 * maximumVolume.
 */
#include "game/Scripts/Managers/Ostrel_SoundtrackManager.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "vehicle/Scripts/Audio/Motra_AudioSource.h"

void Ostrel_SoundtrackManager::OnCreate() {
    // When KeepOnly answers false, the rest of the set-up is skipped.
    if (!KeepOnly(Instance())) return;
    SoundtrackSource().ignorePause = ignorePause;
    // Clearing the clip lets OnFrame choose the first track, as a source without a clip fits no
    // list.
    Stop();
    ApplyStoredVolumes();
}

void Ostrel_SoundtrackManager::OnEnable() { Ostrel_Events::OnAudioChanged.Subscribe(this, &Self::ApplyStoredVolumes); }

void Ostrel_SoundtrackManager::OnDisable() { Ostrel_Events::OnAudioChanged.Unsubscribe(this); }

void Ostrel_SoundtrackManager::OnFrame() {
    SoundSource& source = SoundtrackSource();
    // SetMusicVolume does not limit its value, so the limit is applied here on each frame: with
    // the default maximum, a stored 0.9 comes down to 0.65.
    source.volume = std::min(source.volume, maximumVolume);

    const Tracks* tracks = FittingTracks();
    // What counts is whether the clip is in the list, not whether it is playing. A track that is
    // in both the casual and pursuit lists plays on when a chase begins, and with an empty list
    // the old track goes on too.
    if (!tracks || tracks->empty() || (source.clip && std::ranges::count(*tracks, source.clip))) return;
    PlayClip((*tracks)[Random().Int(0, tracks->size())]);
}

const Ostrel_SoundtrackManager::Tracks* Ostrel_SoundtrackManager::FittingTracks() const {
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    if (!settings) return nullptr;
    // Tested before the player, because the menu's music must not depend on there being one.
    if (Scenes::CurrentIndex() == settings->mainMenuSceneIndex) return &garageSountracks;
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (!game || !game->player) return nullptr;
    return game->player->inPursue ? &pursuitSoundtracks : &casualSountracks;
}

// A source already on the object is preferred to a new one. The other methods go through here, so
// they need not care whether one exists yet.
SoundSource& Ostrel_SoundtrackManager::SoundtrackSource() {
    return *Cached(soundtrackSource, [this] {
        SoundSource* own = Object().Get<SoundSource>();
        return own ? own : &CreateSource();
    });
}

SoundSource& Ostrel_SoundtrackManager::CreateSource() {
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    // Looping is what makes a track repeat, and it is set just on a source made here; one that was
    // already on the object keeps its own setting. Without settings the volume starts at 1.
    return Motra_AudioSource::NewAudioSource(Object(), "Ostrel_SountrackSource",
                                             {.volume = settings ? settings->defaultMusicVolume : 1, .loop = true});
}

void Ostrel_SoundtrackManager::PlayClip(Shared<SoundClip> newClip) {
    SoundtrackSource().clip = std::move(newClip);
    SoundtrackSource().Play();
}

// Not a lasting silence: with the clip gone, the next OnFrame starts a track again if some list
// fits.
void Ostrel_SoundtrackManager::Stop() {
    SoundtrackSource().clip = nullptr;
    SoundtrackSource().Stop();
}

void Ostrel_SoundtrackManager::SetMusicVolume(float newVolume) { SoundtrackSource().volume = newVolume; }

void Ostrel_SoundtrackManager::SetGeneralVolume(float newVolume) { Mixer::SetVolume(newVolume); }

// Music volume acts on this source alone, while the general volume goes to the mixer.
void Ostrel_SoundtrackManager::ApplyStoredVolumes() {
    SetMusicVolume(Ostrel::GetMusicVolume());
    SetGeneralVolume(Ostrel::GetAudioVolume());
}

Ostrel_SoundtrackManager::Errors Ostrel_SoundtrackManager::CheckErrors() {
    Errors errors;
    const auto check = [&](const std::string& name, const Tracks& tracks) {
        if (HasMissingEntry(tracks))
            errors.push_back(name +
                             " Soundtracks list contains null AudioClips! The list will be refreshed automatically.");
    };
    check("Garage", garageSountracks);
    check("Casual", casualSountracks);
    check("Pursuit", pursuitSoundtracks);
    // One or two empty lists are allowed; the message comes when all three are empty.
    if (garageSountracks.empty() && casualSountracks.empty() && pursuitSoundtracks.empty())
        errors.push_back("No soundtracks assigned! At least one soundtrack list should have AudioClips.");
    return errors;
}
