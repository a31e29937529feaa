# The two commands of the README: `make play` and `make test`; the rest is for developers.
SHELL := /bin/bash
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The sanitizer and fuzz builds live beside the normal one, each in its own folder.
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS := fuzz_joke_file fuzz_scene_asset fuzz_remote_config fuzz_prefs_set fuzz_png_picture fuzz_asset_folder
# Every format the fuzzers read allows large inputs (a whole scene, a folder of files).
FUZZ_MAX_LEN ?= 262144
# Leaks and undefined behaviour fail a test rather than scroll past.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: play test build deps bench sanitize fuzz soak clean

play: build
	$(BUILD)/quillop play --headless --bot random --log -

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# Tests that open a window: Mesa's GL driver, which SDL loads and unloads, leaves allocations
# behind in a library that is gone by the time the leak check runs, so it cannot be told
# apart from ours; these run without the leak check (every other check stays on).
WINDOW_TESTS := Window|CommandLine.WithoutAFrontend

# Every test once under AddressSanitizer (with leak checks) and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DQUILLOP_SANITIZE=ON -DQUILLOP_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -E '$(WINDOW_TESTS)'
	cd $(ASAN_BUILD) && $(subst detect_leaks=1,detect_leaks=0,$(SANITIZER_ENV)) ctest --output-on-failure -j $(JOBS) -R '$(WINDOW_TESTS)'

# Each fuzzer for FUZZ_SECONDS from the seeds in fuzz/corpus/<target>/; what it learns goes to
# $(FUZZ_BUILD)/corpus/<target>/ and a crashing input to $(FUZZ_BUILD)/crash-<target>-*.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DQUILLOP_FUZZ=ON -DQUILLOP_TESTS=OFF -DQUILLOP_BENCH=OFF \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for f in $(FUZZERS); do \
	  echo "== $$f ($(FUZZ_SECONDS) s)"; mkdir -p $(FUZZ_BUILD)/corpus/$$f; \
	  if $(SANITIZER_ENV) $(FUZZ_BUILD)/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/crash-$$f- $(FUZZ_BUILD)/corpus/$$f fuzz/corpus/$$f \
	    >$(FUZZ_BUILD)/$$f.log 2>&1; then \
	    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' $(FUZZ_BUILD)/$$f.log; \
	  else \
	    grep -v -E '^#[0-9]+' $(FUZZ_BUILD)/$$f.log | tail -n 80; exit 1; \
	  fi; \
	done

# Ten thousand levels headless, the resident memory every 500 levels in docs/soak.csv.
soak: build
	$(BUILD)/quillop play --headless --bot random --levels 10000 --seed 1 --data-dir $(BUILD)/soak-data \
	  --memory-samples docs/soak.csv
	python3 docs/plot_soak.py docs/soak.csv docs/soak.png

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
