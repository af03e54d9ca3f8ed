/*
 * Tells whether the device is online: a forced answer wins, otherwise a browser build asks the
 * page and a native build walks the network interfaces until one qualifies.
 */
#include "platform/net/network.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#ifdef __EMSCRIPTEN__
// A page sees no network interfaces; the browser's own online flag says the same thing.
EM_JS(int, farshot_browser_online, (), { return navigator.onLine ? 1 : 0; });
#endif

namespace fs {

#ifdef __EMSCRIPTEN__

Reachability Network::reachability() const {
    if (forced_) return *forced_;
    return farshot_browser_online() ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

#else

Reachability Network::reachability() const {
    if (forced_) return *forced_;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An interface may be listed without an address, so the null test must come before the
        // family is read below. Loopback is passed over because it is up even offline.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
            continue;
        const int family = i->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

#endif

}  // namespace fs
