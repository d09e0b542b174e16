#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace regolith {

class Button;
class Image;
class Scene;
class Transform;

// A layer over the whole screen that dims what lies below it on its canvas and takes every tap,
// so nothing underneath can be pressed while it shows. What it shows goes on its children; any of
// them that is hit passes the tap to the layer. Hidden, it takes nothing.
class DimmedOverlay : public Component {
public:
    Image* dim = nullptr;
    Button* tapTarget = nullptr;
    // A tap (press and release) anywhere while the layer shows.
    Event<> onTap;

    // A hidden layer filling `parent` (a canvas, or a panel that fills one), dimmed by `shade`.
    static DimmedOverlay& Create(Scene& scene, Transform& parent, const char* name, Color shade);

    void Show();
    void Hide();
    bool IsShown() const;
};

}  // namespace regolith
