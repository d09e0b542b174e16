#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"

namespace regolith {

// The four pages of the story, painted in code: the moon of the mining colonies, the three sides
// arriving, the war, and the god's hand over it all. Lives on a scene object so the pictures last
// as long as the scene that shows them.
class StoryPictures : public Component {
public:
    static constexpr int kWidth = 384;
    static constexpr int kHeight = 216;

    StoryPictures();

    Sprite moon;
    Sprite arrival;
    Sprite war;
    Sprite godHand;

private:
    Sprite Paint(const char* name, void (*paint)(class StoryPainter&));

    std::vector<std::unique_ptr<Texture2D>> textures_;
};

// The frame the lesson puts round the buttons it talks about: a bright nine-sliced border.
class AttentionFrame : public Component {
public:
    AttentionFrame();

    Sprite frame;

private:
    std::unique_ptr<Texture2D> texture_;
};

}  // namespace regolith
