// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "AudioDevice.h"

#include "AudioFormat.h"

#include "sdl/Library.h"
#include "sdl/Subsystem.h"

#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace sound {

namespace {

Q_LOGGING_CATEGORY(lcSound, "kuwantera.sound", QtWarningMsg)

constexpr const char* kAppName = "クワンテラ";
constexpr const char* kStreamName = "効果音"; // "sound effects", beside the name in a volume mixer

// Only the desktop's sound servers: PulseAudio, or PipeWire through its PulseAudio
// service, and PipeWire's own protocol where its socket is found. Trying ALSA or
// PipeWire with no server prints errors on stderr, and a device opened past the
// server would escape the desktop's volume. SDL_AUDIODRIVER in the environment
// still wins (the tests' disk driver).
std::string serverDrivers()
{
    std::string drivers = "pulseaudio";
    const char* remote = std::getenv("PIPEWIRE_REMOTE");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code unreadable;
    if (remote != nullptr
        || (runtime != nullptr && std::filesystem::exists(std::filesystem::path(runtime) / "pipewire-0", unreadable)))
        drivers += ",pipewire";
    return drivers;
}

// How the servers list the stream: its name, and the role a desktop's policy reads.
void nameTheStream(const sdl::Library& sdl)
{
    sdl.setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kAppName);
    sdl.setHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kStreamName);
    sdl.setHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    sdl.setHintWithPriority(SDL_HINT_AUDIODRIVER, serverDrivers().c_str(), SDL_HINT_DEFAULT);
}

} // namespace

void AudioDevice::setServerEnvironment()
{
    // SDL 2 has no hint for these; the server's client library reads them when the
    // stream connects. Values the user set are kept.
    setenv("PULSE_PROP_application.icon_name", KUWANTERA_APP_ID, 0);
    setenv("PULSE_PROP_application.id", KUWANTERA_APP_ID, 0);
    setenv("PULSE_PROP_media.role", "game", 0);
    // SDL 2 asks the server to keep a single callback's buffer queued, so a callback
    // woken a few milliseconds late on a busy machine is a gap the player hears.
    setenv("PULSE_LATENCY_MSEC", std::to_string(kServerQueueMs).c_str(), 0);
}

AudioDevice::AudioDevice(Mixer& mixer, CommandQueue& queue)
    : mixer_(mixer)
    , queue_(queue)
{
}

AudioDevice::~AudioDevice()
{
    if (watcher_.joinable()) {
        watcher_.request_stop();
        watcher_.join();
    }
    const std::scoped_lock lock(mutex_);
    disconnect();
}

bool AudioDevice::open()
{
    if (watcher_.joinable())
        return open_;
    {
        // Only a call before the watcher runs gets here: SDL is not loaded yet.
        const std::scoped_lock lock(mutex_);
        auto sdl = std::make_unique<sdl::Library>();
        if (!sdl->load()) {
            qCInfo(lcSound, "no sound: SDL 2 (libSDL2-2.0.so.0) could not be loaded");
            // Said on stderr too, once a process: the player asked for sound, so its silence
            // must be no mystery. (The gamepad, which only looks for a pad, stays quiet.)
            static bool reported = false;
            if (!std::exchange(reported, true))
                std::fputs(
                    "kuwantera: SDL 2 (libSDL2-2.0.so.0) could not be opened: the game plays without sound\n", stderr);
            libraryMissing_ = true;
            return false;
        }
        sdl_ = std::move(sdl);
        nameTheStream(*sdl_);
        open_ = connect();
    }
    watcher_ = std::jthread([this](const std::stop_token& stop) { watch(stop); });
    return open_;
}

bool AudioDevice::connect()
{
    if (!audio_) {
        // SDL connects to the server when its audio starts: after the server went,
        // only a new start reaches the new one.
        auto audio = std::make_unique<sdl::Subsystem>(*sdl_, SDL_INIT_AUDIO);
        if (!audio->held()) {
            qCInfo(lcSound, "no sound: SDL's audio did not start: %s", sdl_->getError());
            return false;
        }
        audio_ = std::move(audio);
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioDevice::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: where the server differs, SDL converts, and the callback
    // always fills buffers of this format and length.
    device_ = sdl_->openAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        qCInfo(lcSound, "no sound: the stream did not open: %s", sdl_->getError());
        audio_.reset();
        return false;
    }
    qCInfo(lcSound, "stream open: %d Hz, %d channels, %d frames a buffer", obtained.freq, obtained.channels,
        obtained.samples);
    sdl_->pauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::disconnect()
{
    if (device_ != 0)
        sdl_->closeAudioDevice(device_);
    device_ = 0;
    audio_.reset();
}

void AudioDevice::watch(const std::stop_token& stop)
{
    std::mutex sleeping;
    std::unique_lock asleep(sleeping);
    // Sleeps the interval through, unless the device is being closed.
    while (!wake_.wait_for(asleep, stop, kWatchInterval, [] { return false; }) && !stop.stop_requested()) {
        const std::scoped_lock lock(mutex_);
        // SDL stops a device whose server or sink has gone; one we started is otherwise playing.
        if (device_ == 0 || sdl_->getAudioDeviceStatus(device_) != SDL_AUDIO_PLAYING) {
            if (device_ != 0)
                qCInfo(lcSound, "the stream stopped (server or device gone): opening it again");
            disconnect();
            open_ = connect();
        }
    }
    sdl_->tlsCleanup();
}

void AudioDevice::fill(void* self, std::uint8_t* stream, int bytes)
{
    auto* device = static_cast<AudioDevice*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
    // SDL hands a byte buffer aligned for its samples.
    device->mixer_.fill(device->queue_, reinterpret_cast<float*>(stream), frames);
}

} // namespace sound
