# The two commands of the README: `make run` and `make test`. Both install what they need.
JOBS ?= $(shell nproc)
NATIVE := build/native
WIN32 := build/win32
WIN := build/win
FUZZ := build/fuzz
WINE_PREFIX := build/wineprefix
FUZZ_SECONDS ?= 60

.PHONY: run test setup native native-test win32 win win-test exe-check dist fuzz format clean

run: setup
	$(MAKE) win32 win TARGET="--target Strokewright"
	scripts/run.sh $(WIN32)/Strokewright.exe $(WIN)/Strokewright.exe

test: setup native-test win-test dist fuzz
	@echo "make test: all tests passed"

setup:
	scripts/setup.sh

native:
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=Debug >/dev/null
	cmake --build $(NATIVE) -j $(JOBS)

native-test: native
	ctest --test-dir $(NATIVE) --output-on-failure -j $(JOBS)

# The product: Strokewright.exe for 32-bit Windows.
win32:
	cmake -S . -B $(WIN32) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release -DSTROKEWRIGHT_WINE_TESTS=OFF >/dev/null
	cmake --build $(WIN32) -j $(JOBS) $(TARGET)

exe-check: win32
	scripts/check_exe.sh $(WIN32)/Strokewright.exe

# The Wine test tree: the same sources built for x86-64, with the Windows tests.
win:
	cmake -S . -B $(WIN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(WIN) -j $(JOBS) $(TARGET)

# The Wine tests share one display and the injected keyboard, so they run one at a time.
win-test: win exe-check
	mkdir -p artefacts
	scripts/with_wine.sh $(WINE_PREFIX) ctest --test-dir $(WIN) --output-on-failure
	@for shot in artefacts/*.bmp; do [ -e "$$shot" ] && convert "$$shot" "$${shot%.bmp}.png" && rm "$$shot"; done; true

# The release: dist/Strokewright-2.0.zip with the stripped program, Help.chm and README.txt.
dist: win32
	scripts/dist.sh $(WIN32) 2.0 dist

fuzz:
	scripts/fuzz.sh $(FUZZ) $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build artefacts dist
