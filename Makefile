# A thin wrapper over the CMake presets.
JOBS ?= $(shell nproc)

.PHONY: all windows linux host fuzz-build fuzz package test run run-windows bench bench-run clean

all: windows linux host

windows:
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

linux:
	cmake --preset linux
	cmake --build --preset linux -j $(JOBS)

host:
	cmake --preset host
	cmake --build --preset host -j $(JOBS)

fuzz-build:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Each fuzz target runs this long (seconds); the test run gives each 30.
FUZZ_SECONDS ?= 60
fuzz: fuzz-build
	fuzz/run $(FUZZ_SECONDS)

# The Debian package of the Linux program, build/linux/quorvel_<version>_<arch>.deb.
package: linux
	cmake --build --preset linux --target package

test: windows linux host fuzz-build package
	fuzz/run 30
	ctest --preset host -j 2

bench: linux

bench-run: bench
	bench/run

run: linux
	tools/run-clock linux

run-windows: windows
	tools/run-clock windows

clean:
	rm -rf build
