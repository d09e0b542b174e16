#pragma once

#include "platform/Component.h"

namespace regolith {

class Text;
class UiWindow;
class World;

// Every way out of a running game. When the world changed since it was last saved or autosaved,
// the way out asks first, its question says the world is kept in the autosave, and the world is
// autosaved on the way out; an unchanged world leaves by the menu button or the window's close
// button at once. A new game, a load and the settings' exit ask as they always did.
class LeaveGuard : public Component {
public:
    enum class WayOut { menu, settingsExit, newGame, load, quit };

    World* world = nullptr;
    // The questions of the three windows that ask.
    Text* exitQuestion = nullptr;
    Text* newGameQuestion = nullptr;
    Text* loadQuestion = nullptr;

    // The window's close button asks this guard while the game runs.
    void Awake() override;
    void OnDestroy() override;

    void Ask(WayOut way);
    // The yes of a question: the autosave when the world changed, then out.
    void Leave(WayOut way);
    // The way the exit question leads (the menu, or the end of the program).
    WayOut exitWay() const { return exitWay_; }

    // The localisation key of the question.
    static const char* QuestionKey(WayOut way, bool changed, bool toAutosave);

private:
    bool Changed() const;
    bool LoadsTheAutosave() const;
    void Open(UiWindow* window, Text* question, const char* key);
    void Go(WayOut way);

    WayOut exitWay_ = WayOut::menu;
};

}  // namespace regolith
