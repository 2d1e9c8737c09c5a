# The two set-up commands: `make run` and `make test`. Each installs the Debian
# packages that are missing, then configures and builds.

BUILD      ?= build
BUILD_ASAN ?= build-asan
JOBS       ?= $(shell nproc)

PACKAGES = cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
           fonts-ipafont-gothic xvfb xdotool x11-utils desktop-file-utils appstream

.PHONY: all deps build build-asan run test test-plain test-asan clean pictures package screenshots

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
