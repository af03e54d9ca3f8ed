/*
 * Gives scripts the "aim" command, which chooses a character or object, finds a collider on it and
 * turns the sniper until the eye's ray runs through that collider's centre. Numbered targets come
 * from the played mission's list in MissionCompletionScript, other names from FindNamed; both then
 * go through AimPartOf and AimAt. Sniper and eye are looked up on each call, so the command
 * follows scene changes.
 */
#include "app/script_mission.h"

#include <charconv>

#include "app/app.h"
#include "app/script.h"
#include "app/script_physics.h"
#include "characters/mission4.h"
#include "characters/character_generic_handler.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"

void AimAt(Player_Controller& sniper, const fs::Object& eye, fs::Vec3 point) {
    // The eye sits off the turning point (at the scope), so a few rounds settle it.
    for (int i = 0; i < 4; ++i) {
        // Read again each round, because the turn just made has moved the eye and so changed the
        // direction to the point.
        const fs::Vec3 d = point - eye.position();
        // An eye already at the point has no direction to it, and normalizing a zero vector would
        // give NaN.
        if (glm::length(d) < 1e-4f) return;
        sniper.object().SetRotation(fs::LookRotation(glm::normalize(d)));
    }
}

void AddMissionCommands(Script& script, App& app) {
    fs::Engine& engine = app.engine();
    script.AddCommand("aim", [&engine](const std::vector<std::string>& a) -> std::string {
        auto* sniper = engine.scenes().FindObjectOfType<Player_Controller>();
        auto* ray = engine.scenes().FindObjectOfType<Raycasting>();
        if (!sniper || !ray) return "aim: no sniper in this scene";
        const fs::Object& eye = ray->object();
        if (a.size() == 1 && a[0] == "sky") {
            // Keeps the sniper's heading and changes only the pitch, to half a degree short of
            // vertical.
            sniper->object().SetRotation(fs::Euler(-89.5f, sniper->object().eulerAngles().y, 0));
            return "";
        }
        if (a.empty() || a.size() > 3) return "aim needs target K, an object's name, or sky";
        std::string part = "head";
        const fs::Object* who = nullptr;
        if (a[0] == "target") {
            if (a.size() < 2) return "aim target needs a number";
            int k = 0;
            auto [p, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), k);
            if (ec != std::errc() || k < 1) return "aim target needs a number from 1";
            if (a.size() == 3) part = a[2];
            auto* done = engine.scenes().FindObjectOfType<MissionCompletionScript>();
            // A region level's scene names its level; the mission scene plays "currentmission".
            const int n = done && done->regionLevel ? *done->regionLevel : engine.services().prefs.Get(keys::currentmission);
            // Must come before the list is indexed: it catches both a missing script object and a
            // number outside 1 to 30.
            if (!done || n < 1 || n > 30) return "aim target: no mission is being played";
            // The outer index is the mission number itself, while targets are counted from 1: "aim
            // target 2" in mission 7 reads missionChar[7][1].
            const auto& list = done->missionChar[static_cast<size_t>(n)];
            const std::string what = done->regionLevel ? "level " : "mission ";
            if (static_cast<size_t>(k) > list.size() || !list[static_cast<size_t>(k - 1)])
                return "aim target " + a[1] + ": " + what + std::to_string(n) + " has " + std::to_string(list.size()) +
                       " targets";
            who = &list[static_cast<size_t>(k - 1)]->object();
        } else {
            who = FindNamed(engine, a[0]);
            if (!who) return "aim " + a[0] + ": no object has that name";
            if (a.size() == 2) part = a[1];
        }
        if (part != "head" && part != "body") return "aim: the part is head or body";
        // This may be a collider other than the part asked for, or null if the object has none;
        // the aim then goes 1.2 units above its position.
        const fs::Collider* c = AimPartOf(*who, part);
        AimAt(*sniper, eye, c ? c->worldCenter() : who->position() + fs::Vec3(0, 1.2f, 0));
        return "";
    });
}
