# `make run` and `make test` do every set-up step on a fresh Debian 12 machine.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# Debian packages the build, the game and the tests need.
PACKAGES := build-essential cmake pkg-config \
	libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
	libssl-dev libcurl4-openssl-dev libsqlite3-dev nlohmann-json3-dev \
	libminizip-dev zlib1g-dev libnotify-dev libgtest-dev libgmock-dev libbenchmark-dev \
	libcpp-httplib-dev fonts-dejavu-core fonts-wqy-microhei openssl

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# ccache speeds up rebuilds where it is installed; builds of several checkouts share its hits.
CCACHE := $(shell command -v ccache)
ifneq ($(CCACHE),)
CMAKE_LAUNCHER := -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE) -DCMAKE_C_COMPILER_LAUNCHER=$(CCACHE)
export CCACHE_BASEDIR := $(abspath $(CURDIR)/..)
export CCACHE_NOHASHDIR := 1
endif

.PHONY: deps configure build run test bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_LAUNCHER)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/brinhold $(ARGS)

test: build
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench:
	$(MAKE) build BUILD_DIR=build-release BUILD_TYPE=Release
	build-release/bench/brinhold_bench

clean:
	rm -rf $(BUILD_DIR) build-release
