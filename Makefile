# make test: install what is missing, build, run every test.
# make bench: build the benchmark programs optimised (Release) into build-release/bench/.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
BENCH_DIR ?= build-release

.PHONY: test build deps configure bench clean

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

deps:
	@scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR)
