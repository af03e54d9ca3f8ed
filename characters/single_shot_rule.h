#pragma once
// A region level won only by one shot: the first shot must kill the target (or send the bullet
// camera to it); a miss, into the scenery or the sky, fails the level there and then.

#include "platform/core/behaviour.h"

class CharacterGenericHandler;

class SingleShotRule : public fs::Behaviour {
public:
    fs::Ref<CharacterGenericHandler> target;

    void Update() override;
    /// The first shot has been judged (a hit or a miss).
    bool judged() const { return judged_; }

private:
    bool judged_ = false;
};
