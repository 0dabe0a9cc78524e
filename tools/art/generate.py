#!/usr/bin/env python3
"""Writes the match sprites under content/Sprites/ from the picture code in this folder.

Run from anywhere: python3 tools/art/generate.py [module ...]
Then look at them with: sprite_sheet content/Sprites sheet.png --only Court/
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import court  # noqa: E402
from shapes import write_file  # noqa: E402

MODULES = {"court": court}
for name in ("disc", "characters", "portraits", "ui", "floors2", "surrounds", "icon"):
    try:
        MODULES[name] = __import__(name)
    except ModuleNotFoundError as e:
        if e.name != name:
            raise

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Sprites")


def main(args):
    chosen = args or list(MODULES)
    for m in chosen:
        for rel, (comment, sprites) in MODULES[m].files().items():
            path = os.path.normpath(os.path.join(ROOT, rel))
            os.makedirs(os.path.dirname(path), exist_ok=True)
            n = write_file(path, comment, sprites)
            print(f"{rel:40s} {len(sprites):3d} sprites {n / 1024:6.1f} KB")


if __name__ == "__main__":
    main(sys.argv[1:])
