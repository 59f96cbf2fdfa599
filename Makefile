# The two commands of the README: `make run` and `make test`. Both install what they need.
JOBS ?= $(shell nproc)
NATIVE := build/native
WIN32 := build/win32
WIN64 := build/win64
FUZZ := build/fuzz
FUZZ_SECONDS ?= 15

# make bench: the benchmarks (scripts/bench.sh), also run once in a quick mode by make test.
.PHONY: bench bench-quick run test setup native native-test win32 win64 exe-check win-test dist fuzz format format-check clean

run: setup
	arch=$$(scripts/wine_arch.sh) && $(MAKE) $$arch TARGET="--target Strokewright" && \
	  scripts/run.sh $$arch build/$$arch/Strokewright.exe

# The native tests and the fuzzing run beside the Wine tests, at the lowest priority, on the
# cores that those leave idle while they wait on the display; the quick benchmarks come after,
# on a quiet machine and once the native tree is built.
test: setup format-check exe-check
	arch=$$(scripts/wine_arch.sh) && $(MAKE) --no-print-directory $$arch
	scripts/beside.sh build/beside.log "$(MAKE) --no-print-directory native-test fuzz" \
	  $(MAKE) --no-print-directory win-test
	$(MAKE) --no-print-directory dist bench-quick
	@echo "make test: all tests passed"

setup:
	scripts/setup.sh

native:
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=Debug >/dev/null
	cmake --build $(NATIVE) -j $(JOBS)

native-test: native
	ctest --test-dir $(NATIVE) --output-on-failure -j $(JOBS)

# The product, Strokewright.exe for 32-bit Windows, and the Windows tests built beside it.
win32:
	cmake -S . -B $(WIN32) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(WIN32) -j $(JOBS) $(TARGET)

# The same for x86-64: only for machines whose kernel refuses 32-bit code (wine_arch.sh).
win64:
	cmake -S . -B $(WIN64) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(WIN64) -j $(JOBS) $(TARGET)

exe-check:
	$(MAKE) win32 TARGET="--target Strokewright"
	scripts/check_exe.sh $(WIN32)/Strokewright.exe

# The Wine tests share one display and the injected keyboard, so they run one at a time.
# The end-to-end tests run three times over: a test that fails now and then fails here; the
# sweeps, which press at many moments of a run, once.
# The windows' layout test runs again at 144 and 192 DPI, on screens that have room for them.
win-test:
	mkdir -p artefacts
	arch=$$(scripts/wine_arch.sh) && $(MAKE) $$arch && \
	  scripts/with_wine.sh $$arch build/wineprefix-$$arch sh -c \
	    "ctest --test-dir build/$$arch --output-on-failure -LE 'e2e|sweep' && \
	     ctest --test-dir build/$$arch --output-on-failure -L e2e --repeat until-fail:3 && \
	     ctest --test-dir build/$$arch --output-on-failure -L sweep"
	arch=$$(scripts/wine_arch.sh) && for dpi in 144:1920x1440 192:2560x1600; do \
	  LOGPIXELS=$${dpi%%:*} SCREEN=$${dpi##*:} scripts/with_wine.sh $$arch build/wineprefix-$$arch \
	    ctest --test-dir build/$$arch --output-on-failure -R dpi_layout || exit 1; done
	@for shot in artefacts/*.bmp; do [ -e "$$shot" ] && convert "$$shot" "$${shot%.bmp}.png" && rm "$$shot"; done; true

# The release: dist/Strokewright-2.0.zip with the stripped program, Help.chm and README.txt.
# Only the program and the help file are built: where the tests run the x86-64 fallback, the
# rest of the i686 tree would be built for nothing.
dist:
	$(MAKE) win32 TARGET="--target Strokewright help_file"
	scripts/dist.sh $(WIN32) 2.0 dist

bench: setup
	JOBS=$(JOBS) scripts/bench.sh

bench-quick:
	JOBS=$(JOBS) scripts/bench.sh --quick

# Each fuzz target runs for FUZZ_SECONDS.
fuzz:
	JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ) $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Fails when a tracked source is not as clang-format would leave it.
format-check:
	clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build artefacts dist
