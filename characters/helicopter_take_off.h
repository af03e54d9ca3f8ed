#pragma once
// The helicopter on its pad: it waits with its rotor turning slowly for its passenger (and his
// crew, when he has one). Whoever reaches its door alive is aboard; once nobody it waits for is
// left outside alive, the rotor runs up, it lifts off and flies away, and the level is lost when
// it has climbed out of reach.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class CharacterGenericHandler;
class Rotor;

class HelicopterTakeOff : public fs::Behaviour {
public:
    static constexpr float BoardRadius = 1.5f;  ///< how near the door the passenger must come
    static constexpr double SpinUpSeconds = 2;  ///< aboard, before the skids leave the pad
    static constexpr float ClimbRate = 3;       ///< units per second up, while it flies off
    static constexpr float Speed = 6;           ///< units per second forward
    static constexpr float EscapeHeight = 14;   ///< above the pad: gone, the level lost

    fs::Ref<CharacterGenericHandler> passenger;
    std::vector<fs::Ref<CharacterGenericHandler>> crew;  ///< who else boards; it waits for them too
    fs::Vec3 door{0};  ///< the door, in the world
    fs::Ref<Rotor> rotor;
    float idleSpeed = 200, flightSpeed = 1400;  ///< the rotor's turn, degrees per second

    void Start() override;
    void Update() override;
    /// Someone is aboard.
    bool aboard() const { return aboard_; }
    bool flying() const { return flying_; }

private:
    fs::Routine TakeOff();
    /// Takes aboard whoever of `man` has reached the door; true while he is still to come.
    bool Board(fs::Ref<CharacterGenericHandler>& man);
    std::vector<const CharacterGenericHandler*> inside_;
    bool aboard_ = false, flying_ = false, leaving_ = false;
    float padHeight_ = 0;
};
