#include "app/autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>

#include "app/app.h"
#include "app/script_mission.h"
#include "app/script_physics.h"
#include "campaign/region_catalogue.h"
#include "characters/character_generic_handler.h"
#include "characters/helicopter_take_off.h"
#include "characters/mission4.h"
#include "characters/single_shot_rule.h"
#include "characters/undead.h"
#include "mission/action_bullet.h"
#include "mission/do_not_kill_cafcs.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/random/random.h"
#include "platform/store/preference_store.h"
#include "platform/ui/widgets.h"
#include "state/keys.h"
#include "state/scenes.h"

namespace {

constexpr const char* ReachedItsPlace = "reached its place";
constexpr const char* RanOff = "ran off";
constexpr const char* BombWentOff = "the bomb went off";
constexpr const char* ShotDown = "shot down";
constexpr const char* TookOff = "took off";
constexpr const char* MissedItsShot = "missed its one shot";

/// What each mission does when the player never fires (the designer's sheet, mission by mission).
struct Unattended {
    int mission;
    const char* failure;  ///< "" = nothing ends the mission
};
constexpr Unattended UnattendedTable[] = {
    {1, ""},               // the terrorist talks on his phone and stays where he is
    {2, ReachedItsPlace},  // the man gets to the boilers' valve
    {3, ""},               // the armed men take their places and wait
    {4, RanOff},           // the bomber works at the crate, then runs off
    {5, ReachedItsPlace},  // the pickpocket gets away
    {6, ReachedItsPlace},  // the patrol reaches the barrier
    {7, ReachedItsPlace},  // a sniper reaches the roof's edge
    {8, ""},               // the shooters take their places round the factory
    {9, ReachedItsPlace},  // the agent gets to the road blocks
    {10, BombWentOff},     // the charge at the tanks goes off
    {11, RanOff},          // the bomber works at the containers, then runs off
    {12, ""},              // the snipers keep watch from the boilers
    {13, ""},              // the captors stand over the hostage
    {14, ReachedItsPlace},  // a gunman gets to the factory door
    {15, ReachedItsPlace},  // an abductor leaves town
    {16, ReachedItsPlace},  // Pablo gets where he is going
    {17, ""},              // the sniper keeps watch from the tower
    {18, ""},              // the guards take their posts
    {19, ReachedItsPlace},  // the drug lord gets to the deal
    {20, ReachedItsPlace},  // Sergio Krug gets off the phone and away
    {21, ShotDown},        // the outpost knows you are there and shoots
    {22, ""},              // the captors guard the informant
    {23, ""},              // the last guards take cover
    {24, ReachedItsPlace},  // Sean Morgan reaches the tanks with his detonator
    {25, ReachedItsPlace},  // the guard gets to the alarm
    {26, ReachedItsPlace},  // the followers catch the hostage
    {27, ReachedItsPlace},  // a bomber reaches his spot
    {28, ReachedItsPlace},  // a gunman gets to his place
    {29, ReachedItsPlace},  // the bomber plants his bomb
    {30, ReachedItsPlace},  // the boss gets away
};

/// What each region level does when the player never fires (the designer's sheet, level by level);
/// a destroyed-city level is lost with its failure panel's own line.
struct UnattendedLevel {
    int region, level;
    const char* failure;  ///< "" = nothing ends the level
};
constexpr UnattendedLevel UnattendedLevels[] = {
    {region::TrainYard, 1, ReachedItsPlace},   // the sniper gets to the roof's edge and sees the tower
    {region::TrainYard, 2, ReachedItsPlace},   // the gunmen get to the parapet and open fire
    {region::TrainYard, 3, ""},                // the thugs shoot in the square, the people run
    {region::TrainYard, 4, ReachedItsPlace},   // the terrorist gets to the passenger
    {region::TrainYard, 5, ReachedItsPlace},   // the weapon expert boards the train
    {region::TrainYard, 6, ReachedItsPlace},   // the terrorist gets his shield to his car
    {region::TrainYard, 7, ReachedItsPlace},   // the truck gets to the train
    {region::TrainYard, 8, ReachedItsPlace},   // a drone gets over the tower
    {region::TrainYard, 9, ReachedItsPlace},   // the patrol gets to the tower
    {region::TrainYard, 10, ReachedItsPlace},  // the mechanic climbs into the cab
    {region::TrainYard, 11, BombWentOff},      // the crates of explosives go off
    {region::TrainYard, 12, TookOff},          // the soldier boards and the helicopter lifts off
    {region::TrainYard, 13, BombWentOff},      // the soldier sets the barrel off
    {region::TrainYard, 14, ReachedItsPlace},  // the snipers get to the parapet over the train
    {region::TrainYard, 15, ReachedItsPlace},  // the boss gets to the tunnel
    {region::Ship, 1, ReachedItsPlace},        // a guard gets to the cabin roof's edge and sees the tower
    {region::Ship, 2, ReachedItsPlace},        // the captain gets through his cabin's door
    {region::Ship, 3, ""},                     // the guards keep the deck by their barrels
    {region::Ship, 4, ReachedItsPlace},        // the lookout gets to the edge of his stack
    {region::Ship, 5, ReachedItsPlace},        // the sniper gets to the crane platform's quay side
    {region::Ship, 6, ReachedItsPlace},        // a soldier gets to the rail over the quay
    {region::Ship, 7, ""},                     // the soldiers talk on under the container
    {region::Ship, 8, TookOff},                // the gunners board and the helicopter lifts off
    {region::Ship, 9, ReachedItsPlace},        // a guard comes up to the prisoners
    {region::Ship, 10, ""},                    // the guards stand by their barrels
    {region::DestroyedCity, 1, Undead::OverrunMessage},  // the three get to the block and claw at it
    {region::DestroyedCity, 2, Undead::CaughtMessage},   // the zombie gets the man
    {region::DestroyedCity, 3, Undead::OverrunMessage},  // they have seen the roof and come for it
    {region::DestroyedCity, 4, Undead::CaughtMessage},   // they meet at the stranded man
    {region::DestroyedCity, 5, Undead::OverrunMessage},  // the herd gets to the block
    {region::DestroyedCity, 6, Undead::CaughtMessage},   // they close in on the two men
    {region::DestroyedCity, 7, Undead::FamilyMessage},   // they get into the car
    {region::DestroyedCity, 8, Undead::OverrunMessage},  // both bunches get to the block
    {region::DestroyedCity, 9, Undead::OverrunMessage},  // the boss gets to the block
};

/// The zoom slider: 30 is fully out; the scope is up from 28 down.
constexpr float ScopeUpAt = 28;
/// The fire button's handler, the briefing's skip button's handler.
constexpr const char* FireHandler = "Shoot";
constexpr const char* SkipHandler = "SkipMissionDialog";

uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Format(const char* fmt, double a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a);
    return buf;
}

fs::Button* FindButton(fs::Scene& s, const std::string& handler) {
    std::vector<fs::Button*> all;
    s.FindAllOfType(all);
    for (fs::Button* b : all)
        if (b->handlerName() == handler && !b->destroyed()) return b;
    return nullptr;
}

bool Usable(const fs::Button* b) { return b && b->isActiveAndEnabled() && b->interactable(); }

bool Shown(const fs::Ref<fs::Object>& o) { return o && o->activeInHierarchy(); }

/// Field of view (the zoom slider's value) that shows a man `distance` units away about a third
/// of the view high, as a player would zoom.
float ZoomFor(float distance) {
    const float fov = 2 * std::atan(3.0f / std::max(distance, 1.0f)) * 57.29578f;
    return std::clamp(std::round(fov), 5.0f, ScopeUpAt - 2);
}

}  // namespace

const char* UnattendedFailure(int mission) {
    for (const Unattended& u : UnattendedTable)
        if (u.mission == mission) return u.failure;
    return "";
}

const char* UnattendedFailure(const LevelChoice& level) {
    if (level.region == 0) return UnattendedFailure(level.number);
    for (const UnattendedLevel& u : UnattendedLevels)
        if (u.region == level.region && u.level == level.number) return u.failure;
    return "";
}

std::string ResultLine(const MissionResult& r) {
    const Region* region = r.region ? RegionOf(r.region) : nullptr;
    std::string line = (region ? std::string(region->lockWord) + " " : std::string("mission ")) + std::to_string(r.mission) + ": ";
    switch (r.outcome) {
        case MissionResult::Outcome::Complete:
            line += Format("complete in %.1f s game time", r.seconds) + " (cash +" + std::to_string(r.cash) +
                    ", gold +" + std::to_string(r.gold) + ", xp +" + std::to_string(r.xp) +
                    (r.headShot ? ", head shot)" : ")");
            break;
        case MissionResult::Outcome::Failed:
            if (r.reason == DoNotKillCafcs::InnocentMessage)
                line += "failed (" + r.reason + ")";
            else
                line += Format("failed in %.1f s game time", r.seconds) + " (" + r.reason + ")";
            break;
        case MissionResult::Outcome::None:
            line += Format("no outcome in %.0f s game time", r.seconds);
            break;
    }
    return line;
}

bool AsExpected(AutoplayStrategy strategy, const MissionResult& r, std::string& expected) {
    using O = MissionResult::Outcome;
    switch (strategy) {
        case AutoplayStrategy::Kill:
            expected = "complete";
            return r.outcome == O::Complete;
        case AutoplayStrategy::Wait: {
            const std::string failure = UnattendedFailure(LevelChoice{r.region, r.mission});
            if (failure.empty()) {
                expected = "no outcome";
                return r.outcome == O::None;
            }
            expected = "failed (" + failure + ")";
            return r.outcome == O::Failed && r.reason == failure;
        }
        case AutoplayStrategy::Civilian:
            if (!r.civilians) {
                expected = "complete (no civilians)";
                return r.outcome == O::Complete;
            }
            expected = std::string("failed (") + DoNotKillCafcs::InnocentMessage + ")";
            return r.outcome == O::Failed && r.reason == DoNotKillCafcs::InnocentMessage;
    }
    return false;
}

// --- one mission ---------------------------------------------------------------------------------------

/// Everything the bot holds while it plays one mission.
struct Autoplay::Round {
    App& app;
    AutoplayStrategy strategy;
    std::string& log;
    int mission;  ///< the mission, or the region's level
    int region;   ///< 0 for a chapter-1 mission
    int64_t startNs = 0;

    fs::Ref<General> general;
    fs::Ref<Player_Controller> sniper;
    fs::Ref<Raycasting> ray;
    fs::Ref<fs::Button> fire, skip;
    fs::Ref<fs::Object> level;
    std::vector<fs::Ref<CharacterGenericHandler>> targets;  ///< the completion targets, in order

    /// Everyone the log follows, with what was last seen of them.
    struct Person {
        std::string name;
        fs::Ref<fs::Object> object;
        fs::Ref<CharacterGenericHandler> target;
        fs::Ref<DoNotKillCafcs> civilian;
        std::string state;
        bool shown = true, dead = false;
    };
    std::vector<Person> people;

    // What was last seen of the mission's flags.
    bool alarm = false, complete = false, fail = false, explode = false, runOff = false, bullet = false, takeOff = false;
    float health = 100;
    int64_t nextSnapshotNs = 0;

    // The bot's own state.
    bool skipped = false;
    bool civilianShot = false;
    struct Shot {
        fs::Ref<fs::Object> who;
        std::string part;
        int64_t pressedNs = 0;
        bool published = false;  // `shootNow` has been seen set
    };
    std::optional<Shot> pending;
    MissionResult result;
    bool decided = false;  // the outcome flags have been seen; waiting for its panel

    /// A level won only by one shot: the bot fires only when the man will still be in view when
    /// the shot goes, and remembers where he was to see where he is going.
    fs::Ref<SingleShotRule> oneShot;
    std::map<const fs::Object*, fs::Vec3> lastSeen;

    Round(App& a, AutoplayStrategy s, std::string& l, LevelChoice level)
        : app(a), strategy(s), log(l), mission(level.number), region(level.region) {}

    fs::Engine& engine() { return app.engine(); }
    int64_t nowNs() { return engine().time().timeNs() - startNs; }
    double now() { return static_cast<double>(nowNs()) * 1e-9; }

    void Event(const std::string& text) {
        char head[48];
        const Region* r = region ? RegionOf(region) : nullptr;
        std::snprintf(head, sizeof head, "%s%02d %9.3f ", r ? std::string(r->lockWord).c_str() : "m", mission, now());
        log += head + text + "\n";
    }

    void Find() {
        fs::Scene& s = engine().scenes().active();
        general = General::Instence;
        // The eye is hidden while the intro flies: look through hidden objects too.
        std::vector<Player_Controller*> sniperList;
        s.FindAllOfType(sniperList);
        if (!sniperList.empty()) sniper = sniperList.front();
        std::vector<Raycasting*> rayList;
        s.FindAllOfType(rayList);
        if (!rayList.empty()) ray = rayList.front();
        fire = FindButton(s, FireHandler);
        skip = FindButton(s, SkipHandler);
        std::vector<SingleShotRule*> rules;
        s.FindAllOfType(rules);
        if (!rules.empty()) oneShot = rules.front();
        if (General* g = general.get())
            if (mission >= 1 && static_cast<size_t>(mission) <= g->levels.size()) level = g->levels[static_cast<size_t>(mission - 1)];
        if (auto* done = s.FindObjectOfType<MissionCompletionScript>())
            for (const auto& t : done->missionChar[static_cast<size_t>(mission)]) targets.push_back(t);
        fs::Object* lv = level.get();
        if (!lv) return;
        std::vector<CharacterGenericHandler*> chars;
        lv->GetAllInChildren(chars, true);
        for (CharacterGenericHandler* c : chars)
            people.push_back({c->object().name(), c->object(), c, nullptr, c->releventState, c->object().activeInHierarchy()});
        std::vector<DoNotKillCafcs*> civs;
        lv->GetAllInChildren(civs, true);
        for (DoNotKillCafcs* c : civs)
            people.push_back({c->object().name(), c->object(), nullptr, c, c->currentState, c->object().activeInHierarchy()});
        result.civilians = !civs.empty();
        Event("begins: " + std::to_string(chars.size()) + " characters, " + std::to_string(civs.size()) + " civilians");
    }

    // --- what happened ---------------------------------------------------------------------------

    void Observe() {
        for (Person& p : people) {
            fs::Object* o = p.object.get();
            if (!o) {
                if (!p.dead) Event(p.name + " is gone");
                p.dead = true;
                continue;
            }
            if (p.dead) continue;
            const bool shown = o->activeInHierarchy();
            if (CharacterGenericHandler* c = p.target.get()) {
                if (c->deathProcessed()) {
                    p.dead = true;
                    Event(p.name + " dies" + Where(*o));
                    continue;
                }
                if (c->releventState != p.state) Event(p.name + ": " + p.state + " -> " + c->releventState);
                p.state = c->releventState;
            } else if (DoNotKillCafcs* c = p.civilian.get()) {
                if (c->deathProcessed()) {
                    p.dead = true;
                    Event(p.name + " is shot" + Where(*o));
                    continue;
                }
                if (c->currentState != p.state) Event(p.name + ": " + p.state + " -> " + c->currentState);
                p.state = c->currentState;
            }
            if (shown != p.shown) Event(p.name + (shown ? " appears" : " leaves") + Where(*o));
            p.shown = shown;
        }
        Flag(alarm, Player_Controller::chaosNow, "the alarm is up");
        Flag(explode, Mission4::explode, "the bomb goes off");
        Flag(runOff, Mission4::chutiyap && region == 0 && (mission == 4 || mission == 11), "the bomber runs off");
        Flag(takeOff, HelicopterFlying(), "the helicopter takes off");
        Flag(complete, General::complete, "complete is set");
        Flag(fail, General::fail, "fail is set");
        Flag(bullet, Raycasting::bodyShot || engine().scenes().active().FindObjectOfType<Action_Bullet>() != nullptr,
             "the bullet camera flies");
        if (General* g = general.get(); g && g->health != health) {
            health = g->health;
            Event(Format("the player is hit: health %.0f", health));
        }
        if (nowNs() >= nextSnapshotNs) {
            nextSnapshotNs += 5'000'000'000;
            std::string line = "at";
            for (const Person& p : people)
                if (!p.dead && p.shown)
                    if (fs::Object* o = p.object.get()) line += " " + p.name + Where(*o);
            Event(line);
        }
    }

    static std::string Where(const fs::Object& o) {
        const fs::Vec3 p = o.position();
        char buf[64];
        std::snprintf(buf, sizeof buf, " (%.2f %.2f %.2f)", p.x + 0.0, p.y + 0.0, p.z + 0.0);
        return buf;
    }

    void Flag(bool& seen, bool now, const char* what) {
        if (now && !seen) Event(what);
        seen = now;
    }

    /// Notes the outcome once its flags are up; true once its panel shows (the round is over).
    bool Decide() {
        General* g = general.get();
        if (!g) return false;
        const bool killed = g->health <= 0;
        if (!decided && (General::fail || General::complete || killed)) {
            decided = true;
            result.seconds = now();
            if (General::fail || killed) result.reason = FailureReason(*g, killed);
        }
        if (!decided) return false;
        if (Shown(g->failedUi)) {
            result.outcome = MissionResult::Outcome::Failed;
            if (result.reason.empty()) result.reason = FailureReason(*g, killed);
            Event("failed (" + result.reason + ")");
            return true;
        }
        if (Shown(g->completePanel)) {
            result.outcome = MissionResult::Outcome::Complete;
            result.cash = g->totalCash;
            result.gold = g->totalGold;
            result.xp = g->overallXp;
            result.headShot = g->bonus;
            Event("complete: cash +" + std::to_string(result.cash) + ", gold +" + std::to_string(result.gold));
            return true;
        }
        return false;
    }

    std::string FailureReason(const General& g, bool killed) const {
        if (const fs::Text* t = g.failReason.get())
            for (const char* said : {DoNotKillCafcs::InnocentMessage, Undead::CaughtMessage, Undead::FamilyMessage,
                                     Undead::OverrunMessage})
                if (t->text() == said) return said;
        if (killed) return ShotDown;
        if (Mission4::explode) return BombWentOff;
        if (Mission4::chutiyap && region == 0 && (mission == 4 || mission == 11)) return RanOff;
        if (HelicopterFlying()) return TookOff;
        if (const SingleShotRule* rule = oneShot.get(); rule && rule->judged() && result.shots == 1) return MissedItsShot;
        return ReachedItsPlace;
    }

    bool HelicopterFlying() const {
        std::vector<HelicopterTakeOff*> helicopters;
        app.engine().scenes().active().FindAllOfType(helicopters);
        for (const HelicopterTakeOff* h : helicopters)
            if (h->flying()) return true;
        return false;
    }

    // --- what the bot does ----------------------------------------------------------------------------

    void Act() {
        if (!skipped && Usable(skip.get())) {
            skip->Click();
            skipped = true;
            Event("skips the briefing");
        }
        General* g = general.get();
        Player_Controller* pc = sniper.get();
        Raycasting* r = ray.get();
        if (!g || !pc || !r || !Shown(g->PlayerControles) || strategy == AutoplayStrategy::Wait) return;
        if (General::complete || General::fail || g->health <= 0) return;
        if (pending) {
            FollowPendingShot(*pc, *r);
            return;
        }
        fs::Slider* zoom = g->zoomer.get();
        if (!zoom || !zoom->interactable || !Usable(fire.get()) || !pc->ready) return;

        // Whom to shoot: a civilian first when the strategy says so, else the first living target
        // the cross-hair can reach, head first.
        fs::Object* who = nullptr;
        std::string part;
        if (strategy == AutoplayStrategy::Civilian && !civilianShot) {
            for (const Person& p : people)
                if (DoNotKillCafcs* c = p.civilian.get(); c && !p.dead && c->object().activeInHierarchy())
                    if (Reachable(c->object(), *r, part)) {
                        who = &c->object();
                        break;
                    }
        }
        if (!who)
            for (const auto& t : targets)
                if (CharacterGenericHandler* c = t.get(); c && !c->dead && c->object().activeInHierarchy())
                    if (Reachable(c->object(), *r, part)) {
                        who = &c->object();
                        break;
                    }
        if (!who) return;
        // Where he will be when the shot goes (0.2 s after the press, and the first fixed step):
        // a level won by one shot is fired only when he will still be in view then.
        const fs::Vec3 at = who->position();
        const auto seen = lastSeen.find(who);
        const fs::Vec3 step = seen == lastSeen.end() ? fs::Vec3(0) : at - seen->second;
        lastSeen[who] = at;
        // Scope in at a zoom that suits the distance, as a player drags the slider.
        const float want = ZoomFor(fs::Distance(r->object().position(), who->position()));
        if (zoom->value() != want) zoom->SetValue(want);
        if (!pc->zoomed) return;  // the scope comes up 0.3 s later
        AimAt(*pc, r->object(), AimPoint(*who, part));
        if (!OnTarget(*who, *r)) return;
        if (oneShot) {
            const double frames = 0.3 / (static_cast<double>(app.frameNs()) * 1e-9);
            const fs::Vec3 ahead = AimPoint(*who, part) + step * static_cast<float>(frames);
            if (seen == lastSeen.end() || !Clear(*r, ahead, *who)) return;
        }
        fire->Click();
        ++result.shots;
        pending = Shot{who, part, engine().time().timeNs(), false};
        if (who->Get<DoNotKillCafcs>()) civilianShot = true;
        Event("fires at " + who->name() + " " + part);
    }

    /// Keeps the cross-hair on the man until hit detection has taken the shot, as a player holds
    /// the aim through the trigger's delay.
    void FollowPendingShot(Player_Controller& pc, Raycasting& r) {
        Shot& s = *pending;
        if (Player_Controller::shootNow) s.published = true;
        const double since = (engine().time().timeNs() - s.pressedNs) * 1e-9;
        const bool resolved = s.published && !Player_Controller::shootNow;
        if (resolved || since > 1.0) {
            pending.reset();
            return;
        }
        if (fs::Object* who = s.who.get(); who && who->activeInHierarchy()) AimAt(pc, r.object(), AimPoint(*who, s.part));
    }

    static fs::Vec3 AimPoint(const fs::Object& who, const std::string& part) {
        const fs::Collider* c = AimPartOf(who, part);
        return c ? c->worldCenter() : who.position() + fs::Vec3(0, 1.2f, 0);
    }

    /// What the aiming ray would meet first from the eye towards `point`.
    static const fs::Object* FirstHit(const Raycasting& r, fs::Vec3 from, fs::Vec3 towards) {
        fs::RaycastHit hit;
        const uint32_t mask = fs::Physics::AllLayers & ~(1u << Raycasting::IgnoreRaycastLayer);
        const fs::Vec3 d = towards - from;
        if (glm::length(d) < 1e-4f) return nullptr;
        if (!fs::Physics::Raycast(r.scene(), from, glm::normalize(d), Raycasting::RayLength, hit, mask)) return nullptr;
        return &hit.object();
    }

    /// True when the ray from the eye can reach `who`'s head (then `part` = "head") or body. A
    /// barrel, a drone or a truck has only a "body" (the truck's is its barrel): the bot goes for it.
    static bool Reachable(const fs::Object& who, const Raycasting& r, std::string& part) {
        // One of the undead dies only by the head: the bot waits until its head is clear.
        const bool headOnly = who.Get<Undead>() != nullptr;
        for (const char* p : {"head", "body"}) {
            if (!HasTagged(who, p) && HasTagged(who, "body")) continue;
            if (headOnly && std::string_view(p) != "head") continue;
            const fs::Object* met = FirstHit(r, r.object().position(), AimPoint(who, p));
            if (Hits(met, who)) {
                part = p;
                return true;
            }
        }
        return false;
    }

    static bool HasTagged(const fs::Object& who, const std::string& tag) {
        std::vector<fs::Collider*> colliders;
        who.GetAllInChildren(colliders);
        for (const fs::Collider* c : colliders)
            if (c->tag() == tag) return true;
        return false;
    }

    /// True when the aiming ray as it points now meets `who`.
    static bool OnTarget(const fs::Object& who, const Raycasting& r) {
        const fs::Object& eye = r.object();
        return Hits(FirstHit(r, eye.position(), eye.position() + eye.forward()), who);
    }

    /// True when nothing but `who` stands between the eye and `point` (where he is about to be).
    static bool Clear(const Raycasting& r, fs::Vec3 point, const fs::Object& who) {
        const fs::Vec3 from = r.object().position(), d = point - from;
        const float length = glm::length(d);
        if (length < 0.1f) return true;
        fs::RaycastHit hit;
        const uint32_t mask = fs::Physics::AllLayers & ~(1u << Raycasting::IgnoreRaycastLayer);
        if (!fs::Physics::Raycast(r.scene(), from, d / length, length - 0.05f, hit, mask)) return true;
        return hit.object().IsChildOf(who);
    }

    /// True when what the ray met is a part of `who` that a shot counts on (a truck's cab is not).
    static bool Hits(const fs::Object* met, const fs::Object& who) {
        return met && met->IsChildOf(who) && met->tag() != "Untagged";
    }
};

// --- the bot ---------------------------------------------------------------------------------------------

Autoplay::Autoplay(App& app, AutoplayStrategy strategy) : app_(app), strategy_(strategy) {}
Autoplay::~Autoplay() = default;

const std::string& Autoplay::log() const { return log_; }
uint64_t Autoplay::logHash() const { return Fnv1a(log_); }

MissionResult Autoplay::Play(int mission) { return Play(LevelChoice{0, mission}); }

MissionResult Autoplay::Play(const LevelChoice& level) {
    const int mission = level.number;
    Round round(app_, strategy_, log_, level);
    round.result.mission = mission;
    round.result.region = level.region;
    fs::Engine& engine = app_.engine();
    // Each mission draws its own numbers: it plays the same alone as in the middle of a list.
    const uint64_t seed = app_.options().seed.value_or(1);
    if (level.region == 0) {
        app_.prefs().Set(keys::currentmission, mission);
        app_.host().random().Seed(seed * 1'000'003ull + static_cast<uint64_t>(mission));
        engine.scenes().Load(scenes::Mission);
    } else {
        app_.prefs().Set(keys::selectedregion, level.region);
        app_.prefs().Set(keys::levelnumber, mission);
        app_.host().random().Seed(seed * 1'000'003ull + static_cast<uint64_t>(100 * level.region + mission));
        engine.scenes().Load(scenes::RegionLevel);
    }
    round.startNs = engine.time().timeNs();
    app_.Step(1);
    round.Find();

    // A frame cap, in case the scene stands still (a game-time scale of 0 before any outcome).
    const int64_t maxFrames = static_cast<int64_t>(GiveUpSeconds * 1e9 / static_cast<double>(app_.frameNs())) * 8;
    for (int64_t frame = 0; frame < maxFrames && !engine.quitRequested(); ++frame) {
        round.Observe();
        if (round.Decide()) return round.result;
        if (!round.decided && round.now() >= GiveUpSeconds) break;
        round.Act();
        app_.Step(1);
    }
    round.result.outcome = MissionResult::Outcome::None;
    round.result.seconds = round.decided ? round.result.seconds : std::min(round.now(), GiveUpSeconds);
    round.Event("no outcome");
    return round.result;
}

int RunAutoplay(App& app, std::ostream& out, std::ostream& err) {
    const Options& o = app.options();
    Autoplay bot(app, o.strategy);
    int complete = 0, failed = 0, none = 0, unexpected = 0;
    for (const LevelChoice& level : o.autoplay) {
        const MissionResult r = bot.Play(level);
        out << ResultLine(r) << std::endl;
        (r.outcome == MissionResult::Outcome::Complete ? complete
         : r.outcome == MissionResult::Outcome::Failed ? failed
                                                        : none)++;
        std::string expected;
        if (!AsExpected(o.strategy, r, expected)) {
            ++unexpected;
            const std::string line = ResultLine(r);
            err << "autoplay: " << line.substr(0, line.find(':')) << " was expected to end " << expected << '\n';
        }
    }
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(bot.logHash()));
    out << "autoplay: " << complete << " complete, " << failed << " failed, " << none << " without outcome; log hash "
        << hash << std::endl;
    if (!o.eventLog.empty()) {
        std::ofstream file(o.eventLog);
        file << bot.log();
        if (!file) {
            err << "autoplay: cannot write the event log " << o.eventLog << '\n';
            return 1;
        }
    }
    return unexpected == 0 ? 0 : 1;
}
