# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DDEREREZ_WERROR=ON
endif

.PHONY: all deps deps-test configure build run test bench data fuzz format clean

all: build

deps:
	@bash scripts/install-deps.sh

deps-test:
	@bash scripts/install-deps.sh --test

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/src/dererez $(ARGS)

test: deps-test build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps-test build
	@bash bench/compare.sh $(BUILD_DIR)

data:
	@cd tools/gen-data && npm ci --no-audit --no-fund && node gen.mjs

FUZZ_SECONDS ?= 60
fuzz: deps-test
	@for t in html rtf script codec lists structure codelists cliargs pagesearch unprotect find ordbog ftpsettings; do \
	  cmake -S tests/fuzz/$$t -B build-fuzz-$$t -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null && \
	  cmake --build build-fuzz-$$t -j $(JOBS) && \
	  mkdir -p build-fuzz-$$t/corpus && \
	  dict=$$(ls tests/fuzz/$$t/*.dict 2>/dev/null | head -1); \
	  build-fuzz-$$t/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=1048576 -rss_limit_mb=2048 -timeout=10 \
	    $${dict:+-dict=$$dict} build-fuzz-$$t/corpus tests/fuzz/$$t/corpus || exit 1; \
	done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
