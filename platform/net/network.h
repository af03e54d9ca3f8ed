#pragma once
// The device's network as the game sees it: internet reachability (adverts load only when
// online), and later a one-shot web request for the main menu's connectivity probe.

#include <optional>

namespace fs {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Network {
public:
    /// Looks at the device's interfaces: a running non-loopback interface with an address counts
    /// as a local area network. `forced` overrides what the device says (tests, --offline).
    Reachability reachability() const;
    void Force(std::optional<Reachability> r) { forced_ = r; }

private:
    std::optional<Reachability> forced_;
};

}  // namespace fs
