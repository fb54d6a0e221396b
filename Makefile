# `make run` and `make test` do every set-up step on a fresh Debian 12 machine.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# Debian packages the build, the game and the tests need.
PACKAGES := build-essential cmake pkg-config \
	libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-ttf-dev libsdl2-mixer-dev \
	libssl-dev libcurl4-openssl-dev libsqlite3-dev nlohmann-json3-dev \
	libminizip-dev zlib1g-dev libnotify-dev libgtest-dev libgmock-dev libbenchmark-dev \
	libcpp-httplib-dev liblitehtml-dev fonts-dejavu-core fonts-wqy-microhei openssl ninja-build lld clang

# Clang compiles this code base in four fifths of GCC's CPU time, and in under two thirds with the
# precompiled headers of cmake/Precompiled.cmake, which GCC gains nothing from; GCC builds it too.
COMPILERS := -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

# Ninja compiles a target's files while the libraries it links are still being built, where the
# makefile generator waits for each layer in turn. A build folder keeps the generator it was made with.
CMAKE_GENERATOR ?= Ninja
export CMAKE_GENERATOR

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# ccache speeds up rebuilds where it is installed; builds of several checkouts share its hits.
CCACHE := $(shell command -v ccache)
ifneq ($(CCACHE),)
CMAKE_LAUNCHER := -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE) -DCMAKE_C_COMPILER_LAUNCHER=$(CCACHE)
export CCACHE_BASEDIR := $(abspath $(CURDIR)/..)
export CCACHE_NOHASHDIR := 1
# ccache reuses compilations that read a precompiled header only when told it may.
export CCACHE_SLOPPINESS := pch_defines,time_macros
endif

# The sanitizer and fuzzing builds need llvm-symbolizer for readable reports.
CLANG_PACKAGES := llvm
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 300
FUZZ_TARGETS := SavedEntry ServerReply StaticData Archive
CLANG_CMAKE := -DCMAKE_BUILD_TYPE=RelWithDebInfo $(COMPILERS) $(CMAKE_LAUNCHER)
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps clang-deps configure build run test screenshots bench sanitize fuzz clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

clang-deps: deps
	@$(MAKE) --no-print-directory deps PACKAGES="$(CLANG_PACKAGES)"

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(COMPILERS) $(CMAKE_LAUNCHER)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/brinhold $(ARGS)

test: build
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# A PNG of every screen and popup at both phone sizes, headless, played on a fresh player of its own.
GALLERY_DIR ?= $(BUILD_DIR)/gallery
screenshots: build
	rm -rf $(GALLERY_DIR) $(BUILD_DIR)/gallery-player
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
		$(BUILD_DIR)/brinhold --data-dir $(BUILD_DIR)/gallery-player --gallery $(GALLERY_DIR)
	@echo "The gallery is in $(GALLERY_DIR)"

bench:
	$(MAKE) build BUILD_DIR=build-release BUILD_TYPE=Release
	build-release/bench/brinhold_bench

# Every test under the sanitizers (long: not part of CI's `make test`).
sanitize: clang-deps
	cmake -S . -B $(SANITIZE_DIR) $(CLANG_CMAKE) -DBRINHOLD_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $(SANITIZER_ENV) \
		ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, from its seed corpus under fuzz/corpus (new finds stay in the build).
fuzz: clang-deps
	cmake -S . -B $(FUZZ_DIR) $(CLANG_CMAKE) -DBRINHOLD_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for target in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_DIR)/corpus/$$target && \
		$(SANITIZER_ENV) $(FUZZ_DIR)/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
			-artifact_prefix=$(FUZZ_DIR)/fuzz/$$target- $(FUZZ_DIR)/corpus/$$target fuzz/corpus/$$target || exit 1; \
	done

clean:
	rm -rf $(BUILD_DIR) build-release $(SANITIZE_DIR) $(FUZZ_DIR)
