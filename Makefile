# The two set-up commands of the README: `make run` and `make test`.
BUILD ?= build
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=Release
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@sh scripts/install-deps

# Configure every time: cheap, and it picks up subsystem folders as they appear.
configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/bin/vortel ]; then \
		$(BUILD)/bin/vortel; \
	else \
		echo "The game window is not built yet; playing one game in the terminal instead."; \
		$(BUILD)/bin/vortel-sim play --games 1 --trace; \
	fi

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bin/vortel-bench

clean:
	rm -rf $(BUILD)
