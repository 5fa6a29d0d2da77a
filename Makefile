# Front door: `make play` and `make test` work on a fresh Debian 12 machine.
PRESET ?= release
BUILD_DIR := $(if $(filter release,$(PRESET)),build,build-$(PRESET))

# Debian packages the build, the benchmarks (a virtual display), the fuzzers (clang
# with libFuzzer), the source checks and the Debian package (its icons, manual page and
# checks in a fresh Debian root) need; missing ones are installed with apt-get.
PACKAGES := cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfluidsynth3 timgm6mb-soundfont libbox2d-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libcsv-dev \
            libcurl4-openssl-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            libharfbuzz-dev libglib2.0-dev libfreetype-dev libicu-dev libfontconfig-dev fonts-noto-core fonts-noto-cjk \
            xvfb xauth xdotool openbox clang libclang-rt-14-dev clang-format clang-tidy \
            help2man librsvg2-bin desktop-file-utils appstream debootstrap

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: deps configure build play test install package package-check bench walkthrough check fuzz soak levelcheck format format-check tidy clean

deps:
	@missing="$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done)"; \
	if [ -n "$$missing" ]; then \
		echo "Installing missing packages:" $$missing; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

play: build
	./$(BUILD_DIR)/tramvale

test: build
	ctest --preset $(PRESET)

# The game, its assets, desktop entry, icons, metainfo and manual page under PREFIX
# (DESTDIR is honoured as usual).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# tramvale_<version>_<arch>.deb in the build folder.
package: build
	cd $(BUILD_DIR) && cpack

# The package installed into a fresh Debian 12 root and played there (slow: not in `make test`).
package-check: package
	tools/check_package.sh $(BUILD_DIR)

# Start-up and windowed figures need a display: a virtual one when there is none.
bench: build
	@if [ -n "$$DISPLAY" ]; then ./$(BUILD_DIR)/bench/tramvale_bench; \
	else xvfb-run -a -s "-screen 0 1920x1080x24" ./$(BUILD_DIR)/bench/tramvale_bench; fi

# The start of the game played in a real window under Xvfb; pictures in docs/walkthrough.
walkthrough: build
	tools/walkthrough.sh $(BUILD_DIR)/tramvale

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
check:
	$(MAKE) test PRESET=asan

# Every fuzz target for FUZZ_SECONDS each (all at once), built with clang and libFuzzer.
FUZZ_SECONDS ?= 60
fuzz: deps
	@[ -f build-fuzz/build.ninja ] || cmake --preset fuzz
	cmake --build --preset fuzz
	tools/fuzz.sh $(FUZZ_SECONDS)

# The seeded stand-in player through levels 1-3 for SOAK_MINUTES under ASan and UBSan,
# then the save store killed mid-write 1,000 times (make test kills it 200 times).
SOAK_MINUTES ?= 2
soak: deps
	@[ -f build-asan/build.ninja ] || cmake --preset asan
	cmake --build --preset asan --target tramvale_soak tramvale_tests
	./build-asan/tools/soak/tramvale_soak --minutes $(SOAK_MINUTES)
	TRAMVALE_KILL_ROUNDS=1000 ./build-asan/tests/tramvale_tests --gtest_filter='SaveCrashTest.*'

# Every level played with no input, by the random stand-in player and by the planner;
# the table goes to docs/levelcheck.json and the curve to docs/levelcheck.svg.
levelcheck: build
	python3 tools/levelcheck/levelcheck.py --build $(BUILD_DIR)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

# Fails on any tracked source that `make format` would change.
format-check: deps
	git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

# clang-tidy over the engine, the game and the executable (their headers with them), a
# process per core; any finding fails.
TIDY_JOBS ?= $(shell nproc)
tidy: configure
	git ls-files 'engine/*.cpp' 'game/*.cpp' 'app/*.cpp' | \
		xargs -P $(TIDY_JOBS) -n 4 clang-tidy -p $(BUILD_DIR) --quiet

clean:
	rm -rf build build-debug build-asan build-fuzz
