# The two commands of the README: `make run` and `make test`. Both install what they need.
JOBS ?= $(shell nproc)
NATIVE := build/native
WIN := build/win
FUZZ := build/fuzz
WINE_PREFIX := build/wineprefix
FUZZ_SECONDS ?= 60

.PHONY: run test setup native native-test win win-test exe-check fuzz format clean

run: setup win
	scripts/run.sh $(WIN)/Strokewright.exe

test: setup native-test win-test fuzz
	@echo "make test: all tests passed"

setup:
	scripts/setup.sh

native:
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=Debug >/dev/null
	cmake --build $(NATIVE) -j $(JOBS)

native-test: native
	ctest --test-dir $(NATIVE) --output-on-failure -j $(JOBS)

win:
	cmake -S . -B $(WIN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(WIN) -j $(JOBS)

exe-check: win
	scripts/check_exe.sh $(WIN)/Strokewright.exe

# The Wine tests share one display and the injected keyboard, so they run one at a time.
win-test: win exe-check
	mkdir -p artefacts
	scripts/with_wine.sh $(WINE_PREFIX) ctest --test-dir $(WIN) --output-on-failure

fuzz:
	scripts/fuzz.sh $(FUZZ) $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build artefacts
