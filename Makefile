# Front door for people and CI: every target installs what is missing first.
BUILD ?= build
TYPE ?= Release
SANITIZE ?= OFF
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench sanitize clean

deps:
	@./tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) -DVELLAMORE_SANITIZE=$(SANITIZE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vellamore play room1_shift --autoplay

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Address and undefined-behaviour sanitizers over the whole suite.
sanitize:
	@$(MAKE) --no-print-directory test BUILD=build-asan TYPE=RelWithDebInfo SANITIZE=ON

bench: build
	@VELLAMORE_BENCH_DEPS=1 ./tools/install-deps.sh
	./$(BUILD)/bench_object_model
	./$(BUILD)/bench_shift

clean:
	rm -rf build build-asan
