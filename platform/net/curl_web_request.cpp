/*
 * Each request that is not forced runs a blocking curl transfer on its own thread, which keeps
 * only whether it succeeded and posts that to the main thread's queue. The destructor joins these
 * threads, so the queue must outlive this object, and closing down may wait for a request to time
 * out.
 */
#include <curl/curl.h>

#include <mutex>

#include "platform/core/main_thread.h"
#include "platform/net/web_request.h"

namespace fs {
namespace {

// Reports the whole block as taken; a smaller count would make curl abort the transfer.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

void GlobalInit() {
    // Done before any request thread starts, so the threads do not race to set curl up.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebRequests::WebRequests(MainThreadQueue& mainThread) : mainThread_(mainThread) { GlobalInit(); }

WebRequests::~WebRequests() {
    for (auto& t : threads_) t.join();
}

void WebRequests::Get(std::string url, std::function<void(bool ok)> done) {
    if (forced_) {
        const bool ok = *forced_;
        mainThread_.Post([done = std::move(done), ok] { done(ok); });
        return;
    }
    threads_.emplace_back([this, url = std::move(url), done = std::move(done)]() mutable {
        bool ok = false;
        if (CURL* curl = curl_easy_init()) {
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            // Keeps curl from using signals for its time limits, which does not suit a program
            // with several threads.
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
            curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
            curl_easy_setopt(curl, CURLOPT_USERAGENT, "farshot");
            long status = 0;
            if (curl_easy_perform(curl) == CURLE_OK) {
                curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
                ok = status < 400;
            }
            curl_easy_cleanup(curl);
        }
        mainThread_.Post([done = std::move(done), ok] { done(ok); });
    });
}

}  // namespace fs
