// A second process for the store tests:
//   store_tool PATH set KEY VALUE    writes one int and exits normally
//   store_tool PATH burst            writes 50 keys per frame, frame after frame, until killed

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console/console.h"
#include "platform/store/preference_store.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    fs::Console console;
    auto store = fs::OpenSqliteStore(argv[1], console);
    if (!store) return 3;
    const std::string mode = argv[2];
    if (mode == "set" && argc == 5) {
        store->SetInt(argv[3], std::atoi(argv[4]));
        store->CommitFrame();
        store->Flush();
        return 0;
    }
    if (mode == "burst") {
        for (int frame = 1;; ++frame) {
            for (int k = 0; k < 50; ++k) store->SetInt("k" + std::to_string(k), frame);
            store->SetInt("frame", frame);
            store->CommitFrame();
            if (frame == 1) {
                store->Flush();
                std::printf("ready\n");
                std::fflush(stdout);
            }
        }
    }
    return 2;
}
