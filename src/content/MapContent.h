#pragma once

namespace regolith {

class Scene;
class World;

// The map's scene content: the surface tile maps and overlays with their tiles, the minimap and
// margin renderers, the relief stamps and clearing masks, and the ground planes. Wired into the
// hub's map controllers, which must exist already; nothing runs before the first frame.
void AddMapContent(Scene& scene, World& world);

}  // namespace regolith
