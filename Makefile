# make test: install what is missing, build, run every test.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo

.PHONY: test build deps configure bench clean

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$$(nproc)

build: configure
	cmake --build $(BUILD_DIR)

configure: deps
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

deps:
	@scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)
