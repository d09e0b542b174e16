/*
 * Keeps a tree of volume groups, sets their levels by exposed parameter names and turns decibels
 * into linear gain. The mixer owns its groups through unique_ptr, so the raw pointers in parent
 * links and exposed_ survive growth of the list but not the mixer itself.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace regolith {

float AudioMixerGroup::gain() const {
    float g = 1.0f;
    // Gains multiply up to the root: two levels at 0.1 give 0.01, and one silent ancestor mutes
    // everything below it.
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->parent_) {
        g *= AudioMixer::DbToGain(group->volumeDb_);
    }
    return g;
}

AudioMixer::AudioMixer(std::string mixerName) : name(std::move(mixerName)) {
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string groupName, AudioMixerGroup* parent) {
    // A parent of another mixer would tie the gain to a bus this mixer does not own.
    if (parent == nullptr || &parent->audioMixer() != this) {
        parent = &master();
    }
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(groupName), parent));
    return *groups_.back();
}

// Names are not checked for duplicates; the group added first is found.
AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& g : groups_) {
        if (g->name == groupName) {
            return g.get();
        }
    }
    return nullptr;
}

// Exposing a name again points it at the new group.
void AudioMixer::ExposeParameter(std::string parameter, AudioMixerGroup& group) {
    exposed_.insert_or_assign(std::move(parameter), &group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) {
        return false;
    }
    // clamp passes NaN through, so it is replaced by 0 dB, which is unity gain.
    it->second->SetVolumeDb(std::isnan(dB) ? 0.0f : std::clamp(dB, kMinDb, kMaxDb));
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& dB) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) {
        return false;
    }
    dB = it->second->volumeDb();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    return SetFloat(parameter, 0.0f);
}

// kMinDb counts as full silence, not as a very small gain. Above it, every 20 dB is a factor of
// ten.
float AudioMixer::DbToGain(float dB) {
    return dB <= kMinDb ? 0.0f : std::pow(10.0f, dB / 20.0f);
}

std::unique_ptr<AudioMixer> AudioMixer::CreateMusicAndEffects(std::string musicParameter,
                                                              std::string effectsParameter) {
    auto mixer = std::make_unique<AudioMixer>("Mixer");
    mixer->ExposeParameter(std::move(musicParameter), mixer->AddGroup("Music"));
    mixer->ExposeParameter(std::move(effectsParameter), mixer->AddGroup("Effects"));
    return mixer;
}

}  // namespace regolith
