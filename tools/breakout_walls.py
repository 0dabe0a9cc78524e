#!/usr/bin/env python3
"""Writes the nine walls of bricks of the breakout challenge, content/Prefabs/BreakoutLLNN.yaml
(LL the level, NN the layout), from the text grids below.

    python3 tools/breakout_walls.py            # from the repository's top folder

Each grid row is one row of bricks, the first row nearest the top goals; each character is one
column: "." is no brick, a digit is a brick with that many hit points. Seven columns fill the
court from wall to wall, so a disc never slips between a side brick and the side wall; a gap
has to be opened by breaking bricks. Bricks of 1 hit point are green, 2 orange, 3 and more
purple.
"""
import os
import sys

COLUMN_X = [-1.5, -1.0, -0.5, 0.0, 0.5, 1.0, 1.5]
TOP_ROW_Y = 2.02  # leaves room for the disc between the top row and the goals behind it
ROW_STEP = 0.22
# The court's painted title lies just below the fourth row: more rows would cover it.
MAX_ROWS = 4

# (level, layout): (the idea in a few words, rows)
WALLS = {
    (1, 1): ("two straight bars: every brick can be hit head on", [
        ".......",
        ".11111.",
        ".11111.",
        ".......",
    ]),
    (1, 2): ("an arrow pointing down at player one, a tougher brick at its tip", [
        ".......",
        ".11111.",
        "..111..",
        "...2...",
    ]),
    (1, 3): ("two corner towers and a post in the middle; the towers' far sides want a bank", [
        ".......",
        "11...11",
        "11.2.11",
        "...2...",
    ]),
    (2, 1): ("a front bar shelters a back pocket; go round its ends off the side walls", [
        "2121212",
        "2.....2",
        ".......",
        ".11111.",
    ]),
    (2, 2): ("a shield pointing down with a soft heart: peel the hard rim first", [
        ".22222.",
        ".21112.",
        "..212..",
        "...2...",
    ]),
    (2, 3): ("a checkerboard: every hole is a pocket reached at an angle", [
        "2.2.2.2",
        ".2.2.2.",
        "1.1.1.1",
        ".1.1.1.",
    ]),
    (3, 1): ("a fortress: a hard core behind a closed ring; break in from below", [
        "2.....2",
        "1.232.1",
        "1.....1",
        "1111111",
    ]),
    (3, 2): ("two pillars and a gate; the pockets behind the pillars take banks", [
        "3.....3",
        "11...11",
        "1.222.1",
        "1.1.1.1",
    ]),
    (3, 3): ("a bridge: a back span on piers, with holes to bank into", [
        "2222222",
        "1..3..1",
        ".1.2.1.",
        "1.....1",
    ]),
}

def kind(hp):
    if hp >= 3:
        return "Prefabs/BrickSteel"
    if hp >= 2:
        return "Prefabs/BrickHard"
    return "Prefabs/Brick"


def number(v):
    return f"{v:g}" if v != 0 else "0"


def wall_yaml(level, layout, idea, rows):
    out = [
        f"# Breakout wall, level {level}, layout {layout}: {idea}.",
        "# Written by tools/breakout_walls.py; change the grid there and run it again.",
    ]
    out += ["#   " + r for r in rows]
    if len(rows) > MAX_ROWS:
        sys.exit(f"level {level} layout {layout}: more than {MAX_ROWS} rows")
    out += ["name: Breakout", "children:"]
    n = 0
    for r, row in enumerate(rows):
        if len(row) != len(COLUMN_X):
            sys.exit(f"level {level} layout {layout}: row {r + 1} is not {len(COLUMN_X)} wide")
        y = round(TOP_ROW_Y - r * ROW_STEP, 3)
        for c, ch in enumerate(row):
            if ch == ".":
                continue
            if not ch.isdigit() or ch == "0":
                sys.exit(f"level {level} layout {layout}: '{ch}' is neither '.' nor 1-9")
            n += 1
            out.append(f"  - {{template: {kind(int(ch))}, name: Brick{n:02d}, position: [{number(COLUMN_X[c])}, "
                       f"{number(y)}, 0], fields: {{BrickBehavior: {{HP: {ch}}}}}}}")
    return "\n".join(out) + "\n"


def main():
    top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Prefabs")
    for (level, layout), (idea, rows) in sorted(WALLS.items()):
        path = os.path.join(top, f"Breakout{level:02d}{layout:02d}.yaml")
        with open(path, "w") as f:
            f.write(wall_yaml(level, layout, idea, rows))


if __name__ == "__main__":
    main()
