# A thin wrapper over the CMake presets.
JOBS ?= $(shell nproc)

.PHONY: all windows linux host test run clean

all: windows host

windows:
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

linux:
	cmake --preset linux
	cmake --build --preset linux -j $(JOBS)

host:
	cmake --preset host
	cmake --build --preset host -j $(JOBS)

test: windows host
	ctest --preset host -j 2

run: windows
	tools/run-clock

clean:
	rm -rf build
