#pragma once

namespace regolith {

class Scene;
class SoundLibrary;

// The sound library of a scene with its three players, every clip of the bank wired in.
SoundLibrary& AddSoundLibrary(Scene& scene);
// The menu music on the music bus, and every listener of the scene hearing other sources through
// the effects bus (a scene without a camera gets a listener of its own).
void AddMusicAndListeners(Scene& scene, SoundLibrary& library);

}  // namespace regolith
