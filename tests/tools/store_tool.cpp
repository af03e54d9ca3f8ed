// A second process for the store tests:
//   store_tool PATH set KEY VALUE    writes one int and exits normally
//   store_tool PATH burst            writes 50 keys per frame, frame after frame, until killed
//   store_tool PATH full-disk        fills the disk PATH is on (a small tmpfs of its own) during
//                                    play and at the start, frees it, and checks nothing was lost;
//                                    exits 0 with "ok", else names the step that went wrong

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/console/console.h"
#include "platform/store/preference_store.h"

namespace {

/// Fills the disk `dir` is on with one file, until it takes no more.
void FillDisk(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return;
    static const char block[4096] = {};
    while (std::fwrite(block, 1, sizeof block, f) == sizeof block) {
    }
    std::fclose(f);
}

/// Polls `done` for up to five seconds (the writer thread's pace).
bool Eventually(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int Fails(const char* step) {
    std::printf("failed: %s\n", step);
    return 1;
}

int FullDisk(const std::string& path) {
    const std::string fill = std::filesystem::path(path).parent_path() / "fill";
    fs::Console console;
    auto store = fs::OpenSqliteStore(path, console);
    for (int k = 0; k < 20; ++k) store->SetInt("k" + std::to_string(k), k);
    store->Flush();
    if (store->saveHealth() != fs::SaveHealth::Saved) return Fails("a fresh store on an empty disk");
    // During play.
    FillDisk(fill);
    store->SetInt("cash", 350);
    store->SetInt("mission2", 1);
    store->CommitFrame();
    if (!Eventually([&] { return store->saveHealth() == fs::SaveHealth::DiskFull; })) return Fails("full during play");
    std::filesystem::remove(fill);
    if (!Eventually([&] { return store->saveHealth() == fs::SaveHealth::Saved; })) return Fails("space back during play");
    store.reset();
    // At the start.
    FillDisk(fill);
    store = fs::OpenSqliteStore(path, console);
    if (store->GetInt("cash") != 350 || store->GetInt("mission2") != 1 || store->GetInt("k19") != 19)
        return Fails("reading the store on a full disk");
    store->SetInt("cash", 700);
    store->CommitFrame();
    if (!Eventually([&] { return store->saveHealth() == fs::SaveHealth::DiskFull; })) return Fails("full at the start");
    std::filesystem::remove(fill);
    if (!Eventually([&] { return store->saveHealth() == fs::SaveHealth::Saved; })) return Fails("space back after the start");
    store.reset();
    store = fs::OpenSqliteStore(path, console);
    if (store->GetInt("cash") != 700 || store->GetInt("mission2") != 1) return Fails("the progress after space came back");
    if (console.Contains("moved to")) return Fails("a good store was moved aside");
    std::printf("ok\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    if (std::string(argv[2]) == "full-disk") return FullDisk(argv[1]);
    fs::Console console;
    auto store = fs::OpenSqliteStore(argv[1], console);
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
