#pragma once

#include "platform/Vector.h"

namespace regolith {

class DashboardWindowsController;
class LearningController;
class Scene;
class StoryController;
class WindowBuilder;
class World;

// The story window of the main menu: a picture, its text, a marker per page and the next-page
// button, run by a StoryController linked into the hub.
StoryController& AddStoryWindow(Scene& scene, World& world, WindowBuilder& windows,
                                DashboardWindowsController& c, Vector2 windowSize);

// The menu's story button: the story again from its first page, unless it is showing.
void ReadStoryAgain(World& world);

// The lesson of the game scene on a canvas of its own over the tool bar (under the windows and the
// blind): the dimmed overlay, its title, text and hint, and the highlight box, run by a
// LearningController linked into the hub. Made after the tool bar, whose buttons it frames.
LearningController& AddLearningOverlay(Scene& scene, World& world);

}  // namespace regolith
