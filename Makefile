# Fresh-machine entry points: `make run` builds and starts the brain,
# `make test` builds and runs every test. Build output goes to standard
# error, so that `make run` can stand where a manager expects a brain.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps brain build run test test-sanitize bench fuzz windows windows-smoke release clean

deps:
	@tools/ensure-deps.sh >&2

# The brain alone: a fresh machine answers its first command without
# building the tests and benches first.
brain:
	@tools/ensure-deps.sh brain >&2
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DMORVEL_TESTS=OFF >&2
	@cmake --build $(BUILD) -j $(JOBS) --target pbrain-morvel >&2

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DMORVEL_TESTS=ON >&2
	@cmake --build $(BUILD) -j $(JOBS) >&2

run: brain
	@exec $(BUILD)/pbrain-morvel

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMORVEL_SANITIZE=ON -DMORVEL_TESTS=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/morvel-bench

# The Windows brain, cross-built with mingw-w64: build-windows/pbrain-morvel64.exe.
windows:
	@tools/ensure-deps.sh windows >&2
	cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=toolchain/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
	cmake --build build-windows -j $(JOBS)

# The Windows brain under wine: the platform tests, then a manager's session
# and whole games against the Linux brain.
windows-smoke: windows build
	@tools/ensure-deps.sh wine >&2
	tests/windows/run-platform-tests.sh build-windows/morvel-platform-tests.exe
	tests/windows/smoke.py build-windows/pbrain-morvel64.exe $(BUILD)/pbrain-morvel

# dist/morvel-<version>.zip: both brains and a short text for organisers.
release: windows build
	release/package.py build-windows/pbrain-morvel64.exe $(BUILD)/pbrain-morvel

# Coverage-guided fuzzing with clang's libFuzzer: FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 60
fuzz:
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) fuzz/run.sh

clean:
	rm -rf build build-sanitize build-fuzz build-windows dist
