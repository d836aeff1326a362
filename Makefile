# `make run`: the main job on the shipped sample data. `make test`: all tests.
# Both install what is missing and build what they need. `make install`:
# orv and camhost into PREFIX/bin, a ready root into PREFIX/share/orv, each
# file written beside its place and renamed (scripts/install).
JOBS ?= $(shell nproc)
ifeq ($(origin PREFIX),undefined)
PREFIX := $(value HOME)/.local
endif
# PREFIX reaches the shell as it was given: not expanded by make ("$HOME"
# in it stays, as a "$" in HOME does in the default), single-quoted for the
# shell.
quoted_prefix = '$(subst ','\'',$(value PREFIX))'

.PHONY: run test deps build bench install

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

install: build
	@scripts/install build $(quoted_prefix)
