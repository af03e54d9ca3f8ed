/*
 * Plays clips and controller states on an object tree and writes the blended pose to its joints.
 * Each frame AnimationSystem::FrameStep calls Advance on the active components, which moves the
 * entries of playing_ on in time and weight, lets OnFinished stop or replace those that reached
 * their end, has ApplyPose mix them and last runs the event handlers. Animation fills playing_ by
 * clip name, Animator by the states of its controller. Both change over through Solo for a hard
 * cut or FadeTo for a gradual one, which set the weights the blend is made from.
 */
#include "platform/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace fs {

// --- sampling -----------------------------------------------------------------------------------

namespace {

/// The keys either side of `time` and how far between them it lies.
template <class T>
bool Bracket(const std::vector<Keyframe<T>>& keys, float time, size_t& i, float& f) {
    if (keys.empty()) return false;
    if (time <= keys.front().time || keys.size() == 1) {
        i = 0;
        f = 0;
        return true;
    }
    if (time >= keys.back().time) {
        i = keys.size() - 1;
        f = 0;
        return true;
    }
    // The keys must be sorted by time. The time now lies strictly between the first and the last
    // key, so i and i + 1 are both valid. With keys at 0, 1 and 3 and a time of 2, the search
    // finds the third key, i is 1 and f is (2 - 1) / (3 - 1) = 0.5.
    const auto it = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe<T>& k) { return t < k.time; });
    i = static_cast<size_t>(it - keys.begin()) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    f = span > 0 ? (time - keys[i].time) / span : 0;
    return true;
}

// Maps an entry's running time, which Advance does not wrap, into the clip: with a length of 2, a
// time of 5 samples a looping clip at 1 and any other at 2. Without a length there is nothing to
// divide by, hence the 0.
float SampleTime(const AnimationClip& c, float t) {
    if (c.length <= 0) return 0;
    if (c.wrap == WrapMode::Loop) return std::fmod(t, c.length);
    return std::min(t, c.length);
}

}  // namespace

Quat SampleKeys(const std::vector<Keyframe<Quat>>& keys, float time) {
    size_t i;
    float f;
    if (!Bracket(keys, time, i, f)) return Quat(1, 0, 0, 0);
    // More than a shortcut: at or past the last key, i + 1 is out of range and f is 0, so this
    // return prevents the read. The other overloads rely on it too.
    if (f == 0) return keys[i].value;
    return Slerp(keys[i].value, keys[i + 1].value, f);
}

Vec3 SampleKeys(const std::vector<Keyframe<Vec3>>& keys, float time) {
    size_t i;
    float f;
    if (!Bracket(keys, time, i, f)) return Vec3(0);
    if (f == 0) return keys[i].value;
    return glm::mix(keys[i].value, keys[i + 1].value, f);
}

float SampleKeys(const std::vector<Keyframe<float>>& keys, float time) {
    size_t i;
    float f;
    if (!Bracket(keys, time, i, f)) return 0;
    if (f == 0) return keys[i].value;
    return keys[i].value + (keys[i + 1].value - keys[i].value) * f;
}

void CopyPose(const Object& from, Object& to) {
    std::vector<Object*> targets{&to};
    for (size_t i = 0; i < targets.size(); ++i)
        for (Object* c : targets[i]->children()) targets.push_back(c);
    // Parents first, so that a child placed after its parent keeps the place it was given.
    for (Object* t : targets) {
        const Object* source = t->name() == from.name() ? &from : from.FindChild(t->name());
        if (source) t->SetPositionAndRotation(source->position(), source->rotation());
    }
}

// --- Animated -----------------------------------------------------------------------------------

Animated::~Animated() = default;

void Animated::OnEvent(std::string name, std::function<void()> fn) { handlers_.emplace(std::move(name), std::move(fn)); }

void Animated::OnActiveChanged(bool active) {
    // registered_ mirrors membership of the system's list, so repeated calls cannot add the
    // component twice.
    if (active == registered_) return;
    auto& list = scene().System<AnimationSystem>().animated_;
    if (active)
        list.push_back(this);
    else
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    registered_ = active;
}

void Animated::OnDetached() {
    if (!registered_) return;
    if (AnimationSystem* sys = scene().FindSystem<AnimationSystem>())
        sys->animated_.erase(std::remove(sys->animated_.begin(), sys->animated_.end(), this), sys->animated_.end());
    registered_ = false;
}

Animated::Playing* Animated::FindPlaying(const AnimationClip* clip) {
    for (Playing& p : playing_)
        if (p.clip.get() == clip) return &p;
    return nullptr;
}

// Gives p full weight at once and drops the rest. The erase can move entries, so a reference into
// playing_, p included, must not be used after the call.
void Animated::Solo(Playing& p) {
    for (Playing& o : playing_) {
        o.weight = o.target = (&o == &p) ? 1.0f : 0.0f;
        o.rate = 0;
    }
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(), [](const Playing& o) { return o.target <= 0; }),
                   playing_.end());
}

// seconds must be above zero, which the CrossFade methods check first. A fade of 0.5 seconds gives
// a rate of 2, so a step of 0.1 seconds moves each weight by 0.2 towards its target.
void Animated::FadeTo(Playing& p, float seconds) {
    const float rate = 1.0f / seconds;
    for (Playing& o : playing_) {
        o.target = (&o == &p) ? 1.0f : 0.0f;
        o.rate = rate;
    }
}

const Animated::Binding& Animated::Bind(const AnimationClip& clip) {
    // Joints are looked up by name only the first time a clip is used. Clips that move the same
    // joint share one slot, which is what lets ApplyPose add their values together.
    auto it = bindings_.find(&clip);
    if (it != bindings_.end()) return it->second;
    Binding b;
    for (const JointTrack& t : clip.joints) {
        Object* joint = t.joint.empty() ? &object() : object().FindChild(t.joint);
        int slot = -1;
        if (joint) {
            for (size_t i = 0; i < slots_.size(); ++i)
                if (slots_[i].joint.get() == joint) slot = static_cast<int>(i);
            if (slot < 0) {
                // The pose the joint has when a clip first moves it is where blends start from.
                Slot s;
                s.joint = joint;
                s.restPosition = joint->localPosition();
                s.restRotation = joint->localRotation();
                slots_.push_back(s);
                slot = static_cast<int>(slots_.size()) - 1;
            }
        }
        // A joint that was not found still gets an entry, -1, so that b.slots keeps the same
        // indices as clip.joints; ApplyPose skips it.
        b.slots.push_back(slot);
    }
    return bindings_.emplace(&clip, std::move(b)).first->second;
}

void Animated::Advance(float seconds) {
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    const float dt = std::max(0.0f, seconds) * speed_;
    std::vector<Playing> added;
    for (size_t i = 0; i < playing_.size(); ++i) {
        Playing& p = playing_[i];
        const AnimationClip& c = *p.clip;
        const float before = p.time;
        p.time += dt * p.speed;
        if (p.rate > 0) {
            const float step = p.rate * dt;
            p.weight = p.weight < p.target ? std::min(p.target, p.weight + step) : std::max(p.target, p.weight - step);
            if (p.weight == p.target) p.rate = 0;
        }
        // Events of what is playing or coming in; a clip on its way out says nothing more.
        if (p.target > 0 && !p.finished) {
            const bool loop = c.wrap == WrapMode::Loop && c.length > 0;
            const float end = loop ? p.time : std::min(p.time, std::max(c.length, 0.0f));
            for (const ClipEvent& e : c.events) {
                float at = e.time;
                // p.time runs on across loops, so the event is first placed in the loop where this
                // step began and then repeated one length at a time. With a length of 1, an event
                // at 0.1 and a step from 0.9 to 1.2, it is passed over at 0.1 and fires at 1.1.
                if (loop) at += std::floor(before / c.length) * c.length;
                for (int guard = 0; guard < 64 && at <= end; ++guard) {
                    // The exact start of a step is left out because the step before covered it. A
                    // fresh entry has no step before, so an event at its very start fires too.
                    if (at > before || (p.fresh && at >= before)) fired_.push_back(e.name);
                    if (!loop) break;
                    at += c.length;
                }
            }
        }
        p.fresh = false;
        if (c.wrap != WrapMode::Loop && p.time >= c.length && !p.finished) {
            p.finished = true;
            OnFinished(playing_[i], added);  // may add states; `p` is not used past this point
        }
    }
    // The pose comes before the erase, so a clip that stopped in this step still shows its last
    // frame. Follow-up states wait in added because growing playing_ inside the loop could
    // invalidate its references; they are first sampled in the next Advance.
    ApplyPose();
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [](const Playing& p) { return p.stop || (p.target <= 0 && p.weight <= 0); }),
                   playing_.end());
    for (Playing& p : added) playing_.push_back(std::move(p));

    if (fired_.empty()) return;
    // Handlers run last because they may start or stop clips and so change playing_. The names are
    // swapped out and the functions copied, so a handler that registers another does not disturb
    // these loops, and self is checked before each call in case a handler destroyed the component.
    std::vector<std::string> names;
    names.swap(fired_);
    Ref<Animated> self(this);
    for (const std::string& n : names) {
        auto [lo, hi] = handlers_.equal_range(n);
        std::vector<std::function<void()>> calls;
        for (auto it = lo; it != hi; ++it) calls.push_back(it->second);
        for (auto& fn : calls) {
            if (!self) return;
            fn();
        }
    }
}

void Animated::ApplyPose() {
    for (Slot& s : slots_) {
        s.rot = Quat(0, 0, 0, 0);
        s.pos = Vec3(0);
        s.rotWeight = s.posWeight = 0;
    }
    struct Value {
        const ValueTrack* track;
        float sum, weight, best;
    };
    std::vector<Value> values;
    for (const Playing& p : playing_) {
        if (p.weight <= 0) continue;
        const AnimationClip& c = *p.clip;
        const Binding& b = Bind(c);
        const float t = SampleTime(c, p.time);
        for (size_t i = 0; i < c.joints.size(); ++i) {
            if (b.slots[i] < 0) continue;
            Slot& s = slots_[b.slots[i]];
            const JointTrack& track = c.joints[i];
            if (!track.rotation.empty()) {
                Quat q = SampleKeys(track.rotation, t);
                if (glm::dot(q, s.restRotation) < 0) q = -q;  // blend along the shorter way
                s.rot = s.rot + q * p.weight;
                s.rotWeight += p.weight;
            }
            if (!track.position.empty()) {
                s.pos += SampleKeys(track.position, t) * p.weight;
                s.posWeight += p.weight;
            }
        }
        for (const ValueTrack& v : c.values) {
            if (!v.apply) continue;
            const float x = SampleKeys(v.keys, t);
            // Value tracks of the same name are averaged by weight: 10 at weight 0.75 and 20 at
            // 0.25 give 12.5. One apply function receives the result, that of the heaviest clip;
            // on equal weights the first one found stays.
            auto it = std::find_if(values.begin(), values.end(), [&](const Value& o) { return o.track->name == v.name; });
            if (it == values.end()) {
                values.push_back({&v, x * p.weight, p.weight, p.weight});
            } else {
                it->sum += x * p.weight;
                it->weight += p.weight;
                if (p.weight > it->best) {
                    it->best = p.weight;
                    it->track = &v;
                }
            }
        }
    }
    for (Slot& s : slots_) {
        Object* o = s.joint.get();
        if (!o) continue;
        if (s.rotWeight > 0) {
            // Less than full weight in all (fading in from nothing): the rest pose fills the gap.
            if (s.rotWeight < 1) s.rot = s.rot + s.restRotation * (1 - s.rotWeight);
            const Quat q = glm::normalize(s.rot);
            if (q != o->localRotation()) o->SetLocalRotation(q);
        }
        if (s.posWeight > 0) {
            // At a total weight of 0.25 the result is a quarter key values and three quarters rest
            // position; from 1 upwards the sum is divided into an average. Rotations need no such
            // division because normalizing removes the scale.
            const Vec3 p = s.posWeight < 1 ? s.pos + s.restPosition * (1 - s.posWeight) : s.pos / s.posWeight;
            if (p != o->localPosition()) o->SetLocalPosition(p);
        }
    }
    for (const Value& v : values) v.track->apply(object(), v.sum / v.weight);
}

// --- Animation ----------------------------------------------------------------------------------

void Animation::AddClip(AnimationClipRef clip) {
    if (!clip) return;
    // A clip of the same name is replaced in place. Entries already playing hold their own
    // reference and carry on with the old clip.
    for (AnimationClipRef& c : clips_) {
        if (c->name == clip->name) {
            c = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

const AnimationClipRef* Animation::Find(std::string_view name) const {
    for (const AnimationClipRef& c : clips_)
        if (c->name == name) return &c;
    return nullptr;
}

const Animated::Playing* Animation::FindPlaying(std::string_view name) const {
    for (const Playing& p : playing_)
        if (p.clip->name == name) return &p;
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    const AnimationClipRef* c = Find(name);
    if (!c) return false;
    // A clip that is already playing is found here and keeps its time; Play does not rewind it.
    Playing* p = Animated::FindPlaying(c->get());
    if (!p) {
        playing_.push_back(Playing{.clip = *c});
        p = &playing_.back();
    }
    Solo(*p);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    if (fadeLength <= 0) {
        Play(name);
        return;
    }
    const AnimationClipRef* c = Find(name);
    if (!c) return;
    Playing* p = Animated::FindPlaying(c->get());
    if (!p) {
        playing_.push_back(Playing{.clip = *c});
        p = &playing_.back();
    }
    FadeTo(*p, fadeLength);
}

void Animation::Stop() { playing_.clear(); }

void Animation::Stop(std::string_view name) {
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.clip->name == name; }),
                   playing_.end());
}

bool Animation::isPlaying() const { return !playing_.empty(); }

bool Animation::IsPlaying(std::string_view name) const { return FindPlaying(name) != nullptr; }

float Animation::Weight(std::string_view name) const {
    const Playing* p = FindPlaying(name);
    return p ? p->weight : 0;
}

float Animation::Time(std::string_view name) const {
    const Playing* p = FindPlaying(name);
    return p ? p->time : 0;
}

void Animation::Begin() {
    if (playing_.empty() && !playAutomatically.empty()) Play(playAutomatically);
}

void Animation::OnFinished(Playing& p, std::vector<Playing>&) {
    // A clip that plays once stops at its end; the pose of its last frame stays.
    if (p.clip->wrap == WrapMode::Once) p.stop = true;
}

// --- Animator -----------------------------------------------------------------------------------

const AnimatorState* AnimatorController::Find(std::string_view name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::HasState(std::string_view name) const { return controller_ && controller_->Find(name); }

Animated::Playing Animator::Start(const AnimatorState& s) const {
    Playing p;
    p.clip = s.clip;
    p.state = s.name;
    p.next = s.next;
    p.speed = s.speed;
    return p;
}

bool Animator::Play(std::string_view name) {
    const AnimatorState* s = controller_ ? controller_->Find(name) : nullptr;
    if (!s || !s->clip) return false;
    if (!playing_.empty() && playing_.back().state == name && playing_.back().target > 0) {
        Solo(playing_.back());  // already there: it goes on from where it is
        return true;
    }
    playing_.clear();
    playing_.push_back(Start(*s));
    Solo(playing_.back());
    return true;
}

bool Animator::CrossFade(std::string_view name, float seconds) {
    if (seconds <= 0 || playing_.empty()) return Play(name);
    const AnimatorState* s = controller_ ? controller_->Find(name) : nullptr;
    if (!s || !s->clip) return false;
    if (playing_.back().state == name && playing_.back().target > 0) return true;
    // Pushed at the back, where Play and CrossFade look for the current state. A state still
    // fading out can be entered again and is then in the list twice, fading in opposite
    // directions.
    playing_.push_back(Start(*s));
    FadeTo(playing_.back(), seconds);
    return true;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    // Searched from the newest entry back, skipping those on their way out, so during a cross-fade
    // this names the state being entered. The returned reference points into playing_ and lasts
    // only until that list changes.
    for (auto it = playing_.rbegin(); it != playing_.rend(); ++it)
        if (it->target > 0) return it->state;
    return none;
}

float Animator::stateTime() const {
    for (auto it = playing_.rbegin(); it != playing_.rend(); ++it)
        if (it->target > 0) return it->time;
    return 0;
}

// Advance never marks a looping state finished. A state whose next one can start is replaced in
// the same Advance, so this stays true only for a state that holds its last frame.
bool Animator::stateFinished() const {
    for (auto it = playing_.rbegin(); it != playing_.rend(); ++it)
        if (it->target > 0) return it->finished;
    return false;
}

void Animator::Begin() {
    if (playing_.empty() && controller_ && !controller_->entry.empty()) Play(controller_->entry);
}

// The next state takes over weight, target and rate, so a running fade continues: a state that
// ends at weight 0.6 on its way to 1 is followed by one starting at 0.6. A state already fading
// out starts nothing.
void Animator::OnFinished(Playing& p, std::vector<Playing>& added) {
    if (p.next.empty() || p.target <= 0) return;
    const AnimatorState* next = controller_ ? controller_->Find(p.next) : nullptr;
    if (!next || !next->clip) return;  // an unknown next state: hold the last frame
    Playing n = Start(*next);
    n.weight = p.weight;
    n.target = p.target;
    n.rate = p.rate;
    p.stop = true;
    added.push_back(std::move(n));
}

// --- AnimationSystem ------------------------------------------------------------------------------

void AnimationSystem::FrameStep() {
    const float dt = scene_.engine().time().deltaTime();
    // A handler may show, hide or make animated things: walk a copy, and skip what went away.
    std::vector<Ref<Animated>> now(animated_.begin(), animated_.end());
    for (const Ref<Animated>& r : now)
        if (Animated* a = r.get(); a && a->isActiveAndEnabled()) a->Advance(dt);
}

}  // namespace fs
