/*
 * Turns a frame's real time into clamped, scaled clock advances and a count of due fixed steps.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <cmath>

namespace fs {

int GameTime::BeginFrame(int64_t unscaledNs) {
    unscaledNs = std::clamp<int64_t>(unscaledNs, 0, MaxFrameNs);
    ++frames_;
    unscaledDeltaNs_ = unscaledNs;
    unscaledNs_ += unscaledNs;
    scaledDeltaNs_ = std::llround(static_cast<double>(unscaledNs) * scale_);
    scaledNs_ += scaledDeltaNs_;

    fixedAccumulatorNs_ += scaledDeltaNs_;
    int steps = static_cast<int>(fixedAccumulatorNs_ / FixedStepNs);
    // At scale 1, 50 ms gives 2 steps and carries 10 ms. Steps above the cap are subtracted too,
    // hence dropped.
    fixedAccumulatorNs_ -= static_cast<int64_t>(steps) * FixedStepNs;
    return std::min(steps, MaxFixedStepsPerFrame);
}

}  // namespace fs
