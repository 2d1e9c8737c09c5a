// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The play window measured offscreen, one figure per mode:
//   play_bench paint [ticks]        Timer1_Timer plus the repaint it causes, µs
//   play_bench timing [ticks]       the real event loop at 100 ... 30 ms
//   play_bench cpu [seconds]        CPU share while playing at 30 ms
//   play_bench memory <qt_floor> [gamepad|gamepad-pad|sound|by-ear]
//                                   peak resident memory of a whole game vs Qt's floor,
//                                   the default game or with what the game starts
//                                   after its first paint (see Beside below)
//   play_bench soak [seconds]       resident memory and tick gaps over a long game
#include "PlayHarness.h"
#include "ProcessFigures.h"

#include "core/PlayState.h"
#include "gamepad/Gamepad.h"
#include "platform/LabelStyle.h"
#include "platform/PushButton.h"
#include "platform/Timer.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "sound/Sound.h"
#include "speech/Speech.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLibrary>
#include <QRandomGenerator>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 30; // the top level's tick interval

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Counts the paint events that reach any widget.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    long paints = 0;
};

// `byEar`: the game with play by ear on, its stream open (SDL's disk driver when the
// caller sets it) and its speech client connected to the user's speech service, so
// each tick also tells the sound what happened and says each catch.
int paint(int ticks, bool byEar)
{
    PlayHarness harness;
    std::unique_ptr<sound::Sound> sound;
    std::unique_ptr<speech::Speech> speech;
    if (byEar) {
        sound = std::make_unique<sound::Sound>(sound::Sound::Mode::ByEar);
        std::printf("By ear, the stream %s\n", sound->open() ? "open" : "NOT OPEN");
        harness.forms.sound = sound.get();
        speech = std::make_unique<speech::Speech>(speech::Language::Japanese);
        speech->open();
        harness.forms.speech = speech.get();
    }
    screens::Form2* form = harness.startGame(QStringLiteral("bench"));
    harness.holdTopLevel();
    form->Timer1->onTick = nullptr; // only the ticks below run
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    QCoreApplication::processEvents();

    std::vector<double> tickUs;
    std::vector<double> wholeUs;
    long paintedTicks = 0;
    for (int i = 0; i < ticks; ++i) {
        form->state.drops = 0;
        const long paintsBefore = counter.paints;
        const auto start = Clock::now();
        form->Timer1_Timer();
        const double tickOnly = msSince(start) * 1000;
        // The repaint the tick asked for: the posted update request is handled here.
        QCoreApplication::processEvents();
        wholeUs.push_back(msSince(start) * 1000);
        tickUs.push_back(tickOnly);
        if (counter.paints > paintsBefore)
            ++paintedTicks;
    }
    const double p99 = ProcessFigures::percentile(wholeUs, 0.99);
    std::printf("Tick with repaint (Timer1_Timer + processEvents, offscreen, %d ticks, every lane and kind):\n", ticks);
    std::printf("  handler alone: median %.1f us, p99 %.1f us\n", ProcessFigures::median(tickUs),
        ProcessFigures::percentile(tickUs, 0.99));
    std::printf(
        "  with repaint:  median %.1f us, p99 %.1f us; ticks that painted: %ld of %d (%.1f paint events a tick)\n",
        ProcessFigures::median(wholeUs), p99, paintedTicks, ticks, double(counter.paints) / ticks);
    std::printf("  p99 = %.2f%% of the 30 ms budget (target: under 2%%, %.0f us) -> %s\n", p99 / (kBudgetMs * 10),
        kBudgetMs * 20, p99 < kBudgetMs * 20 ? "met" : "MISSED");
    return 0;
}

int timing(int ticks)
{
    PlayHarness harness;
    screens::Form2* form = harness.startGame(QStringLiteral("bench"));
    std::vector<Clock::time_point> stamps;
    QEventLoop loop;
    harness.holdTopLevel([&] {
        stamps.push_back(Clock::now());
        if (static_cast<int>(stamps.size()) > ticks)
            loop.quit();
    });

    std::printf("Tick timing, real event loop (offscreen), %d periods each (target: mean within 1%%, p99 deviation "
                "under 2 ms):\n",
        ticks);
    bool allMet = true;
    for (int interval : {100, 80, 60, 50, 40, 30}) {
        form->state.tickInterval = interval;
        form->Timer1->setInterval(interval);
        stamps.clear();
        loop.exec();
        std::vector<double> periods;
        std::vector<double> deviations;
        for (std::size_t i = 1; i < stamps.size(); ++i) {
            const double period = std::chrono::duration<double, std::milli>(stamps[i] - stamps[i - 1]).count();
            periods.push_back(period);
            deviations.push_back(std::abs(period - interval));
        }
        const double mean = ProcessFigures::mean(periods);
        const double p99 = ProcessFigures::percentile(deviations, 0.99);
        const bool met = std::abs(mean - interval) <= interval * 0.01 && p99 < 2.0;
        allMet = allMet && met;
        std::printf("  %3d ms: mean period %.3f ms (%+.2f%%), p99 deviation %.3f ms, max %.3f ms -> %s\n", interval,
            mean, (mean - interval) / interval * 100, p99, ProcessFigures::percentile(deviations, 1.0),
            met ? "met" : "MISSED");
    }
    return 0;
}

// Random arrow keys, as a restless player: a few key-downs at random moments,
// steered back when the catcher nears either edge of the playfield.
class RandomKeys : public QObject {
public:
    explicit RandomKeys(screens::Form2* form)
        : form_(form)
        , random_(20'240'601)
    {
        startTimer(15, Qt::PreciseTimer);
    }
    long sent = 0;

protected:
    void timerEvent(QTimerEvent* /*event*/) override
    {
        const int keys = static_cast<int>(random_.bounded(3));
        for (int i = 0; i < keys; ++i) {
            const float left = form_->state.car.left;
            bool right = random_.bounded(2) == 0;
            if (left < 500)
                right = true;
            else if (left > 6000)
                right = false;
            QCoreApplication::postEvent(
                form_, new QKeyEvent(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier));
            ++sent;
        }
    }

private:
    screens::Form2* form_;
    QRandomGenerator random_;
};

int cpu(int seconds)
{
    PlayHarness harness;
    harness.startGame(QStringLiteral("bench"));
    long ticks = 0;
    harness.holdTopLevel([&] { ++ticks; });
    RandomKeys keys(harness.play());
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    const double cpuStart = ProcessFigures::cpuSeconds();
    const auto start = Clock::now();
    loop.exec();
    const double wall = msSince(start) / 1000;
    const double share = (ProcessFigures::cpuSeconds() - cpuStart) / wall * 100;
    std::printf(
        "CPU while playing at 30 ms (offscreen, random arrow keys, %d s, %ld ticks, %ld keys): %.2f%% of one core"
        " (target: under 3%%) -> %s\n",
        seconds, ticks, keys.sent, share, share < 3 ? "met" : "MISSED");
    return 0;
}

// Handles events until `done` or `seconds` have passed; false on the time-out.
bool waitFor(const std::function<bool()>& done, int seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > seconds * 1000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// What the game starts beside the default game once its title window is painted:
//   gamepad      the gamepad, no pad: SDL loaded and looking for one
//   gamepad-pad  the same, and a pad plugged in once play has begun: one of SDL's
//                virtual pads (this machine has no /dev/uinput)
//   sound        --sound's stream, on the driver SDL_AUDIODRIVER names
//   by-ear       --by-ear's stream and its speech client, connected to the user's
//                speech service
class Beside {
public:
    explicit Beside(std::string what)
        : what_(std::move(what))
    {
    }

    bool known() const
    {
        return what_.empty() || what_ == "gamepad" || what_ == "gamepad-pad" || what_ == "sound" || what_ == "by-ear";
    }

    void afterFirstPaint()
    {
        if (what_.starts_with("gamepad")) {
            gamepad_ = std::make_unique<gamepad::Gamepad>(nullptr);
            gamepadStarted_ = gamepad_->start();
        }
        if (what_ == "sound" || what_ == "by-ear") {
            sound_ = std::make_unique<sound::Sound>(
                what_ == "sound" ? sound::Sound::Mode::Cues : sound::Sound::Mode::ByEar);
            std::printf("Sound opened: %s\n", sound_->open() ? "yes" : "NO");
        }
        if (what_ == "by-ear") {
            speech_ = std::make_unique<speech::Speech>(speech::Language::Japanese);
            speech_->open();
        }
    }

    void gameStarted(const core::PlayState& state)
    {
        if (sound_)
            sound_->gameStarted();
        if (what_ != "gamepad-pad")
            return;
        const bool loaded = gamepadStarted_;
        // Made through the SDL the gamepad loaded, as a real pad's driver would appear to it.
        QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
        const auto attach = reinterpret_cast<decltype(&SDL_JoystickAttachVirtualEx)>(
            sdl.load() ? sdl.resolve("SDL_JoystickAttachVirtualEx") : nullptr);
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        pad.name = "Bench pad";
        const bool plugged
            = loaded && attach && attach(&pad) >= 0 && waitFor([this] { return gamepad_->controllerCount() == 1; }, 3);
        std::printf("Pad plugged in: SDL loaded by the gamepad %s, the pad opened %s\n", loaded ? "yes" : "NO",
            plugged ? "yes" : "NO");
    }

    void report() const
    {
        if (gamepad_)
            std::printf("Gamepad: SDL loaded %s, %d pad(s) open\n", gamepadStarted_ ? "yes" : "no",
                gamepad_->controllerCount());
    }

private:
    std::string what_;
    std::unique_ptr<gamepad::Gamepad> gamepad_;
    bool gamepadStarted_ = false;
    std::unique_ptr<sound::Sound> sound_;
    std::unique_ptr<speech::Speech> speech_;
};

// A whole game: start, play to game over with every tick painted, the end button.
int memory(const char* floorProgram, Beside& beside)
{
    long gameKiB = 0;
    std::map<std::string, long> gameKinds;
    {
        PlayHarness harness;
        harness.forms.start();
        QCoreApplication::processEvents();
        beside.afterFirstPaint();
        QCoreApplication::processEvents();
        const long titleKiB = ProcessFigures::residentKiB();
        screens::Form2* form = harness.startGame(QStringLiteral("bench"));
        form->Timer1->onTick = nullptr;
        QCoreApplication::processEvents();
        beside.gameStarted(form->state);
        const long playKiB = ProcessFigures::residentKiB();
        int ticks = 0;
        while (!form->state.gameOver) {
            form->Timer1_Timer();
            QCoreApplication::processEvents();
            ++ticks;
        }
        QCoreApplication::processEvents();
        const long overKiB = ProcessFigures::residentKiB();
        gameKinds = ProcessFigures::residentByKind();
        beside.report();
        std::printf("Resident memory by stage (scale %.2g): title window painted %ld KiB, play window shown %ld KiB, "
                    "game over shown %ld KiB\n",
            qApp->devicePixelRatio(), titleKiB, playKiB, overKiB);
        harness.forms.form3.get()->Command2->click();
        harness.program.run();
        // The kernel updates VmHWM lazily: a stage may have been read above it.
        gameKiB = std::max({ProcessFigures::peakResidentKiB(), titleKiB, playKiB, overKiB});
        std::printf("Peak resident memory over a whole game (%d ticks to game over, then the end button): %ld KiB\n",
            ticks, gameKiB);
    }
    const std::string command = std::string(floorProgram) + " 2>/dev/null";
    FILE* floor = popen(command.c_str(), "r");
    long floorKiB = -1;
    std::map<std::string, long> floorKinds;
    char line[256];
    while (floor && std::fgets(line, sizeof line, floor)) {
        long kib = 0;
        char kind[128] = {};
        if (std::sscanf(line, "kind_kib %ld %127[^\n]", &kib, kind) == 2)
            floorKinds[kind] = kib;
        else
            std::sscanf(line, "peak_kib %ld", &floorKiB);
    }
    if (floor)
        pclose(floor);
    const double ratio = double(gameKiB) / floorKiB;
    std::printf(
        "Peak resident memory of Qt's floor (one empty window): %ld KiB; ratio %.2f (target: within 1.7) -> %s\n",
        floorKiB, ratio, ratio <= 1.7 ? "met" : "MISSED");
    std::printf("What the resident memory holds, KiB: at game over | Qt's floor | difference\n");
    std::map<std::string, long> kinds = gameKinds;
    kinds.insert(floorKinds.begin(), floorKinds.end());
    for (const auto& [kind, unused] : kinds) {
        const long game = gameKinds.count(kind) ? gameKinds.at(kind) : 0;
        const long base = floorKinds.count(kind) ? floorKinds.at(kind) : 0;
        std::printf("  %-16s %7ld | %7ld | %+7ld\n", kind.c_str(), game, base, game - base);
    }
    return 0;
}

int soak(int seconds)
{
    PlayHarness harness;
    harness.startGame(QStringLiteral("soak"));
    std::vector<Clock::time_point> stamps;
    stamps.reserve(static_cast<std::size_t>(seconds) * 40);
    harness.holdTopLevel([&] { stamps.push_back(Clock::now()); });
    RandomKeys keys(harness.play());

    std::vector<long> rss;
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sampler, &QTimer::timeout, [&] { rss.push_back(ProcessFigures::residentKiB()); });
    sampler.start(1000);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();

    const std::size_t minute = std::min<std::size_t>(60, rss.size() - 1);
    long laterMax = rss[minute];
    for (std::size_t i = minute; i < rss.size(); ++i)
        laterMax = std::max(laterMax, rss[i]);
    const long growth = laterMax - rss[minute];
    double maxGap = 0;
    long missedBursts = 0;
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        const double gap = std::chrono::duration<double, std::milli>(stamps[i] - stamps[i - 1]).count();
        maxGap = std::max(maxGap, gap);
        if (gap >= 2 * kBudgetMs)
            ++missedBursts;
    }
    const bool running = !harness.play()->state.gameOver && harness.play()->Timer1->enabled();
    std::printf("Play soak at 30 ms, %d s, random arrow keys: %zu ticks, %ld keys, game still running: %s\n", seconds,
        stamps.size(), keys.sent, running ? "yes" : "NO");
    std::printf("  resident memory: %ld KiB at 1 min, %ld KiB max after, %ld KiB at the end; growth %ld KiB"
                " (target: under 1024) -> %s\n",
        rss[minute], laterMax, rss.back(), growth, growth < 1024 ? "met" : "MISSED");
    std::printf("  tick gaps: max %.2f ms; gaps of two periods or more (a missed tick): %ld -> %s\n", maxGap,
        missedBursts, missedBursts == 0 ? "met" : "MISSED");
    return running && growth < 1024 && missedBursts == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string mode = argc > 1 ? argv[1] : "";
    const auto number = [&](int fallback) { return argc > 2 ? std::atoi(argv[2]) : fallback; };
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    platform::useStandInBehindDefaultFont();
    if (mode == "paint")
        return paint(number(5000), argc > 3 && std::string(argv[3]) == "by-ear");
    if (mode == "timing")
        return timing(number(200));
    if (mode == "cpu")
        return cpu(number(60));
    if (mode == "memory" && argc > 2) {
        Beside beside(argc > 3 ? argv[3] : "");
        if (beside.known())
            return memory(argv[2], beside);
    }
    if (mode == "soak")
        return soak(number(600));
    std::fprintf(stderr,
        "usage: play_bench paint [count [by-ear]]\n"
        "       play_bench timing|cpu|soak [count]\n"
        "       play_bench memory <qt_floor> [gamepad|gamepad-pad|sound|by-ear]\n");
    return 2;
}
