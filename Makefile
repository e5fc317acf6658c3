# A thin wrapper over the CMake presets.
JOBS ?= $(shell nproc)

.PHONY: all windows linux host test run run-windows bench bench-run clean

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

test: windows linux host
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
