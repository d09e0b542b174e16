/*
 * Puts sound into a scene in two steps. AddSoundLibrary comes first, because the library it
 * returns supplies the buses that AddMusicAndListeners gives to the music player and the
 * listeners. Both fill their component from the shared bank, so scenes reuse one set of clips.
 */
#include "content/SoundContent.h"

#include "content/SoundBank.h"
#include "platform/AudioListener.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "presentation/MusicController.h"
#include "presentation/SoundLibrary.h"

namespace regolith {

namespace {

AudioSource& AddPlayer(Scene& scene, GameObject& parent, const char* name, AudioMixerGroup* bus) {
    AudioSource& source = scene.CreateGameObject(name, &parent.transform()).AddComponent<AudioSource>();
    source.outputAudioMixerGroup = bus;
    return source;
}

}  // namespace

SoundLibrary& AddSoundLibrary(Scene& scene) {
    GameObject& object = scene.CreateGameObject("SoundLibrary");
    SoundLibrary& library = object.AddComponent<SoundLibrary>();
    SoundBank::Shared().WireInto(library);
    library.uiSource = &AddPlayer(scene, object, "UiSource", library.soundsBus());
    library.uiSource2 = &AddPlayer(scene, object, "UiSource2", library.soundsBus());
    library.gameSource = &AddPlayer(scene, object, "GameSource", library.soundsBus());
    return library;
}

void AddMusicAndListeners(Scene& scene, SoundLibrary& library) {
    GameObject& object = scene.CreateGameObject("MusicController");
    MusicController& music = object.AddComponent<MusicController>();
    music.musicSource = &object.AddComponent<AudioSource>();
    music.musicSource->outputAudioMixerGroup = library.musicBus();
    SoundBank::Shared().WireInto(music);

    // The search sees just the listeners that exist now, so cameras that carry one must be in the
    // scene before this call.
    auto listeners = scene.FindObjectsOfType<AudioListener>();
    if (listeners.empty()) {
        // Joining the list lets the loop below give the fallback listener its output as well.
        listeners.push_back(&library.gameObject().AddComponent<AudioListener>());
    }
    for (AudioListener* listener : listeners) {
        listener->defaultOutput = library.soundsBus();
    }
}

}  // namespace regolith
