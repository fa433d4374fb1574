JOBS ?= $(shell nproc)
BIN := build/release/bin

.PHONY: run build test sanitize sanitize-game soak fuzz bench lint format packages clean

run: build/release/build.ninja | packages
	cmake --build --preset release -j $(JOBS) --target marrowfield
	$(BIN)/marrowfield $(ARGS)

build: build/release/build.ninja | packages
	cmake --build --preset release -j $(JOBS)

test: build
	ctest --preset release -j $(JOBS)

sanitize: build/sanitize/build.ninja | packages
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The long form of the fuzz tests, FUZZ_SECONDS for each reader.
FUZZ_SECONDS ?= 300
fuzz: build/fuzz/build.ninja | packages
	cmake --build --preset fuzz -j $(JOBS)
	tools/fuzz/run $(FUZZ_SECONDS)

# The whole game under the sanitizers, in the short forms of the random run and the kill soak.
sanitize-game: build/sanitize-game/build.ninja | packages
	cmake --build --preset sanitize-game -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 build/sanitize-game/bin/playtest tests/play/random-run.play
	ASAN_OPTIONS=detect_leaks=0 build/sanitize-game/bin/playtest tests/play/kill-soak.play

# Their long forms, which take the better part of an hour.
soak: build build/sanitize-game/build.ninja
	cmake --build --preset sanitize-game -j $(JOBS)
	tools/soak

bench: build
	cmake --build --preset release --target bench

lint: build
	tools/setup/lint

format: | packages
	git ls-files -co --exclude-standard '*.h' '*.cpp' | xargs clang-format -i

packages:
	@tools/setup/install-packages

clean:
	rm -rf build

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
