# The two set-up commands: `make run` and `make test`. Each installs the Debian
# packages that are missing, then configures and builds.

BUILD      ?= build
BUILD_ASAN ?= build-asan
JOBS       ?= $(shell nproc)

PACKAGES = cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
           fonts-ipafont-gothic xvfb xdotool x11-utils desktop-file-utils appstream clang libclang-rt-14-dev
# Qt's own texts (the boxes' Yes/No, OK/Cancel) in the desktop's language, at run time.
PACKAGES += qt6-translations-l10n
# A real window manager for the test on an X display; xprop (x11-utils) reads its hints.
PACKAGES += openbox x11-utils

.PHONY: all deps build build-asan run test test-plain test-asan clean pictures bench bench-build soak package screenshots

all: build

deps:
	@tools/install-deps.sh $(PACKAGES)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(BUILD_ASAN)/CMakeCache.txt:
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DKUWANTERA_SANITIZE=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(BUILD_ASAN)/CMakeCache.txt
	cmake --build $(BUILD_ASAN) -j $(JOBS)

run: build
	$(BUILD)/app/kuwantera

test-plain: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: build-asan
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS)

test: test-plain test-asan

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)

# Regenerates the ten pictures in assets/ from the Fluent Emoji 3D figures (npm) and
# our own drawing. Run by hand; the result is committed, so `make test` never needs
# giflib or npm. Deterministic: a second run writes the same bytes.
BUILD_TOOLS      ?= build-tools
EMOJI_PACKAGE     = @lobehub/fluent-emoji-3d@1.1.0
PICTURE_PACKAGES  = libgif-dev libjpeg-dev qt6-image-formats-plugins nodejs

pictures:
	@tools/install-deps.sh $(PACKAGES) $(PICTURE_PACKAGES)
	@command -v npm >/dev/null || tools/install-deps.sh npm
	cmake -S . -B $(BUILD_TOOLS) -DCMAKE_BUILD_TYPE=Release -DKUWANTERA_BUILD_TOOLS=ON
	cmake --build $(BUILD_TOOLS) --target picturegen -j $(JOBS)
	@if [ ! -d $(BUILD_TOOLS)/emoji/package/assets ]; then \
	  rm -rf $(BUILD_TOOLS)/emoji && mkdir -p $(BUILD_TOOLS)/emoji && \
	  cd $(BUILD_TOOLS)/emoji && npm pack --silent $(EMOJI_PACKAGE) && tar xzf *.tgz; \
	fi
	QT_QPA_PLATFORM=offscreen $(BUILD_TOOLS)/tools/picturegen/picturegen \
	  $(BUILD_TOOLS)/emoji/package/assets assets $(BUILD_TOOLS)/contact-sheet.png
	@echo "Pictures written to assets/; review $(BUILD_TOOLS)/contact-sheet.png"

# Benchmarks and long runs, not part of `make test`. `make bench` prints every figure
# with its target; `make soak` runs the play window for SOAK_SECONDS at 30 ms with
# random arrow keys, the rules for SOAK_TICKS ticks and the fuzzer for
# FUZZ_SOAK_SECONDS. Both build Release programs in build-bench.
BUILD_BENCH       ?= build-bench
BUILD_FUZZ        ?= build-fuzz
SOAK_SECONDS      ?= 600
SOAK_TICKS        ?= 100000000
FUZZ_SOAK_SECONDS ?= 600
BENCH_PROGRAMS     = tick_benchmark play_bench title_startup qt_floor startup_bench rules_soak

bench-build: deps
	@tools/install-deps.sh libbenchmark-dev
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=Release -DKUWANTERA_BENCH=ON
	cmake --build $(BUILD_BENCH) -j $(JOBS) --target $(BENCH_PROGRAMS)

bench: bench-build
	@echo "== Rules tick alone (Google Benchmark; part of the tick budget below)"
	$(BUILD_BENCH)/bench/tick_benchmark --benchmark_min_time=1
	@echo "== Play window tick with its repaint"
	$(BUILD_BENCH)/bench/play_bench paint 5000
	@echo "== Tick timing"
	$(BUILD_BENCH)/bench/play_bench timing 200
	@echo "== Start-up and memory against Qt's floor"
	$(BUILD_BENCH)/bench/startup_bench $(BUILD_BENCH)/bench/qt_floor $(BUILD_BENCH)/bench/title_startup 21
	$(BUILD_BENCH)/bench/play_bench memory $(BUILD_BENCH)/bench/qt_floor
	@echo "== CPU while playing"
	$(BUILD_BENCH)/bench/play_bench cpu 60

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

# The Debian package, built with CPack in $(BUILD_PKG): kuwantera_<version>-1_<arch>.deb.
# Install it with `sudo apt-get install ./$(BUILD_PKG)/kuwantera_*.deb`.
BUILD_PKG ?= build-pkg

package: deps
	cmake -S . -B $(BUILD_PKG) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_PKG) -j $(JOBS)
	cd $(BUILD_PKG) && cpack -G DEB

# Refreshes the README's screenshots in docs/: the windows and dialogs of a scripted
# game, drawn offscreen.
screenshots: build
	$(BUILD)/tests/install/take_screenshots docs
