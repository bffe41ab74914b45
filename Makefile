# Fresh-machine entry points: `make run` builds and starts the brain,
# `make test` builds and runs every test. Build output goes to standard
# error, so that `make run` can stand where a manager expects a brain.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps brain build run test test-sanitize bench fuzz windows windows-smoke web web-test web-serve release clean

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

# The engine in WebAssembly with Debian's Emscripten, into build-web/: a
# brain and a bench that node runs by their paths. Debian's Emscripten finds
# its optimizer's parser (acorn) only among Debian's node modules. It is
# optimised with a profile that a native build by the same LLVM's clang
# (build-profile/) makes on the bench.
WEB_LLVM ?= 14
web:
	@tools/ensure-deps.sh web >&2
	cmake -S . -B build-profile -DCMAKE_CXX_COMPILER=clang++-$(WEB_LLVM) -DCMAKE_BUILD_TYPE=Release -DMORVEL_TESTS=OFF -DMORVEL_PROFILE_GENERATE=ON
	cmake --build build-profile -j $(JOBS) --target morvel-profile
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DMORVEL_TESTS=OFF -DMORVEL_PROFILE_USE=$(CURDIR)/build-profile/morvel.profdata
	NODE_PATH=/usr/share/nodejs cmake --build build-web -j $(JOBS)

# The web build against what the native one must match: the manager-facing
# brain tests run on the node brain, and the node bench must print the
# expected figures; then the page's pure modules under node's test runner,
# and the page itself in headless Chromium, clicked as a person clicks.
web-test: web build
	cd $(BUILD) && MORVEL_BRAIN=$(CURDIR)/build-web/pbrain-morvel ctest --output-on-failure -j $(JOBS) -R '^(BrainProcess|MatchTool)[.]'
	cmake -DBENCH=build-web/morvel-bench -DEXPECTED=bench/expected-figures.txt -P bench/check-figures.cmake
	node --test tests/web/
	@tools/ensure-deps.sh browser >&2
	/usr/bin/python3 tests/web/browser_test.py build-web/site

# Serves the page on localhost: open the address it prints.
WEB_PORT ?= 8000
web-serve: web
	@echo "Morvel's board page: http://127.0.0.1:$(WEB_PORT)/" >&2
	/usr/bin/python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build-web/site

# dist/morvel-<version>.zip: both brains and a short text for organisers;
# dist/morvel-web-<version>.zip: the board page for any static host.
release: windows build web
	release/package.py build-windows/pbrain-morvel64.exe $(BUILD)/pbrain-morvel build-web/site

# Coverage-guided fuzzing with clang's libFuzzer: FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 60
fuzz:
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) fuzz/run.sh

clean:
	rm -rf build build-sanitize build-fuzz build-windows build-web build-profile dist
