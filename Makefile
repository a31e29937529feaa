# The two commands of the README: `make play` and `make test`; the rest is for developers.
SHELL := /bin/bash
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# One more build beside the normal one serves the sanitizer run and the fuzzers: clang with
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage. -O1 with line tables
# only keeps it quick to build on a small machine and still names every frame of a report.
ASAN_BUILD ?= build-asan
ASAN_OPT := -O1 -gline-tables-only -DNDEBUG
FUZZ_SECONDS ?= 60
FUZZERS := fuzz_joke_file fuzz_scene_asset fuzz_remote_config fuzz_prefs_set fuzz_png_picture fuzz_command_line \
           fuzz_asset_folder
# Every format the fuzzers read allows large inputs (a whole scene, a folder of files).
FUZZ_MAX_LEN ?= 262144
# Leaks and undefined behaviour fail a test rather than scroll past.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The web build: emscripten, with its libraries built once per version (scripts/build-web-deps).
WEB_BUILD ?= build-web
WEB_ENV := NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch
SERVE_FLAGS ?=

.PHONY: play test build deps bench asan-build sanitize fuzz soak clean web web-deps serve web-test

play: build
	$(BUILD)/quillop play --headless --bot random --log -

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@if [ "$${QUILLOP_WEB:-1}" = 0 ]; then echo "== the browser tests are skipped: QUILLOP_WEB=0"; \
	elif scripts/install-deps --check web; then $(MAKE) --no-print-directory web-test; \
	else echo "== the browser tests are skipped: the web toolchain is missing (scripts/install-deps web)"; fi

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# Tests that open a window or a GL context: Mesa's GL driver, which SDL loads and unloads, leaves allocations
# behind in a library that is gone by the time the leak check runs, so it cannot be told
# apart from ours; these run without the leak check (every other check stays on).
WINDOW_TESTS := Window|GlesRenderer|UploadChecks|CommandLine.WithoutAFrontend|SilentSound.WithoutASoundCard|WorldRenderer|UiRenderer|UiTextCache|ShaderProgram

asan-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -DQUILLOP_SANITIZE=ON -DQUILLOP_FUZZ=ON -DQUILLOP_BENCH=OFF \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(ASAN_OPT)" \
	  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$(ASAN_OPT)"
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Every test once under the sanitizers, with leak checks and undefined behaviour fatal.
sanitize: asan-build
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -E '$(WINDOW_TESTS)'
	cd $(ASAN_BUILD) && $(subst detect_leaks=1,detect_leaks=0,$(SANITIZER_ENV)) ctest --output-on-failure -j $(JOBS) -R '$(WINDOW_TESTS)'

# Each fuzzer for FUZZ_SECONDS, as many at once as there are cores (scripts/run-fuzzers).
fuzz: asan-build
	@$(SANITIZER_ENV) scripts/run-fuzzers $(ASAN_BUILD) $(FUZZ_SECONDS) $(FUZZ_MAX_LEN) $(JOBS) $(FUZZERS)

# Ten thousand levels headless, the resident memory every 500 levels in docs/soak.csv.
soak: build
	$(BUILD)/quillop play --headless --bot random --levels 10000 --seed 1 --data-dir $(BUILD)/soak-data \
	  --memory-samples docs/soak.csv
	python3 docs/plot_soak.py docs/soak.csv docs/soak.png

web-deps:
	@scripts/install-deps web

# build-web/: the page, quillop.js, quillop.wasm, quillop.data (the assets and fonts), the
# manifest, the icons and the service worker.
web: web-deps
	prefix=$$(scripts/build-web-deps $(JOBS)) && \
	  $(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DQUILLOP_WEB_PREFIX="$$prefix" >/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	scripts/assemble-web $(WEB_BUILD)

# On this machine only; `make serve SERVE_FLAGS=--lan` for a phone on the same network.
serve: web
	scripts/serve-web $(SERVE_FLAGS) $(WEB_BUILD)

# The page in headless Chromium, as a phone; then in Firefox ESR where it is installed, on a
# virtual display (Firefox has no WebGL without one).
web-test: web build
	cd web/tests && npm ci --prefer-offline --no-audit --no-fund --silent
	node web/tests/run.mjs $(WEB_BUILD) $(BUILD)/quillop
	@if command -v firefox-esr >/dev/null || command -v firefox >/dev/null; then \
	  xvfb-run -a -s "-screen 0 1280x1024x24" node web/tests/run.mjs --browser firefox $(WEB_BUILD) $(BUILD)/quillop; \
	else echo "== the Firefox tests are skipped: no firefox-esr (scripts/install-deps web)"; fi

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)
