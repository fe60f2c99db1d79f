# make run   - build and play
# make test  - build and run every test through CTest
# make bench - build and run the benchmarks
# make soak  - long fuzzing of every reader under the sanitizers (not in CI)
.PHONY: run test bench deps build asan soak clean

JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS) --target slushmont
	./build/game/slushmont $(ARGS)

test: build
	ctest --preset default -j $(JOBS)

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Long runs that do not belong in CI: every reader of outside bytes fed 100,000
# damaged inputs (four shards of 25,000) under the sanitizers.
soak: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target game_tests
	SLUSH_FUZZ_ROUNDS=25000 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  ./build-asan/tests/game_tests --gtest_filter='*ReaderFuzz*:*DamagedSave*'

bench: build
	@for b in build/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build build-asan
