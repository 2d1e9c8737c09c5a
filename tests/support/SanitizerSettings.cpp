// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The sanitizers' settings for the test binaries of a sanitised build, read by the
// sanitizer runtimes at start-up whatever the environment holds. The leak
// suppressions come in LSAN_OPTIONS.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
