#include "shell/HeadlessRunner.hpp"

#include "engine/backends/desktop/FileKeyValueStore.hpp"
#include "engine/backends/memory/MemoryServices.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/core/Touch.hpp"
#include "engine/core/TouchListener.hpp"
#include "shell/DesktopRunner.hpp"
#include "shell/Shell.hpp"
#include "tests/support/ChildProgram.hpp"
#include "tests/support/RgbaPicture.hpp"
#include "tests/support/TempFolder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <vector>

namespace shell {
namespace {

// A stand-in game: one layer that logs its touches with the frame they arrived in, and a picture that
// is missing (so it shows the placeholder at a known place).
class ProbeLayer final : public engine::Layer {
public:
    bool init() override {
        Layer::init();
        auto listener = engine::TouchListener::create();
        listener->onTouchBegan = [](const engine::Touch& touch) {
            report("began", touch);
            return true;
        };
        listener->onTouchMoved = [](const engine::Touch& touch) { report("moved", touch); };
        listener->onTouchEnded = [](const engine::Touch& touch) { report("ended", touch); };
        engine::director().eventDispatcher().addListenerWithSceneGraphPriority(std::move(listener), this);
        engine::Sprite* missing = engine::Sprite::create("probe.png");
        missing->setAnchorPoint({0.0f, 0.0f});
        missing->setPosition(40.0f, 20.0f);
        addChild(missing);
        return true;
    }
    [[nodiscard]] std::string_view screenName() const override { return "probe"; }

private:
    static void report(const char* what, const engine::Touch& touch) {
        engine::log("%s %.0f %.0f frame %llu", what, static_cast<double>(touch.location.x),
                    static_cast<double>(touch.location.y), engine::director().frameCount());
    }
};

class ProbeApplication final : public engine::Application {
public:
    bool onLaunch() override {
        engine::Scene* scene = engine::Scene::create();
        auto* layer = new ProbeLayer;
        layer->init();
        scene->addChild(layer->autorelease());
        engine::director().runWithScene(scene);
        engine::log("launched");
        return true;
    }
    void onBackground() override {
        engine::log("background");
        engine::director().stopAnimation();
    }
    void onForeground() override {
        engine::log("foreground");
        engine::director().startAnimation();
    }
};

int g_entryCalls = 0;
std::unique_ptr<ProbeApplication> g_application;

void probeEntry(void*, void*) {
    ++g_entryCalls;
    engine::androidLog(engine::LogPriority::Debug, "main", "probe entry");
    g_application.reset();
    g_application = std::make_unique<ProbeApplication>();
}

class HeadlessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_entryCalls = 0;
        std::filesystem::create_directories(folder / "resources");
        options.headless = true;
        options.mute = true;
        options.windowWidth = 200;
        options.windowHeight = 100;
        options.storePath = folder / "progress.store";
    }

    int run(const std::string& scriptText) {
        const ParsedScript script = parseScript(scriptText);
        EXPECT_TRUE(script.errors.empty());
        return runHeadless(options, script.commands,
                           ShellContext{&probeEntry, folder / "resources", &log, {}, {}});
    }

    test_support::TempFolder folder;
    ShellOptions options;
    engine::memory::CapturingLog log;
};

TEST_F(HeadlessRunnerTest, AScriptPlaysInOrderAtSixtyFramesASecondAndStopsAtQuit) {
    const auto shot = folder / "shot.png";
    const auto dump = folder / "scene.json";
    const int status = run("wait 1\n"
                           "tap 100 50\n"
                           "background\n"
                           "wait 1\n"
                           "tap 1 1\n"
                           "foreground\n"
                           "wait 0.5\n"
                           "down 10 20\n"
                           "move 30 40\n"
                           "up 50 60\n"
                           "screenshot " +
                           shot.string() + "\ndump " + dump.string() + "\nquit\ntap 7 7\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(g_entryCalls, 1);
    // In the background the frames stand still and touches reach nobody.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"D/main: probe entry", "launched",
                                                     "began 100 50 frame 60", "ended 100 50 frame 60",
                                                     "background", "foreground", "began 10 20 frame 90",
                                                     "moved 30 40 frame 90", "ended 50 60 frame 90"}));

    const test_support::RgbaPicture picture = test_support::RgbaPicture::fromFile(shot);
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.width(), 200);
    EXPECT_EQ(picture.height(), 100);
    // The placeholder's top-left cell (magenta) sits at (40, 20 + 64) in points, y up.
    EXPECT_EQ(picture.pixel(41, 100 - 83), (test_support::Rgb{255, 0, 255}));
    EXPECT_EQ(picture.pixel(49, 100 - 83), (test_support::Rgb{0, 0, 0}));

    std::ostringstream json;
    json << std::ifstream(dump).rdbuf();
    EXPECT_NE(json.str().find("\"layer\":\"probe\""), std::string::npos) << json.str();
    EXPECT_NE(json.str().find("\"image\":\"probe.png\""), std::string::npos) << json.str();
}

// While alive, no file of this process may grow past `bytes`: writes beyond fail as on a full disk,
// after the first bytes have gone in.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // The signal the kernel sends on such a write would end the tests; the write's error is enough.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

TEST_F(HeadlessRunnerTest, AFileThatCannotBeWrittenIsReportedWithWhyAndNotLeftInPart) {
    struct Case {
        const char* name;
        std::filesystem::path file;
        const char* reason;
        // 0: no limit.
        rlim_t sizeLimit;
    };
    const Case cases[] = {
        {"a missing folder", folder / "no/such/folder/out", "No such file or directory", 0},
        {"a folder", folder.path(), "Is a directory", 0},
        {"a full device", "/dev/full", "No space left on device", 0},
        // The size of a PNG header: the write starts, then fails part way.
        {"a full disk", folder / "out", "File too large", 64},
    };
    for (const Case& c : cases) {
        for (const std::string command : {"screenshot", "dump"}) {
            SCOPED_TRACE(command + " to " + c.name);
            log.clear();
            int status = 0;
            {
                const std::optional<FileSizeLimit> limit =
                    c.sizeLimit != 0 ? std::optional<FileSizeLimit>(std::in_place, c.sizeLimit)
                                     : std::nullopt;
                status = run(command + " " + c.file.string() + "\ntap 5 5\n");
            }
            EXPECT_EQ(status, kExitFailure);
            // The script goes on.
            EXPECT_EQ(log.lines().back(), "ended 5 5 frame 0");
            const std::string expected =
                "script line 1: cannot write " + command + " \"" + c.file.string() + "\": " + c.reason;
            EXPECT_EQ(std::count(log.diagnostics().begin(), log.diagnostics().end(), expected), 1)
                << ::testing::PrintToString(log.diagnostics());
            if (c.file.parent_path() == folder.path()) {
                EXPECT_FALSE(std::filesystem::exists(c.file)) << "a part of the file is left";
            }
        }
    }
}

TEST_F(HeadlessRunnerTest, ABadScriptLineStopsTheProgramBeforeTheGameStarts) {
    const auto script = folder / "bad.txt";
    std::ofstream(script) << "wait 1\nwait awhile\ntap 1 2\nscreenshot\n";
    const std::string path = script.string();
    const char* argv[] = {"pelk-tovin", "--script", path.c_str()};
    testing::internal::CaptureStderr();
    const int status = runShell(3, const_cast<char**>(argv), &probeEntry);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, kExitUsage);
    EXPECT_EQ(g_entryCalls, 0);
    EXPECT_NE(err.find(path + ":2: bad number of seconds"), std::string::npos) << err;
    EXPECT_NE(err.find(path + ":4: 'screenshot' needs a file name"), std::string::npos) << err;
}

TEST_F(HeadlessRunnerTest, WithoutADisplayTheWindowedGameSaysHowToPlayHeadless) {
    // With the example found, its whole command; without, the general form.
    const std::string example = "build/default/pelk-tovin --headless --script examples/play-level-1.txt";
    for (const std::string& known : {example, std::string()}) {
        SCOPED_TRACE(known);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        options.headless = false;
        const int status =
            runDesktop(options, ShellContext{&probeEntry, folder / "resources", &log, {}, known});
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        EXPECT_EQ(status, kExitFailure);
        EXPECT_EQ(g_entryCalls, 0);
        ASSERT_FALSE(log.diagnostics().empty());
        EXPECT_NE(log.diagnostics().back().find(known.empty() ? "pelk-tovin --headless --script FILE"
                                                              : "\n  " + known),
                  std::string::npos)
            << log.diagnostics().back();
    }
}

// After a run that was interrupted: the store is whole, with no leftovers, and free for the next run.
void expectTheStoreWholeAndFree(const test_support::TempFolder& folder) {
    engine::memory::CapturingLog log;
    engine::desktop::FileKeyValueStore store(folder / "progress.store", log);
    EXPECT_EQ(store.getInt("HINTS"), 3);
    EXPECT_TRUE(store.getBool("isRunMoreThanOnce"));
    store.setInt("HINTS", 2);
    store.flush();
    EXPECT_TRUE(log.diagnostics().empty()) << log.diagnostics().front();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// The built program, as a terminal runs it: Ctrl-C (SIGINT) or a kill (SIGTERM) ends the run as its end
// would, and the exit status says it was interrupted, as shells report it: in the middle of a day-long
// wait, and while a screenshot or a dump waits for a FIFO nobody opens or a pipe nobody reads.
TEST(HeadlessProgram, SigintAndSigtermEndARunAsItsEndWouldAndSaySo) {
    struct Signal {
        int number;
        const char* name;
        int exitCode;
    };
    struct Stall {
        const char* name;
        const char* script;
        // The system call the run waits in before it is signalled; 0: between frames.
        long waitsIn;
        // A FIFO "out" that the test opens for reading but never reads, rather than one nobody opens.
        bool fifoOpened;
    };
    const Stall stalls[] = {
        {"a day-long wait", "wait 86400\n", 0, false},
        {"a screenshot into a FIFO nobody opens", "screenshot out\nwait 86400\n", SYS_openat, false},
        {"a dump into a FIFO nobody opens", "dump out\nwait 86400\n", SYS_openat, false},
        {"a screenshot into a pipe nobody reads", "screenshot out\nwait 86400\n", SYS_write, true},
    };
    for (const Stall& stall : stalls) {
        for (const Signal& s : {Signal{SIGINT, "SIGINT", 130}, Signal{SIGTERM, "SIGTERM", 143}}) {
            SCOPED_TRACE(std::string(stall.name) + ", " + s.name);
            const test_support::TempFolder folder;
            folder.write("play.txt", stall.script);
            ASSERT_EQ(::mkfifo((folder / "out").c_str(), 0644), 0);
            // The smallest pipe: a picture never fits, so the writer waits.
            const int reader =
                stall.fifoOpened ? ::open((folder / "out").c_str(), O_RDONLY | O_NONBLOCK) : -1;
            if (stall.fifoOpened) {
                ASSERT_GE(reader, 0);
                ::fcntl(reader, F_SETPIPE_SZ, 0);
            }
            test_support::ChildProgram program(
                PELK_TOVIN_PROGRAM, {"--headless", "--script", "play.txt", "--store", "progress.store"},
                folder.path());
            // The launch has saved the first run's progress by the time it logs the last value it loaded.
            ASSERT_TRUE(program.waitForOutput("Current_Level_Int====")) << program.err();
            if (stall.waitsIn != 0) {
                ASSERT_TRUE(program.waitUntilBlockedIn(stall.waitsIn)) << program.err();
            }
            program.signal(s.number);
            const test_support::ChildProgram::Ending ending = program.wait();
            if (reader >= 0) {
                ::close(reader);
            }
            EXPECT_TRUE(ending.exited) << "ended by signal " << ending.signal;
            EXPECT_EQ(ending.code, s.exitCode) << program.err();
            EXPECT_NE(program.err().find(std::string("headless: interrupted by ") + s.name),
                      std::string::npos)
                << program.err();
            if (stall.waitsIn != 0) {
                EXPECT_NE(program.err().find("\"out\": Interrupted system call"), std::string::npos)
                    << program.err();
            }
            expectTheStoreWholeAndFree(folder);
        }
    }
}

// A pipe that is read takes the whole picture, however small the pipe: only a wait nobody ends is given up.
TEST(HeadlessProgram, AScreenshotIntoAPipeThatIsReadArrivesWhole) {
    const test_support::TempFolder folder;
    folder.write("play.txt", "screenshot out\n");
    ASSERT_EQ(::mkfifo((folder / "out").c_str(), 0644), 0);
    const int reader = ::open((folder / "out").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETPIPE_SZ, 0);
    test_support::ChildProgram program(PELK_TOVIN_PROGRAM, {"--headless", "--script", "play.txt"},
                                       folder.path());
    ASSERT_TRUE(program.waitUntilBlockedIn(SYS_write)) << program.err();
    std::string png;
    std::array<char, 4096> chunk{};
    // Read as the writer fills the pipe; the end of the file comes when the program closes it.
    for (;;) {
        pollfd ready{reader, POLLIN, 0};
        ::poll(&ready, 1, -1);
        const ssize_t got = ::read(reader, chunk.data(), chunk.size());
        if (got == 0) {
            break;
        }
        if (got > 0) {
            png.append(chunk.data(), static_cast<std::size_t>(got));
        }
    }
    ::close(reader);
    const test_support::ChildProgram::Ending ending = program.wait();
    EXPECT_TRUE(ending.exited);
    EXPECT_EQ(ending.code, 0) << program.err();
    ASSERT_GT(png.size(), 4096u);
    EXPECT_TRUE(png.starts_with("\x89PNG\r\n\x1a\n"));
    SDL_RWops* bytes = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* picture = IMG_Load_RW(bytes, 1);
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 1024);
    EXPECT_EQ(picture->h, 768);
    SDL_FreeSurface(picture);
}

} // namespace
} // namespace shell
