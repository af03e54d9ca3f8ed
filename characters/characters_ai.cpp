#include "characters/characters_ai.h"

#include "platform/core/time.h"
#include "platform/nav/navigation.h"
#include "platform/random/random.h"

void Characters_AI::OnEnable() {
    wanderTimer = static_cast<float>(random().RangeInclusive(5, 9));
    agent = object().Get<fs::NavMeshAgent>();
    timer = wanderTimer;  // the first goal comes in the first frame
}

void Characters_AI::Update() {
    timer += time().deltaTime();
    if (timer < wanderTimer) return;
    if (fs::NavMeshAgent* a = agent.get()) a->SetDestination(RandomNavSphere(object().position(), wanderRadius, -1));
    timer = 0;
}

fs::Vec3 Characters_AI::RandomNavSphere(fs::Vec3 origin, float distance, int areaMask) {
    const fs::Vec3 wish = origin + random().InsideUnitSphere() * distance;
    fs::NavMeshHit hit;
    // Nothing on the mesh that close: stay put rather than walk off to the world's origin.
    if (!fs::Navigation::SamplePosition(scene(), wish, hit, distance, areaMask)) return origin;
    return hit.position;
}
