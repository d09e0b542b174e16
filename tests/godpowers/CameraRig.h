/*
 * Builds a small scene around the camera rig so that tests can drive it with scripted input, frame
 * by frame. The constructor registers the scene, loads it and runs one frame; after that a test
 * queues input with Hold or Edit, advances with Frames, and reads the result through the public
 * pointers. Those pointers are set in Build and refer to objects that belong to the scene, so they
 * must not be used after the rig is gone.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/UI.h"
#include "map/MapController.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/headless/HeadlessRunner.h"
#include "presentation/LODController.h"

namespace regolith::test {

// A headless scene with the hub, the finger's interface check, the map controller (its minimap
// renderer), the level-of-detail registry and the camera rig (root, rotor, tilter at 60 degrees,
// camera at local z -40) with its controller. The first frame has run, so every Start is done.
class CameraRig {
public:
    // Negative because the camera sits behind its parent's origin: closer to zero is zoomed in,
    // further below zero is zoomed out.
    static constexpr float kStartZ = -40.0f;

    // The extra callback runs after Build, so it can rely on the world and the rig being there,
    // and before the first frame, so what it adds takes part in that frame. An empty callback is
    // skipped.
    explicit CameraRig(int mapSize = 256, std::function<void(Scene&)> extra = {}) {
        // Time and Input are reached through static calls, so they are cleared here and again in
        // the destructor to keep one test's state from reaching the next.
        Time::Reset();
        Input::Reset();
        scenes.Register(0, "camera", [this, mapSize, extra](Scene& scene) {
            Build(scene, mapSize);
            if (extra) {
                extra(scene);
            }
        });
        runner = std::make_unique<HeadlessRunner>(scenes);
        scenes.LoadScene(0);
        runner->RunFrames(1);
    }
    // The registered scene callback captures this, so a copy would leave it filling in the fields
    // of the old object.
    CameraRig(const CameraRig&) = delete;
    CameraRig& operator=(const CameraRig&) = delete;
    ~CameraRig() {
        runner.reset();
        Input::Reset();
        Time::Reset();
    }

    static Touch At(int finger, Vector2 position, Vector2 delta = {}, TouchPhase phase = TouchPhase::Moved) {
        Touch t;
        t.fingerId = finger;
        t.position = position;
        t.deltaPosition = delta;
        t.phase = phase;
        return t;
    }

    // Holds these touches from the next frame on (an empty list lifts every finger).
    void Hold(std::vector<Touch> touches) {
        // Scheduled for the frame about to run, so nothing changes until Frames is called. The
        // list is captured by value because the edit runs later. It replaces the whole list, and
        // each touch keeps its deltaPosition on every frame it is held, so a held pinch goes on
        // zooming.
        runner->At(runner->frame(), [touches](InputState& s) { s.touches = touches; });
    }
    void Edit(std::function<void(InputState&)> edit) { runner->At(runner->frame(), std::move(edit)); }
    void Frames(std::int64_t n) { runner->RunFrames(n); }

    Transform& root() const { return move->transform(); }
    float camZ() const { return move->cam->transform().localPosition().z; }
    // Uses the camera's current pose, so a result is out of date once the rig moves, turns or
    // zooms.
    Vector3 Ground(Vector2 screenPoint) const {
        Vector3 point;
        move->cam->ScreenPointToGround(screenPoint, point);
        return point;
    }

    SceneManager scenes;
    std::unique_ptr<HeadlessRunner> runner;
    World* world = nullptr;
    UI* ui = nullptr;
    MapController* map = nullptr;
    SpriteRenderer* minimap = nullptr;
    LODController* lod = nullptr;
    CameraMovement* move = nullptr;
    CameraController* controller = nullptr;

private:
    void Build(Scene& scene, int mapSize) {
        world = &scene.CreateGameObject("World").AddComponent<World>();
        ui = &scene.CreateGameObject("UI").AddComponent<UI>();
        world->uiChecker = ui;
        world->systemConfig = &scene.CreateGameObject("SystemConfig").AddComponent<SystemConfig>();
        map = &scene.CreateGameObject("MapController").AddComponent<MapController>();
        map->mapSize = mapSize;
        minimap = &scene.CreateGameObject("Minimap").AddComponent<SpriteRenderer>();
        minimap->enabled = false;
        map->mainTextureSpriteRenderer = minimap;
        world->mapController = map;
        lod = &scene.CreateGameObject("LODController").AddComponent<LODController>();
        world->lodController = lod;

        // Each motion has its own node: the root moves over the ground, the rotor turns about the
        // vertical, the tilter pitches and the camera slides along its local z. With a tilt of 60
        // and z at -40 the camera is about 34.6 above the root and 20 behind it.
        GameObject& rootObject = scene.CreateGameObject("CameraRig");
        move = &rootObject.AddComponent<CameraMovement>();
        move->rotor = &scene.CreateGameObject("Rotor", &rootObject.transform()).transform();
        move->tilter = &scene.CreateGameObject("Tilter", move->rotor).transform();
        move->tilter->SetLocalRotation(Quaternion::Euler(60.0f, 0.0f, 0.0f));
        GameObject& camObject = scene.CreateGameObject("Camera", move->tilter);
        camObject.transform().SetLocalPosition({0.0f, 0.0f, kStartZ});
        move->cam = &camObject.AddComponent<Camera>();
        move->zoom = true;
        move->rotate = true;
        world->cameraMovement = move;
        controller = &scene.CreateGameObject("CameraController").AddComponent<CameraController>();
        world->cameraController = controller;
        // Comes last, once mapSize and world->cameraMovement are both set. The zoom tests then
        // find 170 in move->maxZoom for a map of 256.
        map->SetMaxZoom();
    }
};

}  // namespace regolith::test
