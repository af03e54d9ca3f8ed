// Web requests in a browser: the page's own fetch, whose answer comes back on the page's thread
// and is handed to the game's main thread like the desktop's. A page may only read answers from
// its own site (the browser blocks the rest), so a probe of another site asks the browser instead
// whether it is online.

#include <emscripten.h>

#include <mutex>
#include <unordered_map>

#include "platform/core/main_thread.h"
#include "platform/net/web_request.h"

// The same time limit as the desktop's: 20 seconds in all.
EM_JS(void, farshot_fetch, (const char* url, int id), {
    const target = UTF8ToString(url);
    let sameSite = false;
    try {
        sameSite = new URL(target, location.href).origin === location.origin;
    } catch (e) {
    }
    if (!sameSite) {
        setTimeout(() => _farshot_fetch_done(id, navigator.onLine ? 1 : 0), 0);
        return;
    }
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), 20000);
    fetch(target, {cache: 'no-store', signal: abort.signal})
        .then(answer => _farshot_fetch_done(id, answer.status < 400 ? 1 : 0), () => _farshot_fetch_done(id, 0))
        .finally(() => clearTimeout(timer));
});

namespace fs {
namespace {

struct Pending {
    WebRequests* owner;
    MainThreadQueue* mainThread;
    std::function<void(bool ok)> done;
};

std::mutex pendingMutex;
std::unordered_map<int, Pending> pending;
int nextId = 1;

}  // namespace

WebRequests::WebRequests(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

WebRequests::~WebRequests() {
    // An answer that arrives after this goes nowhere.
    std::lock_guard lock(pendingMutex);
    std::erase_if(pending, [this](const auto& p) { return p.second.owner == this; });
}

void WebRequests::Get(std::string url, std::function<void(bool ok)> done) {
    if (forced_) {
        const bool ok = *forced_;
        mainThread_.Post([done = std::move(done), ok] { done(ok); });
        return;
    }
    int id;
    {
        std::lock_guard lock(pendingMutex);
        id = nextId++;
        pending.emplace(id, Pending{this, &mainThread_, std::move(done)});
    }
    farshot_fetch(url.c_str(), id);
}

}  // namespace fs

/// The page's answer to request `id` (called from JavaScript on the page's thread).
extern "C" EMSCRIPTEN_KEEPALIVE void farshot_fetch_done(int id, int ok) {
    std::lock_guard lock(fs::pendingMutex);
    auto it = fs::pending.find(id);
    if (it == fs::pending.end()) return;
    fs::Pending p = std::move(it->second);
    fs::pending.erase(it);
    p.mainThread->Post([done = std::move(p.done), ok] { done(ok != 0); });
}
