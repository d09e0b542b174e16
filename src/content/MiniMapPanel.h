#pragma once

namespace regolith {

class InterfaceBuilder;
class MiniMapView;
class Scene;

// The minimap in the top left corner of the game scene: a framed picture of the map with the
// camera's view outlined on it, which a tap moves the camera over.
MiniMapView& AddMiniMapPanel(Scene& scene, InterfaceBuilder& ui);

}  // namespace regolith
