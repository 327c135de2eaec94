# make test: install what is missing, build, run every test.
# make bench: build the benchmark programs optimised (Release) into build-release/bench/.
# make translations: refresh the interface translations from the sources (lupdate; new texts
#   come in unfinished) and list every entry still to translate (scripts/translations.py).
# make run: build the development build into build-dev/, write the sample Mac into
#   build-dev/sample and start the application in test mode on it (RUN_ARGS are passed on).
# make fuzz: build the libFuzzer targets with clang and the sanitizers into build-fuzz/, then run
#   each for FUZZ_SECONDS on its seeds (scripts/run-fuzzers.sh); any finding fails.
# make sanitize: build everything with clang and the address and undefined-behaviour sanitizers
#   (-DLUMORA_SANITIZE=ON) into build-sanitize/ and run every test under CTest with leaks
#   detected; any report fails. SANITIZE_JOBS (default: every core) sets the build's and the
#   tests' parallelism. Nothing is suppressed.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
BENCH_DIR ?= build-release
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
SANITIZE_DIR ?= build-sanitize
SANITIZE_JOBS ?= $(shell nproc)
DEV_DIR ?= build-dev
RUN_ARGS ?=

.PHONY: test build deps configure bench fuzz sanitize run clean translations

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$$(nproc)

build: configure
	cmake --build $(BUILD_DIR)

# Our own builds treat warnings as errors; a plain cmake build does not.
configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLUMORA_WERROR=ON >/dev/null

bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_WERROR=ON >/dev/null
	cmake --build $(BENCH_DIR)

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DLUMORA_FUZZ=ON -DLUMORA_WERROR=ON >/dev/null
	cmake --build $(FUZZ_DIR) --target fuzzers
	scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# Leaks are reported at each program's exit (but those tests/qt-leaks.supp names, each with its
# reason); undefined behaviour stops the program at once.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/qt-leaks.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

sanitize: deps
	@CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DLUMORA_SANITIZE=ON -DLUMORA_WERROR=ON >/dev/null
	$(SANITIZE_ENV) cmake --build $(SANITIZE_DIR) -j$(SANITIZE_JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j$(SANITIZE_JOBS)

# Test mode exists only in a development build; nothing outside the sample can be removed.
run: deps
	@cmake -S . -B $(DEV_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLUMORA_WERROR=ON \
		-DLUMORA_DEVELOPMENT=ON >/dev/null
	cmake --build $(DEV_DIR) --target lumora lumora-sample
	$(DEV_DIR)/app/lumora-sample $(DEV_DIR)/sample
	$(DEV_DIR)/app/lumora --sandbox $(DEV_DIR)/sample $(RUN_ARGS)

translations: deps
	scripts/translations.py refresh

deps:
	@scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(FUZZ_DIR) $(SANITIZE_DIR) $(DEV_DIR)
