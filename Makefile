# SPDX-License-Identifier: MIT
# A thin wrapper over the CMake presets.
JOBS ?= $(shell nproc)

.PHONY: all windows linux host fuzz-build fuzz package release test run run-windows bench bench-run clean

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

# The Debian package of the Linux program, build/linux/quorvel_<version>_<arch>.deb. cpack gives
# the package's own members the umask's modes: the same umask for every build.
package: linux
	umask 022 && cmake --build --preset linux --target package

# Everything a release ships, in build/release/: the Windows zip and installer, the Debian
# package, and their SHA256SUMS.
VERSION := $(shell sed -n 's/^project.Quorvel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
RELEASE_FILES = build/windows/release/Quorvel-$(VERSION)-win64.zip \
                build/windows/release/Quorvel-$(VERSION)-win64-setup.exe \
                build/linux/quorvel_$(VERSION)_$(shell dpkg --print-architecture).deb
release: windows package
	cmake --build --preset windows --target release
	rm -rf build/release
	mkdir -p build/release
	cp $(RELEASE_FILES) build/release/
	cd build/release && sha256sum $(notdir $(RELEASE_FILES)) > SHA256SUMS

test: windows linux host fuzz-build package release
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
