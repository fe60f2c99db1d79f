# make run   - build and play
# make test  - build and run every test through CTest
# make bench - build and run the benchmarks
# make sheets - draw every contact sheet in assets/sheets again
# make soak  - long fuzzing of every reader under the sanitizers (not in CI)
.PHONY: run test bench deps build asan soak sheets clean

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
# damaged inputs (four shards of 25,000) under the sanitizers, then 30 days
# played by the player robot at each skill; any sanitizer report, error line
# of the game, missing symbol or day that does not end fails it.
SOAK_DAYS ?= 30
soak: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target game_tests autoplay
	SLUSH_FUZZ_ROUNDS=25000 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  ./build-asan/tests/game_tests --gtest_filter='*ReaderFuzz*:*DamagedSave*'
	@for skill in perfect average sloppy; do \
	  ( dir=$$(mktemp -d); \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	      ./build-asan/tools/autoplay --days $(SOAK_DAYS) --skill $$skill --seed 1 --dir $$dir --check \
	      >build-asan/soak-$$skill.log 2>&1; \
	    echo "exit $$?" >>build-asan/soak-$$skill.log; rm -rf $$dir ) & \
	done; wait
	@for skill in perfect average sloppy; do \
	  log=build-asan/soak-$$skill.log; \
	  if ! grep -q '^exit 0$$' $$log || grep -q 'runtime error\|Sanitizer' $$log; then tail -40 $$log; exit 1; fi; \
	  grep '^summary' $$log; \
	done

# The contact sheets in assets/sheets and their manifest sheets.json, which the
# test Sheets.UpToDate checks against the art (tools/sheets/sheets.py).
SHEET_TOOLS = asset-sheet figure-sheet rig-sheet pour-sheet worker-sheet contact-sheet sheet-pack desktop-sheet game_tests
sheets: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS) --target $(SHEET_TOOLS)
	python3 tools/sheets/sheets.py make $(RECIPES)

bench: build
	@for b in build/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build build-asan
