/*
 * Walks the system's list of interface addresses and stops at the first usable IPv4 or IPv6 one,
 * unless an answer is forced.
 */
#include "platform/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace fs {

Reachability Network::reachability() const {
    if (forced_) return *forced_;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An entry may have no address at all, so the null test must come before sa_family is
        // read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
            continue;
        const int family = i->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

}  // namespace fs
