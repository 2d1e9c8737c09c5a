// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The sanitizers' settings for the test binaries of a sanitised build, read by the
// sanitizer runtimes at start-up whatever the environment holds. The leak
// suppressions come in LSAN_OPTIONS. __tls_get_addr is left alone: followed, it
// gives the leak check at exit a bogus thread-local range of a library that Qt's
// image plugins load (libjpeg), and the check's tracer dies on it ("Tracer caught
// signal 11") after every test that showed a picture.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
