# make run   installs what is missing, builds kenmo and kenmo-tool, and starts kenmo on the demo dataset
# make test  installs what is missing, builds with AddressSanitizer + UBSan, runs every test
# make install builds optimised and installs under PREFIX (default /usr/local), below DESTDIR if set
# make package builds the Debian package build/release/kenmo_<version>_<arch>.deb
# make bench builds the benchmarks (optimised); run them from build/release/bench/
# Warnings are errors in the test build only; optimised builds of other compilers must not fail on
# their own warnings.

JOBS      ?= $(shell nproc)
DEMO      := samples/demo/demo.duv
CMAKE_GEN := -G Ninja
PREFIX    ?= /usr/local

.PHONY: run test bench fuzz deps clean install package

deps:
	scripts/install-deps

build/release/build.ninja: | deps
	cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKENMO_WERROR=OFF

build/asan/build.ninja: | deps
	cmake -S . -B build/asan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DKENMO_SANITIZE=ON -DKENMO_BENCH=OFF -DKENMO_WERROR=ON

run: deps build/release/build.ninja
	cmake --build build/release --target kenmo kenmo-tool -j $(JOBS)
	build/release/src/kenmo $(if $(wildcard $(DEMO)),$(DEMO))

test: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)
	cd build/asan && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 300

# What the install rules and the package take: the programs and the drawn icons.
INSTALLED := kenmo kenmo-tool setup desktop_icons

install: deps build/release/build.ninja
	cmake --build build/release --target $(INSTALLED) -j $(JOBS)
	DESTDIR=$(DESTDIR) cmake --install build/release --prefix $(PREFIX)

package: deps build/release/build.ninja
	cmake --build build/release --target $(INSTALLED) -j $(JOBS)
	cd build/release && cpack -G DEB

bench: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

fuzz: deps
	cmake -S . -B build/fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKENMO_FUZZ=ON -DKENMO_WERROR=OFF \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build build/fuzz -j $(JOBS)

clean:
	rm -rf build
