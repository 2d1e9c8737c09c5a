# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# The two set-up commands: `make run` and `make test`. Each installs the Debian
# packages that are missing, then configures and builds. `make run` needs only what
# builds and runs the game; `make test` adds the test, fuzzing and desktop tools.

BUILD      ?= build
BUILD_ASAN ?= build-asan
JOBS       ?= $(shell nproc)

BUILD_DEB  ?= build-deb

# What builds the game. (A library the game comes to link goes here and into
# debian/control's Build-Depends.) SDL 2 plays the sound and reads the gamepads.
BUILD_PACKAGES   = cmake g++ make pkg-config qt6-base-dev libgl-dev libsdl2-dev
# What it needs at run time beyond the libraries it links: the Japanese stand-in face,
# and Qt's own texts (the boxes' Yes/No, OK/Cancel) in the desktop's language.
RUNTIME_PACKAGES = fonts-ipafont-gothic qt6-translations-l10n
RUN_PACKAGES     = $(BUILD_PACKAGES) $(RUNTIME_PACKAGES)
# giflib, libjpeg, libpng and Qt's WebP reader: the picture generator (make pictures,
# and the test that compares its output with the committed art).
PICTURE_PACKAGES = libgif-dev libjpeg-dev libpng-dev qt6-image-formats-plugins
# What builds and checks the Debian package (make package, and the install tests).
PACKAGE_TOOLS = build-essential debhelper dpkg-dev lintian man-db
# openbox: a real window manager for a test on an X display; x11-utils reads its hints.
# dbus-daemon: a private session bus for the screen reader test.
TEST_PACKAGES = libgtest-dev xvfb xdotool x11-utils openbox desktop-file-utils appstream dbus-daemon \
                clang $(PACKAGE_TOOLS) $(PICTURE_PACKAGES)
# clang-format and clang-tidy: the house format and the faults clang-tidy finds.
TEST_PACKAGES += clang-format clang-tidy
# weston and qt6-wayland: the game on a Wayland compositor; xauth: an X server that refuses it.
TEST_PACKAGES += weston qt6-wayland xauth
# pulseaudio and its pactl and parec: a sound server of the sound tests' own.
# libxtst-dev: the keys of the player who plays by ear, through the window system.
TEST_PACKAGES += pulseaudio pulseaudio-utils libxtst-dev
# Orca, the screen reader, on the accessibility bus (at-spi2-core), speaking through
# speech-dispatcher with espeak-ng's voices: the game as a blind player hears it.
TEST_PACKAGES += orca speech-dispatcher espeak-ng at-spi2-core
# qemu-user: the picture generator once more on an emulated processor.
TEST_PACKAGES += qemu-user
# kwin-x11 with its Breeze decoration: the window manager whose title bars cut a title
# that does not fit, for the test that the boxes' titles are drawn whole.
TEST_PACKAGES += kwin-x11 kwin-style-breeze
# x11-xserver-utils: xrandr, to switch the X screen's only output off under the boxes.
TEST_PACKAGES += x11-xserver-utils
# reuse checks every file's licence notice; autopkgtest runs the package's own tests
# in a throwaway Debian root that mmdebstrap makes; its unshare runner maps users
# with uidmap's newuidmap.
TEST_PACKAGES += reuse autopkgtest mmdebstrap uidmap
# libFuzzer's runtime for the clang the release has (14 on Debian 12, 19 on Debian 13);
# a shell word, so it is read only once clang is installed.
CLANG_RT = "libclang-rt-$$(clang -dumpversion | cut -d. -f1)-dev"

# Test builds treat every warning as an error; a player's build only reports them.
TEST_CONFIG = -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# The plain test build is compiled as the Debian package is, with Debian's flags in
# full (debian/rules), so its tests check the code the package ships and the package
# build need not run them again. Less the file-prefix map, which only serves
# reproducible packages and would hide the sources from a debugger.
DEB_FLAGS = $(filter-out -ffile-prefix-map=%,$(shell DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $(1) 2>/dev/null))

.PHONY: all deps deps-test build build-asan run test test-plain test-asan clean picturegen pictures figures bench bench-build bench-fonts soak dist package screenshots

all: build

deps:
	@tools/install-deps.sh $(RUN_PACKAGES)

deps-test: deps
	@tools/install-deps.sh $(TEST_PACKAGES)
	@tools/install-deps.sh $(CLANG_RT)

# The player's build: the game alone, no tests.
run: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target kuwantera
	$(BUILD)/app/kuwantera

# Configured on every call (it takes a moment), so a tree first made by `make run`
# gains its tests and the warnings-as-errors setting.
build: deps-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=None $(TEST_CONFIG) \
	  -DCMAKE_CXX_FLAGS="$(call DEB_FLAGS,CPPFLAGS) $(call DEB_FLAGS,CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(call DEB_FLAGS,LDFLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(call DEB_FLAGS,LDFLAGS)"
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps-test
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DKUWANTERA_SANITIZE=ON $(TEST_CONFIG)
	cmake --build $(BUILD_ASAN) -j $(JOBS)

# Every test, each once. First the package build's own test step (debian/rules: the
# rules, offscreen window, sound and gamepad tests but the whole games), on this build
# compiled with the package's flags; then the rest: the games on X and Wayland and by
# ear, the installed tree, the Debian package, the house habits, the licences, the
# pictures and the fuzzer, the long ones first (their COST). Each run ends with its
# label summary (docs/testing.md).
PACKAGE_LABELS = '^(rules|gui|sound|gamepad)$$'
test-plain: build
	DEB_BUILD_OPTIONS=parallel=$(JOBS) $(MAKE) --no-print-directory -f debian/rules override_dh_auto_test BUILDDIR=$(abspath $(BUILD))
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE $(PACKAGE_LABELS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L $(PACKAGE_LABELS) -L '^whole-game$$'

# The tests that run the product code, again with AddressSanitizer and
# UndefinedBehaviorSanitizer; the sanitised build registers no other.
test-asan: build-asan
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS)

test: test-plain test-asan

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_DEB)

# Regenerates the ten pictures in assets/, each at scale 1 and at twice the pixels
# ("@2x"), and the icon files in assets/icons/, from the committed Fluent Emoji 3D
# figures in assets/figures/ and our own drawing; writes contact sheets to review them
# in $(BUILD_TOOLS)/. No network. Deterministic on any processor: the pictures tests
# of `make test` check that it writes exactly the committed bytes, natively and on a
# processor qemu emulates.
BUILD_TOOLS      ?= build-tools
EMOJI_PACKAGE     = @lobehub/fluent-emoji-3d@1.1.0

# Only what builds the generator: the pictures hold no text and it loads no
# translation, so it works offline on a machine without the game's runtime packages.
# Only the contact sheets' captions, a review aid, take the stand-in face when it is
# there, and Qt's fallback face when not.
picturegen:
	@tools/install-deps.sh $(BUILD_PACKAGES) $(PICTURE_PACKAGES)
	cmake -S . -B $(BUILD_TOOLS) -DCMAKE_BUILD_TYPE=Release -DKUWANTERA_BUILD_TOOLS=ON
	cmake --build $(BUILD_TOOLS) --target picturegen -j $(JOBS)

pictures: picturegen
	QT_QPA_PLATFORM=offscreen $(BUILD_TOOLS)/tools/picturegen/picturegen \
	  assets/figures assets $(BUILD_TOOLS)/contact-sheet.png
	@echo "Pictures written to assets/; review $(BUILD_TOOLS)/contact-sheet*.png"
	@dpkg-query -W -f='$${Status}' fonts-ipafont-gothic 2>/dev/null | grep -q 'ok installed' || \
	  echo "(fonts-ipafont-gothic is not installed: the contact sheets' captions are in Qt's fallback face)"

# The one step of the art that uses the network, for the day the set of figures
# changes: fetches $(EMOJI_PACKAGE) with npm and replaces assets/figures/ with the
# figures the generator reads, each with its licence file. Then update
# assets/figures/NOTICE.md, run `make pictures` and commit both.
figures: picturegen
	@command -v npm >/dev/null || tools/install-deps.sh npm
	tools/fetch-figures.sh $(BUILD_TOOLS)/tools/picturegen/picturegen $(BUILD_TOOLS)/emoji \
	  assets/figures $(EMOJI_PACKAGE)

# Benchmarks and long runs, not part of `make test`. `make bench` prints every figure
# with its target; `make soak` runs the play window for SOAK_SECONDS at 30 ms with
# random arrow keys, the rules for SOAK_TICKS ticks and the fuzzer for
# FUZZ_SOAK_SECONDS. Both build Release programs in build-bench.
BUILD_BENCH       ?= build-bench
BUILD_FUZZ        ?= build-fuzz
SOAK_SECONDS      ?= 600
SOAK_TICKS        ?= 100000000
FUZZ_SOAK_SECONDS ?= 600
BENCH_PROGRAMS     = tick_benchmark play_bench title_startup title_startup_sound qt_floor qt_text_floor startup_bench rules_soak \
                     gamepad_start_bench gamepad_poll_bench qt_floor_sdl sound_bench sound_dropouts

bench-build: deps
	@tools/install-deps.sh libbenchmark-dev clang xvfb pulseaudio pulseaudio-utils
	@tools/install-deps.sh $(CLANG_RT)
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=Release -DKUWANTERA_BENCH=ON
	cmake --build $(BUILD_BENCH) -j $(JOBS) --target $(BENCH_PROGRAMS)

# Debian's whole Noto family (thousands of faces, as on many desktops), unpacked for
# the bench and not installed, with a font configuration that adds it to the
# machine's own fonts and its font cache made once.
NOTO_DIR   = $(abspath $(BUILD_BENCH))/noto
NOTO_FONTS = FONTCONFIG_FILE=$(NOTO_DIR)/fonts.conf

bench-fonts:
	@if [ ! -f $(NOTO_DIR)/fonts.conf ]; then \
	  mkdir -p $(NOTO_DIR)/debs && cd $(NOTO_DIR)/debs && \
	  apt-get download $$(apt-cache search --names-only '^fonts-noto' | cut -d' ' -f1) && \
	  for deb in *.deb; do dpkg-deb -x $$deb $(NOTO_DIR)/root || exit 1; done && \
	  sed 's|@NOTO_DIR@|$(NOTO_DIR)|' $(CURDIR)/bench/noto-fonts.conf.in >$(NOTO_DIR)/fonts.conf && \
	  $(NOTO_FONTS) fc-cache $(NOTO_DIR)/root; \
	fi

bench: bench-build bench-fonts
	@echo "== Rules tick alone (Google Benchmark; part of the tick budget below)"
	$(BUILD_BENCH)/bench/tick_benchmark --benchmark_min_time=1
	@echo "== Play window tick with its repaint"
	$(BUILD_BENCH)/bench/play_bench paint 5000
	SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null $(BUILD_BENCH)/bench/play_bench paint 5000 by-ear
	@echo "== Tick timing"
	$(BUILD_BENCH)/bench/play_bench timing 200
	@echo "== Start-up and memory against Qt's floor"
	QT_QPA_PLATFORM=offscreen $(BUILD_BENCH)/bench/startup_bench $(BUILD_BENCH)/bench/qt_floor $(BUILD_BENCH)/bench/title_startup 21 0
	xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
	  $(BUILD_BENCH)/bench/startup_bench $(BUILD_BENCH)/bench/qt_floor $(BUILD_BENCH)/bench/title_startup 21 0
	@echo "== Start-up under X against a window of bold Japanese text (qt_text_floor)"
	xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
	  $(BUILD_BENCH)/bench/startup_bench $(BUILD_BENCH)/bench/qt_text_floor $(BUILD_BENCH)/bench/title_startup 21
	@echo "== The same with Debian's whole Noto family beside the machine's fonts ($$($(NOTO_FONTS) fc-list | wc -l) faces)"
	$(NOTO_FONTS) xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
	  $(BUILD_BENCH)/bench/startup_bench $(BUILD_BENCH)/bench/qt_text_floor $(BUILD_BENCH)/bench/title_startup 21
	@echo "== The same with --sound (the stream opens after the first paint)"
	xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
	  $(BUILD_BENCH)/bench/startup_bench $(BUILD_BENCH)/bench/qt_text_floor $(BUILD_BENCH)/bench/title_startup_sound 21
	$(BUILD_BENCH)/bench/play_bench memory $(BUILD_BENCH)/bench/qt_floor
	QT_SCALE_FACTOR=2 $(BUILD_BENCH)/bench/play_bench memory $(BUILD_BENCH)/bench/qt_floor
	$(NOTO_FONTS) $(BUILD_BENCH)/bench/play_bench memory $(BUILD_BENCH)/bench/qt_floor
	@echo "== Memory with the gamepad started (no pad, then a pad plugged in) and with --sound"
	$(BUILD_BENCH)/bench/play_bench memory $(BUILD_BENCH)/bench/qt_floor gamepad
	$(BUILD_BENCH)/bench/play_bench memory $(BUILD_BENCH)/bench/qt_floor gamepad-pad
	SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null $(BUILD_BENCH)/bench/play_bench memory $(BUILD_BENCH)/bench/qt_floor sound
	@echo "== CPU while playing"
	$(BUILD_BENCH)/bench/play_bench cpu 60
	@echo "== Gamepad: SDL's start after the first paint (five starts), SDL linked instead, polling"
	for run in 1 2 3 4 5; do QT_QPA_PLATFORM=offscreen $(BUILD_BENCH)/bench/gamepad_start_bench | grep -v painted; done
	xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
	  $(BUILD_BENCH)/bench/startup_bench $(BUILD_BENCH)/bench/qt_floor $(BUILD_BENCH)/bench/qt_floor_sdl 21 0
	$(BUILD_BENCH)/bench/gamepad_poll_bench 60 0
	$(BUILD_BENCH)/bench/gamepad_poll_bench 60 1
	$(BUILD_BENCH)/bench/gamepad_poll_bench 30 1 held
	@echo "== Sound: outcome to first sample, buffer, the game thread's call, mixing cost"
	SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null $(BUILD_BENCH)/bench/sound_bench 200
	@echo "== Sound on a PulseAudio server of its own, twice as many busy processes as cores beside it"
	$(BUILD_BENCH)/bench/sound_bench 200 server $$(( 2 * $(JOBS) ))
	$(BUILD_BENCH)/bench/sound_dropouts 60 $$(( 2 * $(JOBS) )) game
	$(BUILD_BENCH)/bench/sound_dropouts 60 $$(( 2 * $(JOBS) )) bare 480
	$(BUILD_BENCH)/bench/sound_dropouts 60 $$(( 2 * $(JOBS) )) bare 2048

soak: bench-build
	@status=0; \
	echo "== Play window soak, $(SOAK_SECONDS) s at 30 ms"; \
	$(BUILD_BENCH)/bench/play_bench soak $(SOAK_SECONDS) || status=1; \
	echo "== Rules soak, $(SOAK_TICKS) ticks"; \
	$(BUILD_BENCH)/bench/rules_soak $(SOAK_TICKS) || status=1; \
	echo "== Rules fuzzer, $(FUZZ_SOAK_SECONDS) s"; \
	cmake -DSOURCE_DIR=$(CURDIR)/fuzz -DBUILD_DIR=$(CURDIR)/$(BUILD_FUZZ) -DCLANGXX=clang++ \
	  -DSECONDS=$(FUZZ_SOAK_SECONDS) -P fuzz/RunFuzzer.cmake || status=1; \
	exit $$status

# The upstream tarball, $(BUILD_DEB)/kuwantera-<version>.tar.gz: `git archive` of
# TAG (a release: make dist TAG=v1.0), or of the working tree as it is; the same
# commit always gives the same bytes (docs/packaging.md).
dist:
	packaging/make-dist.sh $(BUILD_DEB) $(TAG)

# The Debian source and binary packages, built the Debian way: dpkg-buildpackage with
# debhelper, from the upstream tarball of TAG or of the working tree, unpacked in
# $(BUILD_DEB) with debian/ beside it; the results land there too:
# $(BUILD_DEB)/kuwantera_<version>_<arch>.deb, the .dsc and its tarballs, the .changes.
# The build dependencies in debian/control that are missing are installed from
# Debian first; lintian checks the whole upload. The build runs the rules, window,
# sound and gamepad tests; DEB_BUILD_OPTIONS=nocheck skips them.
SUDO = $(if $(filter 0,$(shell id -u)),,sudo)

package:
	@tools/install-deps.sh $(PACKAGE_TOOLS) git
	@dpkg-checkbuilddeps 2>/dev/null || { \
	  $(SUDO) apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends ./; }
	JOBS=$(JOBS) packaging/build-deb.sh $(BUILD_DEB) $(TAG)
	lintian --pedantic --info --fail-on error,warning,pedantic $(BUILD_DEB)/kuwantera_*.changes
	@echo "Package: $$(ls $(BUILD_DEB)/kuwantera_*.deb)"

# Refreshes the README's screenshots in docs/: the windows and dialogs of a scripted
# game, drawn offscreen; the play window also on a screen scaled twice.
screenshots: build
	$(BUILD)/tests/install/take_screenshots docs
	rm -rf $(BUILD)/screenshots-2x
	QT_SCALE_FACTOR=2 $(BUILD)/tests/install/take_screenshots $(BUILD)/screenshots-2x
	cp $(BUILD)/screenshots-2x/play.png docs/play@2x.png
