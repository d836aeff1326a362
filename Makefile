# `make run`: the main job on the shipped sample data. `make test`: all tests.
# Both install what is missing and build what they need.
JOBS ?= $(shell nproc)

.PHONY: run test deps build bench

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	@scripts/run-samples build

test: build
	@ctest --preset default -j $(JOBS)

bench: build
	@scripts/run-benchmarks build
