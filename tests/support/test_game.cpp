/*
 * Gives tests their surroundings: throwaway folders, an asset copy to damage, a capture of
 * standard error, and an engine whose frames run when the test asks. Folders and redirection last
 * as long as their objects. A TestGame makes its host from settings, then its engine from the
 * host's services; a scene is opened before frames are run.
 */
#include "tests/support/test_game.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/paths/paths.h"

namespace test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    // The process id keeps test processes running side by side apart, the counter the objects
    // within one process.
    path_ = (base / ("farshot-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++))).string();
    // Process ids come round again, so a killed run may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

AssetCopy::AssetCopy() { std::filesystem::copy(fs::AssetDir(), dir_.path(), std::filesystem::copy_options::recursive); }

std::string AssetCopy::Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void AssetCopy::Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary | std::ios::trunc) << text;
}

void AssetCopy::CutInHalf(const std::string& name) const {
    const std::string text = Read(name);
    // Rounds down: 5 bytes leave 2, and 1 byte leaves an empty file.
    Write(name, text.substr(0, text.size() / 2));
}

bool AssetCopy::Replace(const std::string& name, const std::string& what, const std::string& with) const {
    std::string text = Read(name);
    const size_t at = text.find(what);
    if (at == std::string::npos) return false;
    Write(name, text.replace(at, what.size(), with));
    return true;
}

StderrCapture::StderrCapture() {
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("farshot-stderr-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                .string();
    // Text still buffered belongs to the old target, so it goes out before the descriptor is
    // switched.
    std::cerr.flush();
    std::fflush(stderr);
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
}

StderrCapture::~StderrCapture() {
    // Flushed only after the switch back, buffered text would land in the restored target instead
    // of the file.
    std::cerr.flush();
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    std::error_code ec;
    std::filesystem::remove(path_, ec);
}

std::string StderrCapture::text() const {
    std::cerr.flush();
    std::fflush(stderr);
    std::ifstream f(path_);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TestGame::TestGame(const std::function<void(fs::HostSettings&)>& adjust) {
    fs::HostSettings settings;
    settings.dataDir = dir_.path();
    // Tests never depend on the machine's network: online unless a test says otherwise.
    settings.network = fs::Reachability::ViaLocalAreaNetwork;
    settings.webAnswer = false;  // and no real web requests: the probe answers "no connection"
    // Runs after the defaults, so it can override them, and before the host is made from them.
    if (adjust) adjust(settings);
    host_ = std::make_unique<fs::ServiceHost>(settings, clock_, console_);
    engine_ = std::make_unique<fs::Engine>(host_->services());
}

TestGame::~TestGame() {
    // The engine was built on the host's services, so it stops and goes first.
    engine_->Shutdown();
    engine_.reset();
    host_.reset();
}

void TestGame::Open(int number, fs::SceneStage build, std::string name) {
    engine_->scenes().Register({number, std::move(name), {std::move(build)}});
    engine_->scenes().LoadFirst(number);
}

void TestGame::Frames(int n, int64_t ns) {
    for (int i = 0; i < n; ++i) {
        host_->input().BeginFrame();
        engine_->Frame(ns);
        // The host takes seconds: 25'000'000 ns become 0.025.
        host_->AfterFrame(ns * 1e-9);
    }
}

void TestGame::FrameWith(const std::function<void(fs::Input&)>& feed, int64_t ns) {
    fs::Input& input = host_->input();
    input.BeginFrame();
    feed(input);
    engine_->Frame(ns);
    host_->AfterFrame(ns * 1e-9);
}

}  // namespace test
