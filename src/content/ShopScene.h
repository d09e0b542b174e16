#pragma once

namespace regolith {

class Scene;

// The shop: slots of every side as dressed figures on a turntable, their statistics, the item
// strip, the packs, the bonus and the ways back to the menu and into the game.
void BuildShopScene(Scene& scene);

}  // namespace regolith
