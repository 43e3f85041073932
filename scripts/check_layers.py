#!/usr/bin/env python3
"""Checks that no source includes a header of a layer above its own (core < store < gui < programs).

A file's layer is the library its folder's CMakeLists.txt adds it to (target_sources(nuvar_core |
nuvar_store | nuvar_gui ...), or the gui's own small libraries); files of the two programs (app/, cli/) are above all three.
usage: check_layers.py [SOURCE_ROOT]   (default: the src folder beside this script's folder)
"""
import pathlib
import re
import sys

# nuvar_moon_picture: the Moon's drawing, a part of the gui built apart for its generator.
RANKS = {"nuvar_core": 0, "nuvar_store": 1, "nuvar_gui": 2, "nuvar_moon_picture": 2}
PROGRAM = 3

src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src")
layer = {}
for cmake in src.rglob("CMakeLists.txt"):
    folder = cmake.parent
    text = cmake.read_text()
    sources = re.findall(r"target_sources\((\w+)\s+PRIVATE([^)]*)\)", text)
    sources += re.findall(r"add_library\((\w+)\s+STATIC([^)]*)\)", text)
    for target, body in sources:
        if target in RANKS:
            for name in body.split():
                layer[(folder / name).resolve().relative_to(src).as_posix()] = RANKS[target]

faults = []
for path in sorted(src.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    relative = path.relative_to(src).as_posix()
    own = layer.get(relative, PROGRAM)
    for included in re.findall(r'^#include "([^"]+)"', path.read_text(), re.M):
        if layer.get(included, PROGRAM if (src / included).exists() else -1) > own:
            faults.append(f"{relative} includes {included}, a layer above its own")
print("\n".join(faults) or f"layers: {len(layer)} files, no include runs upwards")
sys.exit(1 if faults else 0)
