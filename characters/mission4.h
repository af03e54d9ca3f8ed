#pragma once
// The bomb set piece: a worker walks to the crate and stops. In missions 4 and 11 he runs off
// after 5 s of work (and fails the mission if he reaches his escape point); in any other mission
// the bomb goes off 5 s after he stopped, unless he is dead by then.

#include <array>
#include <optional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/scene.h"
#include "state/characters_state.h"

namespace fs {
class NavMeshAgent;
}
class CharacterGenericHandler;

/// Its outcome flags (`explode`, `chutiyap`) are its `Mission4State`.
class Mission4 : public fs::Behaviour, public Mission4State {
public:
    static constexpr double WorkSeconds = 5;

    fs::Template explosion;
    fs::Ref<CharacterGenericHandler> character;
    fs::Ref<fs::Object> crate;
    /// A region level's choice between the run-off (true) and the bomb (false), set by its scene;
    /// while unset, missions 4 and 11 run off and every other mission's bomb goes off.
    std::optional<bool> runsOff;

    void Start() override;
    void Update() override;

private:
    fs::Routine ChutiyapRoutine();
    fs::Routine Explode();
    bool once_ = false;
};

/// Completes the mission as soon as any one of its six targets is dead.
class Chapter1CompletionHandler : public fs::Behaviour {
public:
    std::array<fs::Ref<CharacterGenericHandler>, 6> levelTarget;  ///< `level1Target` ... `level6Target`
    void Update() override;
};

/// Declares a chapter-1 mission complete once every one of its targets is dead.
class MissionCompletionScript : public fs::Behaviour {
public:
    /// `mission1Char` ... `mission30Char5`: the targets of mission N, in order, at index N (a
    /// region level's at its level number).
    std::array<std::vector<fs::Ref<CharacterGenericHandler>>, 31> missionChar;
    /// The region level a region level's scene plays, set by that scene: its targets are read in
    /// place of "currentmission"'s, and only a bomb that went off in it spoils a win.
    std::optional<int> regionLevel;
    void Update() override;
};

/// Drives a car to its stop on the navigation mesh, stops within 3 units of it and, 2 s later,
/// shows the client it drops off.
class BossCarScript : public fs::Behaviour {
public:
    static constexpr float Speed = 10;
    static constexpr float StopRadius = 3;

    fs::Ref<fs::NavMeshAgent> thisAgent;
    fs::Vec3 stop1{0};
    fs::Ref<fs::Object> target;

    void Start() override;
    void Update() override;
    float distance() const { return distance_; }

private:
    fs::Routine DropingClient();
    float distance_ = 0;
    bool dropping_ = false;
};
