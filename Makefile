# A thin front to the presets in CMakePresets.json. Every target first installs the packages that it lacks.

JOBS ?= $(shell nproc)
SEED ?= 1
BIN := build/release/bin
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp')

.DEFAULT_GOAL := build
.NOTPARALLEL:
.PHONY: run build test bench check format lint sanitize soak clean build-sanitized configure

run: configure  ## Build the game and start it; options go in ARGS
	cmake --build --preset release --parallel $(JOBS) --target skyshove content
	$(BIN)/skyshove $(ARGS)

build: configure  ## Build everything into build/release
	cmake --build --preset release --parallel $(JOBS)

test: build  ## Run the tests; they need no display, GPU or sound card
	@tools/install-packages.sh test
	ctest --preset release --parallel $(JOBS)

bench: configure  ## Measure a crowded battle
	cmake --build --preset release --parallel $(JOBS) --target skyshove-bench content
	$(BIN)/skyshove-bench

check: lint sanitize  ## Everything that CI asks for beyond the tests

lint: configure  ## clang-format and clang-tidy
	@tools/install-packages.sh check
	@clang-format --dry-run --Werror $(SOURCES)
	@# A quoted include is looked for beside its file first, so one that climbs with .. would reach past the engine's walls.
	@! grep -nE '^\s*#\s*include\s*["<][^">]*\.\./' $(SOURCES) || { echo 'Name an include from its root, not with ..' >&2; false; }
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -P $(JOBS) -n 4 clang-tidy -p build/release --quiet

sanitize: build-sanitized  ## Run the tests under AddressSanitizer and UBSan
	ctest --preset sanitize --parallel $(JOBS)

soak: build-sanitized  ## Run the abuse tests at full length, under the sanitizers; SEED picks another run
	SKYSHOVE_SOAK=$(SEED) ctest --preset soak --parallel $(JOBS)

format:  ## Lay out every source file
	@tools/install-packages.sh check
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

build-sanitized:
	@tools/install-packages.sh build test
	cmake --preset sanitize
	cmake --build --preset sanitize --parallel $(JOBS) --target engine-tests game-tests skyshove skyshove-driver content

configure:
	@tools/install-packages.sh build
	@test -f build/release/build.ninja || cmake --preset release
