// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

// A private PulseAudio server for one test, in its own runtime folder, reached by
// this process through PULSE_SERVER, with a null sink: a sound card that records
// what it is sent. As on a desktop, a dummy sink stands in when no other is left
// (SDL 2.26 crashes on a server without any). Nothing of the user's session is used.
class PulseServer {
public:
    static bool installed() { return std::system("command -v pulseaudio >/dev/null 2>&1") == 0; }

    PulseServer()
        : folder_(std::filesystem::temp_directory_path() / ("kuwantera-pulse-" + std::to_string(getpid())))
    {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "home");
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
        // Client and server alike: the cookie and the runtime files stay in here,
        // and no PipeWire socket is found, so SDL speaks to this server only.
        setenv("HOME", (folder_ / "home").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        setenv("PULSE_SERVER", ("unix:" + socket()).c_str(), 1);
        unsetenv("SDL_AUDIODRIVER");
        start();
    }

    ~PulseServer()
    {
        kill();
        std::filesystem::remove_all(folder_);
    }

    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool ready() const { return pid_ != 0 && std::system("pactl info >/dev/null 2>&1") == 0; }

    // A new server at the same address, as after an update or a session switch.
    void restart()
    {
        kill();
        start();
    }

    // The server dies at once, as it does when it crashes.
    void kill()
    {
        if (pid_ == 0)
            return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    // What a command prints on stdout.
    static std::string output(const std::string& command)
    {
        std::string text;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            while (std::size_t read = fread(buffer, 1, sizeof buffer, pipe))
                text.append(buffer, read);
            pclose(pipe);
        }
        return text;
    }

    std::filesystem::path folder() const { return folder_; }

private:
    std::string socket() const { return (folder_ / "native").string(); }

    void start()
    {
        std::vector<std::string> args = {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
            "--use-pid-file=no", "--disable-shm=yes", "--log-target=file:" + (folder_ / "server.log").string(), "-L",
            "module-native-protocol-unix auth-anonymous=1 socket=" + socket()};
        args.insert(args.end(), {"-L", "module-always-sink", "-L", "module-null-sink sink_name=captured rate=48000"});
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // Its own output goes nowhere: it would otherwise hold the test's pipes open.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        for (int fd = 0; fd <= 2; ++fd)
            posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
        if (posix_spawnp(&pid_, "pulseaudio", &files, nullptr, argv.data(), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&files);
        for (int tries = 0; tries < 100 && !ready(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    std::filesystem::path folder_;
    pid_t pid_ = 0;
};
