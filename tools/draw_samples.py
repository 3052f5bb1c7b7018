#!/usr/bin/env python3
"""Draw the handwriting sample pictures of the graphology wizard.

Every picture is a 180 x 200 SVG (the 9:10 shape of the wizard's picture
boxes) holding ink on paper.  The pictures of one feature are drawn from the
same pieces of writing and differ only in the trait their option names, so
that the user can compare them side by side.

Letters are built from cubic Bezier strokes in "letter units": x grows to the
right, y grows upwards, the baseline is y = 0 and the x-height is y = 1.  A
word is laid out glyph by glyph; each glyph is placed through its own affine
transform (size, width, slant; a steep slant partly turns the letter rather
than shearing it), and the connecting strokes between glyphs are
computed afterwards in picture space so that per-letter changes (irregular
slant or size, wider letter spacing) still join up smoothly.  Every letter
of a word is also given small differences of its own (see Hand), drawn from a
generator seeded by the word and its place, so that the writing looks written
rather than typeset and a rerun still writes the very same files.

Only SVG Tiny 1.2 elements are written (path, circle, rect, line, g, title)
because the pictures are shown through Qt SVG.  No text elements are used:
fonts differ between machines, and writing is the very thing being shown.

Blocks of running text are written as a hand writes them: each line ends
where the next word no longer fits, leaving the right edge ragged, and no two
spaces between words come out quite the same.

The pictures of a feature are listed in the order of its options.  Their
captions, written into each picture's title, are read from the program's own
feature table (graphology/Features.cpp), so that they are kept in one place.

The same run draws the four application icons.  The build picks up every SVG
in the two folders by itself, and a test checks that the files in the tree
are this tool's output, so commit them together with any change made here.

Usage: draw_samples.py [output-root]   (default: the repository root)
"""

import glob
import math
import os
import random
import re
import sys

W, H = 180, 200
PAPER = "#FFFDF6"
INK = "#1B2541"
LIGHT_INK = "#7D8AA8"
RULE = "#C5D3E6"

# ---------------------------------------------------------------------------
# Small geometry helpers (points are (x, y) tuples)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def length(a):
    return math.hypot(a[0], a[1])


def unit(a):
    n = length(a)
    return (a[0] / n, a[1] / n) if n > 1e-9 else (1.0, 0.0)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def rotate(v, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def bez(seg, t):
    p0, c1, c2, p3 = seg
    u = 1 - t
    return (u * u * u * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * p3[0],
            u * u * u * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * p3[1])


def bez_tangent(seg, t):
    p0, c1, c2, p3 = seg
    u = 1 - t
    d = add(add(mul(sub(c1, p0), 3 * u * u), mul(sub(c2, c1), 6 * u * t)), mul(sub(p3, c2), 3 * t * t))
    if length(d) < 1e-9:  # degenerate end handle: look a little further in
        return sub(bez(seg, min(1.0, t + 0.01)), bez(seg, max(0.0, t - 0.01)))
    return d


def smooth_through(pts):
    """Cubic segments passing through every point (a Catmull-Rom spline)."""
    segs = []
    for k in range(len(pts) - 1):
        p0, p1 = pts[max(k - 1, 0)], pts[k]
        p2, p3 = pts[k + 1], pts[min(k + 2, len(pts) - 1)]
        segs.append((p1, add(p1, mul(sub(p2, p0), 1 / 6)), sub(p2, mul(sub(p3, p1), 1 / 6)), p2))
    return segs


def hermite(a, da, b, db, k=0.4):
    """A cubic from a (leaving along da) to b (arriving along db)."""
    d = length(sub(b, a)) * k
    return (a, add(a, mul(unit(da), d)), sub(b, mul(unit(db), d)), b)


def hermite2(a, da, b, db, ka, kb):
    """Like hermite, with handles of their own length at either end."""
    d = length(sub(b, a))
    return (a, add(a, mul(unit(da), d * ka)), sub(b, mul(unit(db), d * kb)), b)


def pen_line(a, b, bow=0.025, seed=None):
    """A line drawn freehand from a to b: never quite straight, it bows a
    little to one side and wavers back (bow: the sideways give, as a share
    of the line's length)."""
    rng = random.Random(seed if seed is not None else "%.1f %.1f %.1f %.1f" % (a + b))
    d = sub(b, a)
    n = (-d[1], d[0])
    k1 = bow * rng.uniform(0.6, 1.4) * rng.choice((-1, 1))
    k2 = k1 * rng.uniform(-0.2, 0.7)
    return (a, add(lerp(a, b, 1 / 3), mul(n, k1)), add(lerp(a, b, 2 / 3), mul(n, k2)), b)


class Affine:
    """x' = a*x + c*y + e, y' = b*x + d*y + f (SVG matrix order)."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.m = (a, b, c, d, e, f)

    def __call__(self, p):
        a, b, c, d, e, f = self.m
        return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)

    def vec(self, v):
        a, b, c, d, _, _ = self.m
        return (a * v[0] + c * v[1], b * v[0] + d * v[1])


def letter_frame(origin, size, slant=0.0, hscale=1.0, vscale=1.0, turn=0.0, pivot=(0.5, 0.5)):
    """Map letter units to picture space.

    origin: picture point of the letter's (0, 0); size: picture units per
    x-height; slant: degrees, positive leans the tall strokes to the right.
    turn: the part of the slant that is got by turning the letter about
    `pivot` (letter units) rather than by shearing it.  A shear alone keeps
    the tops and feet of a letter level while its sides lean, so at a steep
    slant round letters become lozenges; a hand that leans that far turns the
    whole letter, and its ovals stay ovals."""
    t = math.tan(math.radians(slant - turn))
    r = math.radians(turn)
    c, s = math.cos(r), math.sin(r)
    # widened and heightened first: (hscale*x, vscale*y), letter units, y up;
    # then turned clockwise about the pivot ...
    px, py = pivot[0] * hscale, pivot[1] * vscale
    tx = px - (px * c + py * s)
    ty = py - (-px * s + py * c)
    # ... then sheared: x + t*y, y
    a, cc, e = (c - t * s) * hscale, (s + t * c) * vscale, tx + t * ty
    b, d, f = -s * hscale, c * vscale, ty
    # y is flipped: letter units grow upwards, picture units downwards
    return Affine(size * a, -size * b, size * cc, -size * d, size * e + origin[0], -size * f + origin[1])


class Hand:
    """A letter frame as one writer's hand fills it on one occasion: no two
    instances of a letter come out quite alike.  Each instance leans, widens
    and sits on the line a little differently, and its strokes are bent by a
    gentle warp, all drawn from a generator seeded by the instance, so that
    the same word in the same place is written the same way on every run."""

    def __init__(self, origin, size, slant, hscale, vscale, seed, turn=0.0, pivot=(0.5, 0.5)):
        rng = random.Random(seed)
        g = lambda sd, lim: max(-lim, min(lim, rng.gauss(0.0, sd)))
        slant += g(2.2, 5.0)
        hscale *= 1 + g(0.04, 0.09)
        vscale *= 1 + g(0.045, 0.1)
        origin = (origin[0] + g(0.025, 0.06) * size, origin[1] - g(0.03, 0.07) * size)
        self.frame = letter_frame(origin, size, slant, hscale, vscale, turn, pivot)
        self.amp = [g(0.022, 0.045) for _ in range(3)]
        self.freq = [rng.uniform(2.0, 3.4) for _ in range(3)]
        self.phase = [rng.uniform(0, 2 * math.pi) for _ in range(3)]

    def warp(self, p):
        a, f, ph = self.amp, self.freq, self.phase
        return (p[0] + a[0] * math.sin(f[0] * p[1] + ph[0]) + a[1] * math.sin(f[1] * p[0] + ph[1]),
                p[1] + a[2] * math.sin(f[2] * p[0] + ph[2]))

    def __call__(self, p):
        return self.frame(self.warp(p))

    def vec(self, v):
        return self.frame.vec(v)


# ---------------------------------------------------------------------------
# Path parsing: a tiny subset of the SVG path syntax (M, L, C; absolute)


def parse_path(text):
    """Return a list of subpaths, each a list of cubic segments."""
    toks = text.replace(",", " ").split()
    subpaths, pos, cmd, i = [], None, None, 0
    while i < len(toks):
        if toks[i][0].isalpha():
            cmd = toks[i]
            i += 1
        n = {"M": 2, "L": 2, "C": 6}.get(cmd)
        if n is None:
            raise ValueError("unsupported path command %r" % cmd)
        v = [float(t) for t in toks[i:i + n]]
        i += n
        if cmd == "M":
            subpaths.append([])
            cmd = "L"  # further pairs after M are lines, as in SVG
        elif cmd == "L":
            # no stroke of a hand is ruler-straight
            subpaths[-1].append(pen_line(pos, (v[0], v[1]), 0.015))
        else:
            subpaths[-1].append((pos, (v[0], v[1]), (v[2], v[3]), (v[4], v[5])))
        pos = (v[-2], v[-1])
    return subpaths


def map_segs(segs, f):
    return [tuple(f(p) for p in s) for s in segs]


# ---------------------------------------------------------------------------
# The cursive alphabet.
#
# body:  the glyph's main stroke; it starts where the connecting upstroke from
#        the previous letter arrives and ends at the foot of its last stroke,
#        where the next connecting stroke leaves.
# into:  direction in which the connecting stroke arrives at the body.
# lead:  where a short beginning stroke starts when the glyph opens a word
#        (None: such a word starts right at the body, as with a, d, g, o).
# adv:   distance to the next glyph's origin.
# over:  for a letter begun at the top of its round part, the point left of
#        the round where the connecting stroke turns to run in over the top.
# dot:   centre of an i-dot; bar: a t-bar as (height, left end, right end).

GLYPHS = {
    "a": dict(body="M .78 .86 C .62 1.06 .22 1.0 .12 .62 C .04 .3 .2 .0 .42 .02"
                   " C .6 .04 .72 .4 .8 1.0 C .78 .7 .76 .4 .77 .2 C .78 .05 .84 .0 .94 .02",
              into=(1, -.3), over=(.16, .98), lead=None, adv=1.14),
    "d": dict(body="M .78 .86 C .62 1.06 .22 1.0 .12 .62 C .04 .3 .2 .0 .42 .02"
                   " C .6 .04 .74 .5 .82 2.15 C .8 1.5 .77 .6 .77 .2 C .78 .05 .84 .0 .94 .02",
              into=(1, -.3), over=(.16, .98), lead=None, adv=1.14),
    "e": dict(body="M .02 .28 C .32 .36 .72 .6 .6 .88 C .5 1.08 .14 .96 .1 .58 C .06 .2 .3 .0 .55 .01"
                   " C .66 .02 .74 .06 .8 .1",
              into=(1, .3), lead=(-.2, .12), adv=1.0),
    "g": dict(body="M .78 .86 C .62 1.06 .22 1.0 .12 .62 C .04 .3 .2 .0 .42 .02"
                   " C .6 .04 .72 .4 .8 1.0 C .8 .2 .8 -.6 .74 -.95 C .66 -1.4 .2 -1.35 .26 -.95"
                   " C .32 -.6 .7 -.2 .95 .08",
              into=(1, -.3), over=(.16, .98), lead=None, adv=1.12),
    "h": dict(body="M .02 .22 C .3 .5 .62 1.5 .56 2.0 C .52 2.35 .22 2.3 .24 1.85 C .25 1.3 .25 .6 .24 0"
                   " C .3 .6 .44 1.0 .62 1.0 C .82 1.0 .86 .7 .85 .38 C .84 .12 .88 .0 1.0 .02",
              into=(1, .7), lead=(-.2, .1), adv=1.2),
    "i": dict(body="M .24 1.0 C .22 .7 .2 .4 .2 .2 C .2 .05 .28 .0 .4 .02",
              into=(.5, 1), lead=(-.2, .15), adv=.62, dot=(.26, 1.6)),
    "l": dict(body="M .02 .22 C .3 .5 .62 1.5 .56 2.0 C .52 2.35 .22 2.3 .24 1.85 C .25 1.3 .24 .6 .25 .2"
                   " C .26 .05 .34 .0 .46 .02",
              into=(1, .7), lead=(-.2, .1), adv=.68),
    "m": dict(body="M .14 1.0 C .13 .7 .13 .35 .13 0 C .16 .6 .28 1.0 .42 1.0 C .58 1.0 .6 .7 .6 .4 L .6 0"
                   " C .63 .6 .76 1.0 .9 1.0 C 1.06 1.0 1.08 .7 1.08 .38 C 1.08 .12 1.11 .0 1.22 .02",
              into=(.5, 1), lead=(-.2, .15), adv=1.42),
    "n": dict(body="M .14 1.0 C .13 .7 .13 .35 .13 0 C .16 .6 .3 1.0 .48 1.0 C .66 1.0 .7 .7 .7 .38"
                   " C .7 .12 .73 .0 .84 .02",
              into=(.5, 1), lead=(-.2, .15), adv=1.04),
    "o": dict(body="M .58 1.0 C .28 1.04 .06 .7 .1 .38 C .14 .06 .5 -.06 .7 .2 C .86 .44 .8 .98 .58 1.0"
                   " C .7 .98 .86 .92 1.0 .9",
              into=(1, -.15), over=(.14, .9), lead=None, adv=1.12),
    "r": dict(body="M .16 1.04 C .26 .98 .38 1.0 .5 .9 C .46 .6 .45 .35 .46 .14 C .47 .03 .54 .0 .64 .02",
              into=(.5, 1), lead=(-.2, .15), adv=.84),
    "s": dict(body="M .24 1.04 C .5 .7 .8 .3 .52 .06 C .38 -.04 .18 .04 .12 .14 C .3 .04 .56 .0 .76 .06",
              into=(.5, 1), lead=(-.2, .12), adv=.96),
    "t": dict(body="M .26 2.0 C .25 1.4 .22 .7 .22 .2 C .22 .05 .3 .0 .42 .02",
              into=(.4, 1), lead=(-.2, .15), adv=.62, bar=(1.3, -.14, .66)),
    "u": dict(body="M .1 1.0 C .08 .6 .1 .04 .34 .02 C .54 .0 .68 .5 .74 1.0 C .73 .7 .72 .4 .72 .2"
                   " C .72 .05 .8 .0 .92 .02",
              into=(.5, 1), lead=(-.2, .15), adv=1.1),
    "w": dict(body="M .1 1.0 C .08 .6 .1 .04 .3 .02 C .46 .0 .54 .4 .55 .7 C .56 .4 .64 .0 .8 .02"
                   " C 1.0 .04 1.04 .6 1.0 .96 C .98 .86 1.06 .86 1.22 .9",
              into=(.5, 1), lead=(-.2, .15), adv=1.34),
    "y": dict(body="M .1 1.0 C .08 .6 .1 .04 .34 .02 C .54 .0 .68 .5 .74 1.0 C .74 .2 .74 -.6 .7 -.95"
                   " C .62 -1.4 .16 -1.35 .22 -.95 C .28 -.6 .66 -.2 .92 .08",
              into=(.5, 1), lead=(-.2, .15), adv=1.1),
    # capitals, only those the signature needs
    "A": dict(body="M 1.5 2.0 C 1.1 2.4 .2 2.1 .12 1.0 C .06 .2 .5 -.05 .9 .2 C 1.2 .45 1.4 1.3 1.56 2.2"
                   " C 1.5 1.5 1.45 .8 1.48 .3 C 1.5 .04 1.6 .0 1.72 .02",
              into=(1, .35), lead=None, adv=1.95),
    "L": dict(body="M .9 1.7 C 1.0 2.3 1.6 2.4 1.6 2.05 C 1.6 1.7 .9 1.9 .7 1.2 C .55 .6 .4 .1 .05 .1"
                   " C -.2 .1 -.15 .4 .15 .3 C .5 .15 .9 -.05 1.3 .02",
              into=(.3, 1), lead=(.6, 1.3), adv=1.5),
}

# room for the connecting stroke between two glyphs, in x-heights
LETTER_GAP = 0.12

for _g in GLYPHS.values():
    _g["segs"] = parse_path(_g["body"])[0]

TEXT = ("dear ann i was so glad to hear that you are all well and that the new house is "
        "ready at last we will go down to see you soon and stay a day or two the garden "
        "must seem so green at this time and the girls are eager to see the sea again "
        "with all good wishes to you and the rest send our regards")
WORDS = TEXT.split()
assert all(ch in GLYPHS for w in WORDS for ch in w), "the passage uses a letter not drawn above"


class Ink:
    """The marks of one drawing, in picture space and in drawing order."""

    def __init__(self):
        self.items = []

    def stroke(self, segs, width, colour=INK, opacity=1.0):
        if segs:
            self.items.append(("stroke", list(segs), width, colour, opacity))

    def disc(self, c, r, colour=INK, opacity=1.0):
        self.items.append(("disc", c, r, colour, opacity))

    def ring(self, c, r, width, colour=INK, opacity=1.0):
        self.items.append(("ring", c, r, width, colour, opacity))

    def poly(self, pts, colour=INK, opacity=1.0):
        self.items.append(("poly", list(pts), colour, opacity))

    def variable(self, segs, width_at, colour=INK, opacity=1.0, steps=24, caps=True, shift_at=None):
        """A filled outline along `segs` whose width varies: width_at(t) for t
        in 0..1 over the whole run.  Used where pen pressure is the point of
        the picture (tapering, blunt or heavy strokes).  shift_at(t): how far
        the ink strays to one side of the line, for edges that are not even."""
        pts, norms, ts = [], [], []
        n = len(segs)
        for k, s in enumerate(segs):
            for j in range(steps + (1 if k == n - 1 else 0)):
                t = j / steps
                pts.append(bez(s, t))
                tan = unit(bez_tangent(s, t))
                norms.append((-tan[1], tan[0]))
                ts.append((k + t) / n)
        if shift_at:
            pts = [add(p, mul(nm, shift_at(t))) for p, nm, t in zip(pts, norms, ts)]
        left = [add(p, mul(nm, width_at(t) / 2)) for p, nm, t in zip(pts, norms, ts)]
        right = [sub(p, mul(nm, width_at(t) / 2)) for p, nm, t in zip(pts, norms, ts)]
        self.poly(left + right[::-1], colour, opacity)
        if caps:
            for p, t in ((pts[0], 0.0), (pts[-1], 1.0)):
                if width_at(t) > 0.3:
                    self.disc(p, width_at(t) / 2, colour, opacity)

    def extend(self, other):
        self.items.extend(other.items)
        return self

    def points(self):
        for it in self.items:
            if it[0] == "stroke":
                for s in it[1]:
                    for k in range(9):
                        yield bez(s, k / 8)
            elif it[0] in ("disc", "ring"):
                c, r = it[1], it[2]
                yield (c[0] - r, c[1] - r)
                yield (c[0] + r, c[1] + r)
            else:
                yield from it[1]

    def bbox(self):
        pts = list(self.points())
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        return min(xs), min(ys), max(xs), max(ys)

    def moved(self, dx, dy):
        f = lambda p: (p[0] + dx, p[1] + dy)
        out = Ink()
        for it in self.items:
            if it[0] == "stroke":
                out.items.append(("stroke", map_segs(it[1], f)) + it[2:])
            elif it[0] in ("disc", "ring"):
                out.items.append((it[0], f(it[1])) + it[2:])
            else:
                out.items.append(("poly", [f(p) for p in it[1]]) + it[2:])
        return out


class Word:
    """A laid-out cursive word, in picture space."""

    def __init__(self):
        self.main = []     # the connected stroke, lead-in to exit
        self.bars = []     # t-bars, each a list of segments
        self.dots = []     # centres of i-dots
        self.glyphs = []   # (char, letter frame) for drawing on a letter
        self.end = None    # where the pen leaves the paper, and its direction
        self.end_dir = None


def layout_word(text, origin, size, slant=0.0, hscale=1.0, vscale=1.0, spacing=0.0,
                per_letter=None, lead=True, tail=True, bodies=None, seed=None, turn=0.0,
                lifts=()):
    """Lay out a word with its first glyph's origin at `origin` (picture space).

    spacing: extra gap between letters, in x-heights (negative squeezes).
    per_letter: optional function(index) -> dict overriding slant, hscale or
    vscale for that letter, for irregular writing.  bodies: optional
    {index: segments} replacing a glyph's body (in letter units).  lifts:
    indices of letters before which the pen leaves the paper; such a letter
    starts right at its body.  seed: picks this instance's small differences
    of hand (by default the word itself, so pass one wherever a word comes
    back in the same picture)."""
    w = Word()
    x = 0.0
    prev_end, prev_dir = None, None
    seed = text if seed is None else seed
    for i, ch in enumerate(text):
        g = GLYPHS[ch]
        o = dict(slant=slant, hscale=hscale, vscale=vscale, turn=turn)
        if per_letter:
            o.update(per_letter(i))
        frame = Hand((origin[0] + x, origin[1]), size, o["slant"], o["hscale"], o["vscale"],
                     "%s/%d" % (seed, i), o["turn"], (g["adv"] / 2, 0.5))
        segs = bodies[i] if bodies and i in bodies else g["segs"]
        body = map_segs(segs, frame)
        into = frame.vec(g["into"])
        if i in lifts:
            if prev_end is not None:
                w.main.append(flick(prev_end, prev_dir, size))
        elif prev_end is None:
            if lead and g["lead"]:
                lp = frame(g["lead"])
                w.main.append(hermite(lp, sub(body[0][0], lp), body[0][0], into, 0.45))
        elif "over" in g:
            # a letter begun at the top of a round part (a, d, g, o): the join
            # climbs to its left and runs in over the top, so that it never
            # cuts across the round
            over = frame(g["over"])
            w.main.append(hermite2(prev_end, prev_dir, over, frame.vec((.35, 1)), 0.3, 0.55))
            w.main.append(hermite2(over, frame.vec((.35, 1)), body[0][0], into, 0.5, 0.3))
        else:
            w.main.append(hermite(prev_end, prev_dir, body[0][0], into, 0.42))
        w.main.extend(body)
        w.glyphs.append((ch, frame))
        if "dot" in g:
            w.dots.append(frame(g["dot"]))
        if "bar" in g:
            h, x0, x1 = g["bar"]
            w.bars.append([pen_line(frame((x0, h)), frame((x1, h + .06)), 0.04)])
        prev_end = body[-1][3]
        prev_dir = bez_tangent(body[-1], 1.0)
        x += ((g["adv"] + LETTER_GAP) * o["hscale"] + spacing) * size
    if tail:
        w.main.append(flick(prev_end, prev_dir, size))
        prev_end, prev_dir = w.main[-1][3], unit(sub(w.main[-1][3], prev_end))
    w.end, w.end_dir = prev_end, prev_dir
    return w


def flick(end, direction, size):
    """A short upward flick: the usual way the pen leaves the paper."""
    d = unit(add(unit(direction), (0.0, -0.35)))
    return pen_line(end, add(end, mul(d, 0.32 * size)), 0.06)


def word_extent(text, size, spacing=0.0, hscale=1.0):
    """Horizontal advance of a word (origin to origin of the next word)."""
    return sum((GLYPHS[c]["adv"] + LETTER_GAP) * hscale + spacing for c in text) * size


def word_ink(w, width, colour=INK, dots=True):
    ink = Ink()
    ink.stroke(w.main, width, colour)
    for segs in w.bars:
        ink.stroke(segs, width, colour)
    if dots:
        for p in w.dots:
            ink.disc(p, width * 0.8, colour)
    return ink


# ---------------------------------------------------------------------------
# SVG output


def fmt(v):
    # a tenth of a unit is well under a pixel even at twice the usual size
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def path_d(segs):
    """Path data for cubic segments; a new subpath starts wherever a segment
    does not continue from the one before."""
    out, pos = [], None
    for p0, c1, c2, p3 in segs:
        if pos is None or length(sub(p0, pos)) > 0.05:
            out.append("M%s %s" % (fmt(p0[0]), fmt(p0[1])))
        if (length(sub(c1, lerp(p0, p3, 1 / 3))) < 0.01
                and length(sub(c2, lerp(p0, p3, 2 / 3))) < 0.01):
            out.append("L%s %s" % (fmt(p3[0]), fmt(p3[1])))
        else:
            out.append("C%s %s %s %s %s %s" % tuple(fmt(v) for v in (c1 + c2 + p3)))
        pos = p3
    return "".join(out)


def _opacity(o):
    return ' opacity="%s"' % fmt(o) if o < 1 else ""


def ink_elements(ink):
    out, group = [], None
    for it in ink.items:
        if it[0] == "stroke":
            _k, segs, width, colour, opacity = it
            style = (width, colour, opacity)
            if group != style:
                if group is not None:
                    out.append("</g>")
                out.append('<g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"'
                           ' stroke-linejoin="round"%s>' % (colour, fmt(width), _opacity(opacity)))
                group = style
            out.append('<path d="%s"/>' % path_d(segs))
            continue
        if group is not None:
            out.append("</g>")
            group = None
        if it[0] == "disc":
            _k, c, r, colour, opacity = it
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="none"%s/>'
                       % (fmt(c[0]), fmt(c[1]), fmt(r), colour, _opacity(opacity)))
        elif it[0] == "ring":
            _k, c, r, width, colour, opacity = it
            out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"%s/>'
                       % (fmt(c[0]), fmt(c[1]), fmt(r), colour, fmt(width), _opacity(opacity)))
        else:
            _k, pts, colour, opacity = it
            d = "M" + "L".join("%s %s" % (fmt(p[0]), fmt(p[1])) for p in pts) + "Z"
            out.append('<path d="%s" fill="%s" stroke="none"%s/>' % (d, colour, _opacity(opacity)))
    if group is not None:
        out.append("</g>")
    return out


def svg_document(title, ink, under=()):
    """under: paper furniture drawn before the ink (rules, guides, sheet)."""
    title = title.strip().replace("&", "&amp;").replace("<", "&lt;")
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
             ' width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
             "<title>%s</title>" % title,
             '<rect x="0" y="0" width="%d" height="%d" fill="%s" stroke="none"/>' % (W, H, PAPER)]
    lines.extend(under)
    lines.extend(ink_elements(ink))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def rule(y, x0=8, x1=W - 8, colour=RULE, width=0.9):
    """A faint ruled line of writing paper."""
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"/>' % (
        fmt(x0), fmt(y), fmt(x1), fmt(y), colour, fmt(width))



# ---------------------------------------------------------------------------
# Shared pieces of the pictures


def centre_x(ink, cx=W / 2):
    x0, _y0, x1, _y1 = ink.bbox()
    return ink.moved(cx - (x0 + x1) / 2, 0)


def segs_of(path, frame):
    """Parse letter-unit path text and map every subpath through `frame`."""
    return [map_segs(sp, frame) for sp in parse_path(path)]


def body_of(path):
    return parse_path(path)[0]


def taper(w0, w1):
    return lambda t: w0 + (w1 - w0) * t


def natural_gap(k):
    """How much wider or narrower than intended the k-th space of a block
    comes out: a hand never spaces its words to the millimetre."""
    return 1.0 + random.Random("space/%d" % k).uniform(-0.22, 0.28)


def fill_lines(lines, size, pen, start=0, gap=1.0, gaps=None):
    """Write the passage into `lines`, a list of (left, right, baseline).

    gap: the blank between one word's ink and the next one's, in x-heights;
    gaps(k) overrides it for the k-th space of the block.  As a writer does,
    a line is ended where the next word no longer fits and the rest of it is
    left blank, so the right edge comes out ragged."""
    ink, wi, k = Ink(), start, 0
    for left, right, y in lines:
        words, total = [], 0.0
        while True:
            wd = WORDS[wi % len(WORDS)]
            # each word of the passage has its own seed, so that a word that
            # comes back is not a copy, while the same word stays alike from
            # one picture of a feature to the next
            w_ink = word_ink(layout_word(wd, (0.0, y), size, seed=wi), pen)
            x0, _y0, x1, _y1 = w_ink.bbox()
            n = k + len(words)
            g = (gaps(n) if gaps else gap * natural_gap(n)) * size if words else 0.0
            need = total + g + (x1 - x0)
            if words and need > right - left:
                break
            words.append((w_ink, x0, x1, g))
            total = need
            wi += 1
        k += len(words)
        x = left
        for n, (w_ink, x0, x1, g) in enumerate(words):
            if n:
                x += g
            ink.extend(w_ink.moved(x - x0, 0))
            x += x1 - x0
    return ink


def baselines(top, bottom, pitch, size):
    """Baselines from the first one whose loops clear `top` to the last whose
    descenders clear `bottom`."""
    out, y = [], top + 2.25 * size
    while y + 1.35 * size <= bottom + 0.01:
        out.append(y)
        y += pitch
    return out


# ---------------------------------------------------------------------------
# 1. Margins: a whole sheet of writing

SHEET = (14.0, 8.0, 166.0, 192.0)


def sheet_furniture():
    x0, y0, x1, y1 = SHEET
    return ['<rect x="%s" y="%s" width="%s" height="%s" fill="#E6E0CF" stroke="none"/>'
            % (fmt(x0 + 2.5), fmt(y0 + 2.5), fmt(x1 - x0), fmt(y1 - y0)),
            '<rect x="%s" y="%s" width="%s" height="%s" fill="#FFFFFF" stroke="#AEB4C0"'
            ' stroke-width="0.8"/>' % (fmt(x0), fmt(y0), fmt(x1 - x0), fmt(y1 - y0))]


def margins():
    size, pen, pitch = 4.0, 1.15, 13.5
    normal, wide = 9.0, 42.0
    x0, y0, x1, y1 = SHEET

    def page(left, right, top=normal, bottom=normal, filled=False):
        """left/right: functions of the line's share of the way down.
        filled: the lines are drawn a little closer, one more of them, so
        that the writing reaches the foot of the sheet as it reaches its top
        (at the usual pitch a strip is left blank at the bottom)."""
        ys = baselines(y0 + top, y1 - bottom, pitch, size)
        if filled:
            last = y1 - bottom - 1.35 * size
            ys = [ys[0] + (last - ys[0]) * n / len(ys) for n in range(len(ys) + 1)]
        lines = []
        for n, y in enumerate(ys):
            f = n / max(1, len(ys) - 1)
            lines.append((x0 + left(f), x1 - right(f), y))
        return fill_lines(lines, size, pen)

    const = lambda v: (lambda f: v)
    grow = lambda f: 3.0 + (wide + 6 - 3.0) * f
    return [
        page(const(wide), const(normal)),
        page(const(normal), const(wide)),
        page(const(normal), grow),
        page(grow, const(normal)),
        page(const(24), const(24), 24, 24),
        page(const(normal), const(normal), wide + 14, normal),
        page(const(normal), const(normal), normal, wide + 14),
        page(const(1.5), const(1.5), 0.5, 0.5, filled=True),
    ], sheet_furniture()


# ---------------------------------------------------------------------------
# 2. Slant

SLANT_LINES = ["the little", "hills are", "all tall"]
SLANT_BASE, SLANT_PITCH = 62, 54


def slanted_text(per_letter=None, slant=0.0, spacing=0.06, turn=0.0):
    size, pen = 13.0, 2.1
    ink = Ink()
    for n, text in enumerate(SLANT_LINES):
        y = SLANT_BASE + SLANT_PITCH * n
        x = 20.0
        for m, wd in enumerate(text.split()):
            seed = "%s/%d/%d" % (wd, n, m)
            w = layout_word(wd, (x, y), size, slant=slant, spacing=spacing, seed=seed, turn=turn,
                            per_letter=(lambda i, m=m, n=n: per_letter(n, m, i)) if per_letter else None)
            ink.extend(word_ink(w, pen))
            x += word_extent(wd, size, spacing) + 1.0 * size
    return centre_x(ink)


# Letter by letter, line by line, the lean of an irregular hand: the
# downstrokes swing between about 20 degrees to the left and 25 to the right.
# A tall letter that leans left never follows one that leans right, or their
# tall strokes would cross; after a short letter it may.
IRREGULAR_SLANTS = [
    [[-20, 25, -18], [-20, 10, 25, 5, 22, -18]],
    [[-20, 25, -12, 22, 5], [25, -20, 22]],
    [[-20, 25, 6], [-20, 25, -12, 25]],
]


def slant():
    def irregular(line, word, i):
        lean = IRREGULAR_SLANTS[line][word][i]
        return dict(slant=lean, turn=lean * 0.5)

    rules = [rule(SLANT_BASE + SLANT_PITCH * n) for n in range(3)]
    return [
        slanted_text(slant=0),
        slanted_text(slant=-17),
        slanted_text(slant=-38, spacing=0.14, turn=-20),
        slanted_text(slant=17),
        slanted_text(slant=38, spacing=0.1, turn=20),
        slanted_text(per_letter=irregular, spacing=0.3),
    ], rules


# ---------------------------------------------------------------------------
# 3. Size of the writing

SIZE_LINES = [("hello", 84), ("dear ann", 154)]


def sized_text(scale=1.0, hscale=1.0, vscale=1.0, per_letter=None):
    # small writing goes with a finer line, or its loops would fill with ink
    size, pen = 10.5 * scale, 2.0 * min(1.0, scale) ** 0.75
    ink = Ink()
    for text, y in SIZE_LINES:
        x, li = 20.0, 0
        for wd in text.split():
            pl = None
            if per_letter:
                pl = lambda i, base=li: per_letter(base + i)
            w = layout_word(wd, (x, y), size, hscale=hscale, vscale=vscale, per_letter=pl)
            ink.extend(word_ink(w, pen))
            x = w.end[0] + 1.1 * size * hscale
            li += len(wd)
    return centre_x(ink)


def size_of_writing():
    scales = [1.0, 1.8, 0.7, 1.35, 0.75, 1.6, 0.85, 1.2, 0.7, 1.5, 1.0, 0.75, 1.7]

    def irregular(i):
        s = scales[i % len(scales)]
        return dict(hscale=s, vscale=s)

    rules = [rule(y) for _t, y in SIZE_LINES]
    return [
        sized_text(vscale=1.75),
        sized_text(scale=0.5),
        sized_text(hscale=0.55),
        sized_text(hscale=1.5),
        sized_text(per_letter=irregular),
    ], rules


# ---------------------------------------------------------------------------
# 4. Line spacing


def spaced_lines(pitch):
    size, pen = 5.5, 1.3
    ys = baselines(10, 192, pitch, size)
    return fill_lines([(12, 168, y) for y in ys], size, pen)


def line_spacing():
    return [
        spaced_lines(25),
        spaced_lines(37),
        spaced_lines(54),
        spaced_lines(18),
        spaced_lines(11.5),
    ], []


# ---------------------------------------------------------------------------
# 5. Word spacing


def spaced_words(gap=None, gaps=None, start=0):
    size, pen = 6.5, 1.4
    ys = [34 + 30 * n for n in range(6)]
    return fill_lines([(12, 168, y) for y in ys], size, pen, start=start, gap=gap or 1.0, gaps=gaps)


def word_spacing():
    # spaces from narrow to very wide in no order, but never so narrow that
    # two words run together
    rng = random.Random(11)
    uneven = [rng.choice([0.5, 0.75, 1.1, 1.9, 2.9, 3.9]) for _ in range(80)]
    # very wide spaces are wide everywhere, but no two alike, and the passage
    # is taken up where its words are of unequal length, so that the gaps do
    # not line up into columns down the page
    wide = [rng.uniform(3.4, 6.0) for _ in range(80)]
    rules = [rule(34 + 30 * n) for n in range(6)]
    return [
        spaced_words(1.3),
        spaced_words(gaps=lambda k: uneven[k]),
        spaced_words(0.55),
        spaced_words(2.8),
        spaced_words(gaps=lambda k: wide[k], start=36),
    ], rules


# ---------------------------------------------------------------------------
# 6. Letter spacing

LETTER_LINES = [("minimum", 88), ("summer", 152)]


def letter_spaced(spacing=0.0):
    size, pen = 12.0, 2.1
    ink = Ink()
    for text, y in LETTER_LINES:
        x = 20.0
        for wd in text.split():
            w = layout_word(wd, (x, y), size, spacing=spacing)
            ink.extend(word_ink(w, pen))
            x = w.end[0] + 1.2 * size
    return centre_x(ink)


def letter_spacing():
    rules = [rule(y) for _t, y in LETTER_LINES]
    return [
        # close: the joins shrink almost to nothing and the letters touch;
        # they keep their own widths, so none runs into its neighbour
        letter_spaced(-0.19),
        letter_spaced(0.85),
        letter_spaced(0.1),
    ], rules


# ---------------------------------------------------------------------------
# 7. Beginning stroke: the stroke that leads into the first letter of "man"

BEGIN_WORD, BEGIN_SIZE, BEGIN_PEN, BEGIN_BASE = "man", 25.0, 3.2, 112.0


def begun(lead_path=None, width_at=None):
    x = 162 - word_extent(BEGIN_WORD, BEGIN_SIZE)
    w = layout_word(BEGIN_WORD, (x, BEGIN_BASE), BEGIN_SIZE, lead=False)
    ink = Ink()
    if lead_path:
        frame = w.glyphs[0][1]
        segs = segs_of(lead_path, frame)[0]
        # the pen starts light and reaches full pressure as it joins the letter
        ink.variable(segs, width_at or taper(0.35 * BEGIN_PEN, BEGIN_PEN))
    ink.extend(word_ink(w, BEGIN_PEN))
    return ink


def beginning_stroke():
    return [
        begun("M -2.3 .95 C -2.2 -.2 -.7 -.35 .14 1.0"),
        begun("M -1.9 .02 L .14 1.0", taper(1.25 * BEGIN_PEN, BEGIN_PEN)),
        begun("M -1.5 -1.1 C -.9 -1.0 -.2 -.3 .14 1.0"),
        # a curl at the height of the letter, begun over the first stroke and
        # swung back round to the left into it: wide rather than tall, so
        # that it reads as a curl at the picture's size without making a
        # hooked ascender of the m
        begun("M .52 .9 C .6 1.32 -.12 1.42 -.44 1.14 C -.68 .92 -.42 .62 -.12 .74"
              " C .02 .8 .1 .9 .14 .98"),
        begun(),
    ], [rule(BEGIN_BASE)]


# ---------------------------------------------------------------------------
# 8. Ending stroke: the stroke that leaves the last letter of "man"

END_SIZE, END_PEN, END_BASE = 25.0, 3.2, 112.0
N_CUT = "M .14 1.0 C .13 .7 .13 .35 .13 0 C .16 .6 .3 1.0 .48 1.0 C .66 1.0 .7 .7 .7 .38 L .7 .0"


def ended(tail_path=None, width_at=None, cut=False):
    bodies = {2: body_of(N_CUT)} if cut else None
    w = layout_word("man", (24, END_BASE), END_SIZE, tail=False, bodies=bodies)
    ink = word_ink(w, END_PEN)
    if tail_path:
        frame = w.glyphs[-1][1]
        segs = segs_of(tail_path, frame)[0]
        if width_at:
            ink.variable(segs, width_at, caps=True)
        else:
            ink.stroke(segs, END_PEN)
    return ink


def ending_stroke():
    rising = "M .84 .02 C 1.1 .04 1.55 .45 2.15 1.15"
    return [
        ended(rising, lambda t: END_PEN * (1 + 0.55 * t * t)),
        ended(rising, taper(END_PEN, 0.15)),
        # a long flourish thrown up high above the word, thinning out as the
        # pen lifts; it never turns back down, so it reads as no letter
        ended("M .84 .02 C 1.3 .04 1.62 .55 1.86 1.3 C 2.02 1.8 2.12 2.4 2.2 2.95",
              lambda t: END_PEN * (1.0 - 0.8 * t ** 1.4)),
        ended("M .84 .02 C 1.2 .0 1.55 -.35 1.85 -1.15"),
        ended("M .84 .02 C 1.65 .15 1.7 1.55 .95 1.75 C .2 1.95 -1.2 1.8 -2.2 1.45"),
        ended("M .84 .02 C 1.2 -.01 1.8 .1 3.1 .1"),
        ended(cut=True),
    ], [rule(END_BASE)]


# ---------------------------------------------------------------------------
# 9 to 13. The t: stems and bars, drawn in the word "to"
#
# The letter t is drawn here from parts so that each picture changes one part:
# how the stem is reached (retraced, looped, a rigid stroke, spread apart), its
# height, and the bar's pressure, height, length and angle.

T_SIZE, T_PEN, T_BASE, T_X = 36.0, 3.8, 146.0, 56.0
T_STEM_X = 0.26


def t_word(stem="retraced", height=2.0, bar=0.58, bar_from=-0.5, bar_to=0.62, bar_angle=0.0,
           pressure="normal", show_bar=True):
    """bar: height of the crossing as a share of the stem (above 1 floats
    over it); bar_from/bar_to: its ends in x-heights from the stem."""
    h, sx = height, T_STEM_X
    t_body = "M %s %s C %s %s %s %s %s .2 C %s .05 %s .0 %s .02" % (
        sx + .01, h, sx, h * .65, sx - .03, h * .3, sx - .03, sx - .03, sx + .05, sx + .17)
    w = layout_word("to", (T_X, T_BASE), T_SIZE, lead=False, bodies={0: body_of(t_body)})
    frame = w.glyphs[0][1]
    ink = Ink()
    if stem == "retraced":
        lead = "M -.55 .1 C -.3 .1 .05 .18 %s .5 L %s %s" % (sx + .04, sx + .04, h)
    elif stem == "doubled":
        # the upstroke runs up to the very top close beside the stem, and the
        # pen comes back down not quite on it, so the stem shows doubled
        lead = "M -.55 .1 C -.3 .1 %s .18 %s .5 C %s %s %s %s %s %s L %s %s" % (
            sx - .24, sx - .15, sx - .08, h * .45, sx - .09, h * .7, sx - .12, h - .08, sx, h)
    elif stem == "looped":
        lead = "M -.55 .1 C .1 .15 .72 %s .68 %s C .65 %s .4 %s %s %s" % (
            h * .45, h * .8, h * 1.02, h * 1.03, sx + .01, h)
    elif stem == "rigid":
        # a stiff straight stroke from below the line, steep, so that it
        # stays close to the stem it runs into (lower, it reads as an A)
        lead = "M -.22 -.62 L %s %s" % (sx + .01, h)
    else:  # spread: the upstroke stays well apart from the upright stem and
        # only meets it at the top
        lead = "M -.55 .06 C -.3 .1 %s %s %s %s" % (sx - .34, h * .55, sx, h)
    ink.stroke(segs_of(lead, frame)[0] + w.main, T_PEN)
    if show_bar:
        y = h * bar
        tilt = math.tan(math.radians(bar_angle))
        p = frame((sx + bar_from, y + bar_from * tilt))
        q = frame((sx + bar_to, y + bar_to * tilt))
        seg = [pen_line(p, q, 0.03)]
        if pressure == "normal":
            ink.stroke(seg, T_PEN)
        elif pressure == "light":
            ink.stroke(seg, T_PEN * 0.42, LIGHT_INK)
        elif pressure == "heavy":
            ink.stroke(seg, T_PEN * 2.5)
        else:
            # pressed hard at the start and eased off as the pen runs on: the
            # bar bows a little and thins unevenly, its edges not quite true
            mid = lerp(p, q, 0.5)
            bow = mul(unit((-(q[1] - p[1]), q[0] - p[0])), 0.045 * length(sub(q, p)))
            seg = smooth_through([p, add(mid, bow), q])
            # no round cap: the pen comes down hard and square, so that the
            # bar begins as the broad end of a wedge rather than as a blot
            ink.variable(seg, lambda t: T_PEN * (0.2 + 1.9 * (1 - t) ** 0.6)
                         * (1 + 0.11 * math.sin(19 * t + 0.7) + 0.06 * math.sin(47 * t)),
                         caps=False,
                         shift_at=lambda t: T_PEN * 0.16 * math.sin(13 * t + 2.0) * (1 - t))
    return ink


def t_pictures(options):
    return [t_word(**kw) if kw is not None else None for kw in options], \
        [rule(T_BASE)]


def stems():
    return t_pictures([dict(stem="doubled"), dict(stem="looped"), dict(stem="rigid")])


def stem_height():
    return t_pictures([{}, dict(height=3.0), dict(height=1.35), dict(stem="spread", bar=0.7)])


def bar_pressure():
    return t_pictures([{}, dict(pressure="light"), dict(pressure="heavy"), dict(pressure="taper")])


def bar_height():
    # the low bar is kept short on the right: at that height a bar of the
    # usual length would run into the o and read as a theta
    return t_pictures([dict(bar=1.14), dict(bar=0.9), dict(bar=0.58),
                       dict(bar=0.36, bar_from=-0.6, bar_to=0.22), None])


def length_of_crossing():
    return t_pictures([dict(bar_from=-1.0, bar_to=2.05),
                       dict(bar_from=-0.2, bar_to=0.24),
                       dict(bar_angle=22),
                       # held high, so that its low end stays clear of the o
                       dict(bar_angle=-21, bar=0.74),
                       dict(bar_from=-1.1, bar_to=0.14),
                       # raised, so that the long right arm stays clear of the o
                       dict(bar_from=-0.14, bar_to=1.3, bar=0.7),
                       None])


# ---------------------------------------------------------------------------
# 14. The i-dot, over the i of "in"

I_SIZE, I_PEN, I_BASE = 42.0, 4.0, 150.0


def i_word(dot="round", at=(0.27, 1.55)):
    w = layout_word("in", (54, I_BASE), I_SIZE)
    ink = word_ink(w, I_PEN, dots=False)
    frame = w.glyphs[0][1]
    c = frame(at)
    r = 0.13 * I_SIZE
    if dot == "round":
        ink.disc(c, r)
    elif dot == "light":
        ink.disc(c, r * 0.7, LIGHT_INK, 0.6)
    elif dot == "circle":
        ink.ring(c, r * 1.45, I_PEN * 0.7)
    elif dot == "smudge":
        # a blot smeared sideways: a dense core inside a paler, ragged fringe
        def blob(rx, ry, wobble, phase):
            return [add(c, (rx * math.cos(a) * (1 + wobble * math.sin(3 * a + phase)),
                            ry * math.sin(a) * (1 + wobble * math.cos(2 * a + phase))))
                    for a in [k * math.pi / 20 for k in range(40)]]
        ink.poly([add(p, (r * 0.5, 0)) for p in blob(r * 2.4, r * 1.25, 0.22, 1.0)], INK, 0.22)
        ink.poly([add(p, (r * 0.25, 0)) for p in blob(r * 1.75, r * 1.05, 0.18, 2.0)], INK, 0.4)
        ink.poly(blob(r * 1.1, r * 0.9, 0.15, 0.5))
    return ink


def i_dot():
    return [
        i_word(),
        i_word(at=(0.25, 1.2)),
        i_word(at=(0.3, 2.45)),
        i_word("light"),
        i_word(at=(-0.3, 1.5)),
        # right of the stem by as much as the left-placed dot is left of it
        # would put the dot on the n's first stroke: it stays short of it
        i_word(at=(0.66, 1.5)),
        i_word("circle"),
        i_word("smudge"),
        i_word(None),
    ], [rule(I_BASE)]


# ---------------------------------------------------------------------------
# 15 to 18. Single letters, large: e, m, o and d


def single_letter(body, size, pen, base, x, into=None, lead=None, tail=True):
    """One letter drawn large, with an optional lead-in and an exit stroke.

    body: path text in letter units; a letter written in two strokes has two
    subpaths, the lead-in joins the first and the exit leaves the last.
    into: the direction in which the lead-in reaches the body; lead: where the
    lead-in starts (None: the letter starts right at its body)."""
    frame = letter_frame((x, base), size)
    parts = [list(p) for p in segs_of(body, frame)]
    if lead is not None:
        first = parts[0]
        lp = frame(lead)
        # the lead-in leaves flatter than the straight way up, so it curves
        lead_dir = add(unit(sub(first[0][0], lp)), (0.7, 0.0))
        first.insert(0, hermite(lp, lead_dir, first[0][0], frame.vec(into), 0.45))
    if tail:
        last = parts[-1]
        end = last[-1][3]
        d = unit(add(unit(bez_tangent(last[-1], 1.0)), (0.0, -0.35)))
        last.append(hermite(end, bez_tangent(last[-1], 1.0), add(end, mul(d, 0.3 * size)), d, 0.35))
    ink = Ink()
    for part in parts:
        ink.stroke(part, pen)
    return ink


E_WORD, E_SIZE, E_PEN, E_BASE = "one", 40.0, 3.8, 130.0
E_EXIT = " C .66 .02 .74 .06 .8 .1"


def e_word(body, lift=False):
    """The e written inside a word, where its form cannot be taken for
    another letter: each body starts where the join from the n arrives.
    lift: the pen leaves the paper before the e and begins it at its top."""
    w = layout_word(E_WORD, (0.0, E_BASE), E_SIZE, bodies={2: body_of(body)},
                    lifts=(2,) if lift else ())
    return centre_x(word_ink(w, E_PEN))


def lower_e():
    return [
        # an x-height loop a third the width of the broad one
        e_word("M .02 .28 C .22 .36 .5 .62 .5 .86 C .5 1.03 .3 1.03 .29 .82 C .28 .6 .3 .2 .45 .06"
               " C .52 .0 .58 .0 .64 .01" + E_EXIT),
        e_word("M .02 .28 C .32 .34 .82 .5 .8 .76 C .78 1.06 .28 1.06 .12 .72 C .0 .42 .18 .0 .5 .01"
               + E_EXIT),
        # up to the top and back down on the same line: a slit, not a loop;
        # then round at the foot, as an e is
        e_word("M .02 .28 C .26 .38 .46 .66 .54 .98 C .46 .76 .32 .56 .18 .44 C .04 .3 .02 .06 .26 .02"
               " C .36 .0 .46 .0 .55 .01" + E_EXIT),
        e_word("M .72 .88 C .62 1.06 .18 1.04 .2 .8 C .22 .6 .42 .55 .52 .56 C .3 .56 .06 .46 .08 .24"
               " C .1 .0 .46 -.04 .72 .06 C .78 .08 .82 .1 .86 .13", lift=True),
    ], [rule(E_BASE)]


def m_body(heights=(1.0, 1.0, 1.0), shape="arch"):
    """The m as three downstrokes under two humps; heights are those of the
    first stroke and of the two humps."""
    h0, h1, h2 = heights
    if shape == "sharp":
        return ("M .14 %s L .13 0 L .37 %s L .61 0 L .85 %s L 1.09 0 C 1.12 .01 1.16 .03 1.22 .06") % (
            h0, h1, h2)
    # each hump branches off the downstroke before it, rounds its shoulder at
    # the top and comes down in a nearly straight stroke; round humps are
    # wider and fuller, close to half circles
    width, full = (.6, .62) if shape == "round" else (.46, .36)
    out = ["M .14 %.3f C .13 %.3f .13 %.3f .13 0" % (h0, h0 * .7, h0 * .35)]
    x = .13
    for h in (h1, h2):
        xb = x + width
        mid = x + width * .48
        out.append("C %.3f %.3f %.3f %.3f %.3f %.3f" % (x, h * .55, mid - width * full, h, mid, h))
        out.append("C %.3f %.3f %.3f %.3f %.3f %.3f" % (mid + width * full, h, xb, h * .6, xb, h * .4))
        out.append("C %.3f %.3f %.3f %.3f %.3f 0" % (xb, h * .25, xb - .005, h * .12, xb))
        x = xb
    out.append("C %.3f .0 %.3f -.01 %.3f .06" % (x + .02, x + .08, x + .15))
    return " ".join(out)


def lower_m():
    args = dict(size=58.0, pen=4.2, base=142.0, x=46.0, into=(.15, 1), lead=(-.3, .1))
    return [
        single_letter(m_body((.7, .95, 1.3)), **args),
        # high to low, all within the x-height: a first stroke that rose above
        # it would turn the lead-in and first stroke into an h
        single_letter(m_body((.92, 1.0, .56)), **args),
        single_letter(m_body(), **args),
        single_letter(m_body(shape="round"), **args),
        single_letter(m_body(shape="sharp"), **args),
    ], [rule(142.0)]


def lower_o():
    args = dict(size=70.0, pen=4.6, base=142.0, x=40.0)
    return [
        single_letter(
            "M .56 1.0 C .26 1.02 .06 .7 .1 .38 C .14 .06 .5 -.06 .7 .2 C .86 .44 .82 .98 .55 1.0"
            " C .75 1.0 .9 .95 1.06 .92", **args),
        single_letter(
            "M .42 .98 C .18 .92 .06 .66 .1 .38 C .14 .06 .5 -.06 .7 .2 C .84 .4 .86 .72 .76 .94"
            " C .86 .95 .96 .93 1.06 .92", **args),
        single_letter(
            "M .56 1.0 C .26 1.02 .06 .7 .1 .38 C .14 .06 .5 -.06 .7 .2 C .86 .44 .82 .98 .55 1.0"
            " C .4 1.0 .32 .74 .48 .68 C .64 .62 .74 .84 .64 .98 C .78 .98 .92 .95 1.06 .92", **args),
    ], [rule(142.0)]


D_BOWL = "M .78 .86 C .62 1.06 .22 1.0 .12 .62 C .04 .3 .2 .0 .42 .02 C .6 .04 .74 .5 .8 1.0"
D_FOOT = " L .8 .2 C .8 .05 .86 0 .96 .02"


def pointed_d(args):
    """A single stem, up and back down on itself, whose pen eases off towards
    the top so that it ends in a sharp point, with no loop at all."""
    ink = single_letter(D_BOWL + " L .8 .5" + D_FOOT, **args)
    frame = letter_frame((args["x"], args["base"]), args["size"])
    stem = segs_of("M .8 .9 C .81 1.5 .83 2.0 .86 2.42", frame)[0]
    ink.variable(stem, lambda t: args["pen"] * (1.0 - 0.9 * t ** 1.6), caps=False)
    return ink


def lower_d():
    # the stem rises from the bowl and comes back down; how it turns at the
    # top (retraced, pointed, looped or split into two strokes) is the trait
    args = dict(size=44.0, pen=4.0, base=168.0, x=60.0)
    return [
        single_letter(D_BOWL + " C .81 1.9 .82 2.9 .82 3.35" + D_FOOT, **args),
        pointed_d(args),
        single_letter(D_BOWL + " C .72 1.6 .46 2.3 .7 2.32 C .9 2.34 .84 1.8 .82 1.2" + D_FOOT, **args),
        single_letter(D_BOWL + " C .78 1.5 .7 1.9 .62 2.2 M .98 2.2 C .9 1.8 .82 1.3 .8 .5" + D_FOOT,
                      **args),
    ], [rule(168.0)]


# ---------------------------------------------------------------------------
# 19. The lower loops of g and y, written together as "gy"

G_BOWL = "M .78 .86 C .62 1.06 .22 1.0 .12 .62 C .04 .3 .2 .0 .42 .02 C .6 .04 .72 .4 .8 1.0"
Y_CUP = "M .1 1.0 C .08 .6 .1 .04 .34 .02 C .54 .0 .68 .5 .74 1.0"


def lower_loop(kind, x):
    """The descender hanging from the downstroke at x (from x-height down).

    Returns (path text continuing from (x, 1), whether it comes back to the
    baseline so that the next letter joins on, and a pen-pressure profile
    for the stroke, or None for an even stroke)."""
    X = lambda d: "%.3f" % (x + d)
    loops = {
        "triangular": ("L %s -1.3 L %s -1.02 L %s .1" % (X(-.02), X(-.62), X(.24)), True),
        "round": ("C %s .2 %s -.55 %s -.9 C %s -1.4 %s -1.4 %s -.92 C %s -.55 %s -.2 %s .1" % (
            X(0), X(-.01), X(-.06), X(-.16), X(-.66), X(-.6), X(-.54), X(-.1), X(.22)), True),
        "long": ("C %s .2 %s -1.3 %s -2.05 C %s -2.35 %s -2.38 %s -2.05 C %s -1.5 %s -.3 %s .1" % (
            X(0), X(-.01), X(-.03), X(-.06), X(-.3), X(-.3), X(-.28), X(-.1), X(.22)), True),
        "blunt": ("C %s .5 %s -.4 %s -.95" % (X(0), X(-.01), X(-.05)), False),
        "longdown": ("L %s -2.3" % X(-.04), False),
        # the loop is carried round and comes back up nearly to the line,
        # but stops short of the stem and leaves the loop open
        "open": ("C %s .2 %s -.6 %s -.95 C %s -1.35 %s -1.38 %s -.95 C %s -.7 %s -.4 %s -.18" % (
            X(0), X(-.01), X(-.08), X(-.18), X(-.62), X(-.62), X(-.62), X(-.56), X(-.48)), False),
        # no loop at all: the down stroke swings off to the left in a wide,
        # shallow curve and ends there, low
        "arc": ("C %s .2 %s -.5 %s -.8 C %s -1.1 %s -1.22 %s -1.2 C %s -1.18 %s -1.1 %s -1.0" % (
            X(0), X(0), X(-.06), X(-.14), X(-.42), X(-.7), X(-.92), X(-1.1), X(-1.24)), False),
        "small": ("C %s .6 %s .0 %s -.32 C %s -.52 %s -.54 %s -.36 C %s -.2 %s -.02 %s .1" % (
            X(0), X(-.01), X(-.03), X(-.06), X(-.24), X(-.22), X(-.2), X(-.05), X(.22)), True),
        "broad": ("C %s .2 %s -.6 %s -1.0 C %s -1.65 %s -1.6 %s -1.0 C %s -.55 %s -.2 %s .1" % (
            X(0), X(-.06), X(-.2), X(-.42), X(-1.3), X(-1.12), X(-1.0), X(-.3), X(.22)), True),
    }
    return loops[kind]


GY_SIZE, GY_PEN, GY_BASE, GY_X = 34.0, 3.8, 78.0, 40.0


def gy_word(kind):
    ink = Ink()
    x = GY_X
    for n, (cup, stem_x) in enumerate(((G_BOWL, .8), (Y_CUP, .74))):
        frame = letter_frame((x, GY_BASE), GY_SIZE)
        loop, joins = lower_loop(kind, stem_x)
        main = segs_of(cup + " " + loop, frame)[0]
        if n == 1:
            # the y's cup is reached from the g's loop, or begun afresh after a lift
            lead = frame((-.35, .1)) if not joins else prev_end
            lead_dir = sub(main[0][0], lead) if not joins else prev_dir
            main.insert(0, hermite(lead, lead_dir, main[0][0], frame.vec((.5, 1)), 0.42))
        if kind == "blunt":
            # pressed firmly all the way and stopped dead: the stroke keeps
            # its full width to the end, which is cut off square
            cup_segs, drop = main[:-1], main[-1:]
            ink.stroke(cup_segs, GY_PEN)
            ink.variable(drop, lambda t: GY_PEN * 1.25, caps=False)
        elif kind == "longdown":
            cup_segs, drop = main[:-1], main[-1:]
            ink.stroke(cup_segs, GY_PEN)
            ink.variable(drop, lambda t: GY_PEN * (1 - 0.6 * t * t))
        else:
            ink.stroke(main, GY_PEN)
        prev_end, prev_dir = main[-1][3], bez_tangent(main[-1], 1.0)
        x += 1.5 * GY_SIZE
    if lower_loop(kind, 0)[1]:
        d = unit(add(unit(prev_dir), (0.0, -0.2)))
        ink.stroke([pen_line(prev_end, add(prev_end, mul(d, 0.3 * GY_SIZE)), 0.05)], GY_PEN)
    return ink


def lower_g_y():
    kinds = ["triangular", "round", "long", "blunt", "longdown", "open", "arc", "small", "broad"]
    return [centre_x(gy_word(kind)) for kind in kinds], [rule(GY_BASE)]


# ---------------------------------------------------------------------------
# 20. The capital I
#
# Options 0 to 3 vary the printed form (a stem with or without cross strokes);
# options 4 to 8 the cursive form (a looped stroke), which is tilted or has
# its loop filled out or squeezed.

CAP_SIZE, CAP_PEN, CAP_BASE = 62.0, 4.4, 168.0


def printed_i(top=0.0, bottom=0.0):
    """A printed capital I written freehand: a stem pulled down with a little
    less pressure as it goes, and cross strokes written left to right, each
    a little off the level and bowed, one start never quite under the other."""
    frame = letter_frame((90, CAP_BASE), CAP_SIZE)
    ink = Ink()
    h = 2.0
    pressure = lambda t: CAP_PEN * (1.12 - 0.3 * t)
    if top:
        a, b = frame((-top / 2 - .03, h - .02)), frame((top / 2 + .02, h + .05))
        ink.variable([pen_line(a, b, 0.03, "top")], pressure)
    ink.variable([pen_line(frame((.02, h + .03)), frame((-.03, .01)), 0.018, "stem")], pressure)
    if bottom:
        a, b = frame((-bottom / 2 + .02, .01)), frame((bottom / 2 + .03, .05))
        ink.variable([pen_line(a, b, 0.035, "foot")], pressure)
    return ink


def cursive_i(loop=0.5, slant=0.0):
    """A cursive capital I: begun just right of the stem, the stroke crosses
    it and swings up on the left, turns over at the top and comes down the
    stem, so that the loop closes where it started; then a foot that crosses
    back to the left.  loop: how far the loop bulges left of the stem, in
    x-heights."""
    frame = letter_frame((84, CAP_BASE), CAP_SIZE, slant=slant)
    stem = lambda y: .12 + .12 * (y - .2)
    lx = stem(1.3) - .04 - loop
    path = ("M .4 .36 C .2 .44 %.3f .8 %.3f 1.3 C %.3f 1.75 %.3f 2.1 .24 2.1 C .32 2.09 .34 1.92 .3 1.7"
            " C .24 1.3 .16 .6 .12 .2"
            " C .1 .0 -.1 -.06 -.26 .04 C -.42 .14 -.34 .32 -.1 .26 C .1 .2 .3 .1 .5 .12") % (
        lx, lx, lx, .2 - loop * .5)
    ink = Ink()
    ink.stroke(segs_of(path, frame)[0], CAP_PEN)
    return ink


def capital_i():
    return [
        printed_i(),
        printed_i(top=0.45, bottom=1.25),
        printed_i(top=1.25, bottom=0.45),
        printed_i(top=0.85, bottom=0.85),
        centre_x(cursive_i(slant=-26)),
        centre_x(cursive_i(slant=26)),
        centre_x(cursive_i()),
        centre_x(cursive_i(loop=1.0)),
        # collapsed: the up stroke falls in on the stem, the loop all but shut
        centre_x(cursive_i(loop=0.0)),
    ], [rule(CAP_BASE)]


# ---------------------------------------------------------------------------
# 21. Signature: a few lines of a letter, signed underneath

SIG_SCRIPT = ["it was so good to see", "you all the other day", "with warm wishes"]
SIG_SIZE, SIG_PEN = 6.5, 1.45
SIG_NAME, SIG_BASE, SIG_RIGHT = ["Ada", "Lee"], 150.0, 164.0


def script_lines():
    ink = Ink()
    for n, text in enumerate(SIG_SCRIPT):
        x = 16.0
        for wd in text.split():
            wd_ok = "".join(ch for ch in wd if ch in GLYPHS)
            w = layout_word(wd_ok, (x, 40 + 26 * n), SIG_SIZE)
            ink.extend(word_ink(w, SIG_PEN))
            x = w.end[0] + 1.1 * SIG_SIZE
    return ink


SCRAWL = {
    "Ada": [(0, 0), (.12, .85), (.24, .04), (.36, .75), (.5, 2.05), (.56, .0), (.7, .85), (.84, .08),
            (1.0, .6), (1.22, .12), (1.5, .3), (1.9, .05)],
    "Lee": [(0, 0), (.14, .8), (.26, .08), (.42, 1.0), (.56, .02), (.74, .65), (.96, .1), (1.2, .4),
            (1.5, .06), (1.9, .18)],
}


def signature_words(size, pen, scrawl=False):
    """The signature "Ada Lee"; scrawl turns all but the capitals into a
    scribble, as in an illegible signature."""
    ink, x = Ink(), 0.0
    for wd in SIG_NAME:
        if not scrawl:
            w = layout_word(wd, (x, 0.0), size)
            ink.extend(word_ink(w, pen))
            x = w.end[0] + 0.9 * size
            continue
        cap = layout_word(wd[0], (x, 0.0), size, tail=False)
        end, d = cap.end, cap.end_dir
        frame = letter_frame(end, size)
        # the pen hurries on in humps and spikes of a letter's height that
        # form no letter, smaller as they go, and trails off
        wave = SCRAWL[wd]
        segs = smooth_through([frame(q) for q in wave])
        main = cap.main + [hermite(end, d, segs[0][0], sub(segs[0][1], segs[0][0]), 0.4)] + segs
        ink.stroke(main, pen)
        x = segs[-1][3][0] + 0.9 * size
    return ink


def signed(size=7.5, scrawl=False, mark=None):
    # a larger signature is written with a correspondingly broader line, a
    # small one with a finer line, so that its loops stay open
    pen = SIG_PEN * (max(1.0, size / 9.0) if size >= 7.5 else (size / 7.5) ** 0.6)
    sig = signature_words(size, pen, scrawl)
    x0, _y0, x1, _y1 = sig.bbox()
    # an encircled name sits further in, so that its ring clears the edge
    right = SIG_RIGHT - (10 if mark == "circle" else 0)
    sig = sig.moved(right - x1, SIG_BASE)
    x0, y0, x1, y1 = sig.bbox()
    ink = script_lines().extend(sig)
    mid = (y0 + y1) / 2
    if mark == "underline":
        ink.stroke([((x0 - 4, y1 + 5), (x0 + 30, y1 + 7), (x1 - 20, y1 + 6), (x1 + 6, y1 + 2))],
                   SIG_PEN * 1.3)
    elif mark == "circle":
        # once round and a little over, as a pen goes, slightly wider each time
        cx, rx, ry = (x0 + x1) / 2, (x1 - x0) / 2 + 9, (y1 - y0) / 2 + 8
        pts = []
        for k in range(27):
            a = math.radians(-30 - 15 * k)
            grow = 1 + 0.0025 * k
            pts.append((cx + rx * grow * math.cos(a), mid + ry * grow * math.sin(a)))
        ink.stroke(smooth_through(pts), SIG_PEN * 1.2)
    elif mark == "cross":
        ink.stroke([pen_line((x0 - 5, mid + 4), (x1 + 5, mid - 5), 0.03)], SIG_PEN * 1.3)
    return ink


def signature():
    return [
        signed(),
        signed(scrawl=True),
        signed(size=4.2),
        signed(size=15.0),
        signed(mark="underline"),
        signed(mark="circle"),
        signed(mark="cross"),
    ], []


# ---------------------------------------------------------------------------
# Icons: 256 x 256, bold shapes that still read at 32 pixels

ICON = 256
PALETTE = {"blue": "#241E73", "green": "#0B4D11", "red": "#CD4B1B", "yellow": "#EFE249",
           "violet": "#774BC9"}
OUTLINE = "#2A2A33"


def rounded_rect(x, y, w, h, r, turn=0.0, pivot=(0.0, 0.0)):
    """Outline points of a rounded rectangle, turned by `turn` degrees about
    `pivot` (corners as short polylines, so no arc commands are needed)."""
    pts = []
    corners = [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90),
               (x + r, y + r, 180)]
    for cx, cy, a0 in corners:
        for k in range(7):
            a = math.radians(a0 + 15 * k)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return [add(pivot, rotate(sub(p, pivot), turn)) for p in pts]


def poly_element(pts, fill, stroke=None, width=0.0, opacity=1.0):
    d = "M" + "L".join("%s %s" % (fmt(p[0]), fmt(p[1])) for p in pts) + "Z"
    s = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, fmt(width)) if stroke else \
        ' stroke="none"'
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, s, _opacity(opacity))


def circle(c, r, fill):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="none"/>' % (fmt(c[0]), fmt(c[1]), fmt(r), fill)


def icon_document(title, elements):
    return "\n".join(['<?xml version="1.0" encoding="UTF-8"?>',
                      '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
                      ' width="%d" height="%d" viewBox="0 0 %d %d">' % (ICON, ICON, ICON, ICON),
                      "<title>%s</title>" % title] + elements + ["</svg>"]) + "\n"


def icon_colortest():
    """A fan of colour cards from the test's palette."""
    pivot = (128, 232)
    out = []
    for turn, colour in ((-27, "blue"), (-9, "green"), (9, "red"), (27, "yellow")):
        out.append(poly_element(rounded_rect(97, 44, 62, 200, 14, turn, pivot), PALETTE[colour],
                                OUTLINE, 8))
    out.append(circle(pivot, 12, OUTLINE))
    return icon_document("Colour test", out)


def enneagram_points(c, r):
    # point 9 at the top, then 1 to 8 clockwise
    return {k: (c[0] + r * math.sin(math.radians(40 * k)), c[1] - r * math.cos(math.radians(40 * k)))
            for k in range(1, 10)}


def icon_enneagram():
    """The nine-point figure: circle, triangle 3-6-9 and the figure 1-4-2-8-5-7."""
    c, r = (128, 132), 104
    p = enneagram_points(c, r)
    out = ['<circle cx="%s" cy="%s" r="%s" fill="#FBF6EA" stroke="#4B2377" stroke-width="14"/>'
           % (c[0], c[1], r)]
    hexad = [p[k] for k in (1, 4, 2, 8, 5, 7)]
    out.append('<path d="M%s Z" fill="none" stroke="#1F4E9B" stroke-width="11" stroke-linejoin="round"/>'
               % "L".join("%s %s" % (fmt(q[0]), fmt(q[1])) for q in hexad))
    tri = [p[k] for k in (9, 3, 6)]
    out.append('<path d="M%s Z" fill="none" stroke="#C0392B" stroke-width="11" stroke-linejoin="round"/>'
               % "L".join("%s %s" % (fmt(q[0]), fmt(q[1])) for q in tri))
    for k in range(1, 10):
        out.append(circle(p[k], 15, "#4B2377"))
    return icon_document("Enneagram test", out)


def pen_nib(tip, turn, scale=1.0):
    """A steel-pen nib drawn point down, turned by `turn` degrees about its tip."""
    def place(pts):
        return [add(tip, rotate(mul(q, scale), turn)) for q in pts]
    body = [(0, 0), (-14, -34), (-30, -78), (-34, -104), (-30, -128), (30, -128), (34, -104),
            (30, -78), (14, -34)]
    out = [poly_element(place(body), "#E3A82B", "#3B2A12", 8)]
    out.append(poly_element(place([(-30, -128), (30, -128), (32, -150), (-32, -150)]), "#8C6A2E",
                            "#3B2A12", 8))
    slit = place([(0, -4), (0, -66)])
    out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#3B2A12" stroke-width="7"'
               ' stroke-linecap="round"/>' % (fmt(slit[0][0]), fmt(slit[0][1]), fmt(slit[1][0]),
                                             fmt(slit[1][1])))
    out.append(circle(place([(0, -74)])[0], 10, "#3B2A12"))
    return out


def icon_graphology():
    """A pen nib finishing a line of handwriting on a sheet of paper."""
    out = [poly_element(rounded_rect(14, 30, 228, 204, 22), "#FFFDF6", "#9C9584", 8)]
    w = layout_word("ele", (36, 192), 36, tail=False)
    out.extend(ink_elements(word_ink(w, 13)))
    out.extend(pen_nib(w.end, 36, 0.9))
    return icon_document("Graphology test", out)


def icon_suite():
    """Three overlapping discs, one for each test, on a dark badge."""
    out = [poly_element(rounded_rect(10, 10, 236, 236, 52), "#1F2A4D", "#0F1529", 6)]
    for (x, y), colour in (((128, 92), "yellow"), ((90, 158), "red"), ((166, 158), "violet")):
        out.append('<circle cx="%s" cy="%s" r="62" fill="%s" stroke="#FFFFFF" stroke-width="7"'
                   ' fill-opacity="0.88"/>' % (x, y, PALETTE[colour]))
    return icon_document("Personality test suite", out)


ICONS = [("suite.svg", icon_suite), ("colortest.svg", icon_colortest),
         ("enneagram.svg", icon_enneagram), ("graphology.svg", icon_graphology)]



# ---------------------------------------------------------------------------
# Output

FEATURES = [
    ("Margins", margins),
    ("Slant", slant),
    ("SizeOfTheWriting", size_of_writing),
    ("LineSpacing", line_spacing),
    ("WordSpacing", word_spacing),
    ("LetterSpacing", letter_spacing),
    ("BeginningStroke", beginning_stroke),
    ("EndingStroke", ending_stroke),
    ("Stems", stems),
    ("StemHeight", stem_height),
    ("BarPressure", bar_pressure),
    ("BarHeight", bar_height),
    ("LengthOfCrossing", length_of_crossing),
    ("IDotAnalysis", i_dot),
    ("TheLowerCaseE", lower_e),
    ("TheLowerCaseM", lower_m),
    ("TheLowerCaseo", lower_o),
    ("StemsofLowerCased", lower_d),
    ("TheLowerCasegandy", lower_g_y),
    ("TheCapitalLetterI", capital_i),
    ("Signature", signature),
]


# The captions come from the program's feature table, an initializer list of
# entries { "Page", caption, heading, choice, tBar, significance, { options } }
# whose texts are string literals, possibly wrapped in the translation macros.

_TOKEN = re.compile(r'''\s+|//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"|[A-Za-z_]\w*|.''', re.S)
_ESCAPES = {"n": "\n", "t": "\t"}


def _braced(toks, i):
    """Parse the braced initializer that opens at toks[i].  Returns its items
    and the index after it; an item is a list of tokens, or a list of items
    for a braced one."""
    items, cur, parens = [], [], 0
    i += 1
    while True:
        t = toks[i]
        if t == "{" and parens == 0:
            cur, i = _braced(toks, i)
            continue
        if t in ("}", ",") and parens == 0:
            if cur != []:
                items.append(cur)
            cur = []
            if t == "}":
                return items, i + 1
        else:
            parens += {"(": 1, ")": -1}.get(t, 0)
            cur.append(t)
        i += 1


def _text(tokens):
    """The string an expression stands for: "a" "b", a macro around it, or the
    last argument of a macro that takes a context first."""
    args, cur, depth = [], [], 0
    for t in tokens:
        if t == "(":
            depth += 1
            if depth == 1:
                continue
        elif t == ")":
            depth -= 1
        elif t == "," and depth == 1:
            args.append(cur)
            cur = []
            continue
        cur.append(t)
    args.append(cur)
    lits = [t[1:-1] for t in args[-1] if t.startswith('"')]
    return "".join(re.sub(r"\\(.)", lambda m: _ESCAPES.get(m.group(1), m.group(1)), t) for t in lits)


def option_captions(source):
    """{page name: option captions by index}, read from the feature table."""
    with open(source, encoding="utf-8") as f:
        text = f.read()
    start = re.search(r"\btable\s*\{", text)
    if not start:
        raise SystemExit("%s: no feature table found" % source)
    toks = [t for t in _TOKEN.findall(text[start.end() - 1:])
            if t.strip() and not t.startswith(("//", "/*"))]
    entries, _ = _braced(toks, 0)
    out = {}
    for entry in entries:
        options = [item for item in entry[1:] if item and isinstance(item[0], list)]
        out[_text(entry[0])] = [_text(o) for o in options[0]] if options else []
    return out


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = argv[1] if len(argv) > 1 else os.path.join(here, "..")
    # wherever under graphology/ the feature table lives
    tables = sorted(glob.glob(os.path.join(here, "..", "graphology", "**", "Features.cpp"), recursive=True))
    if not tables:
        raise SystemExit("no graphology/Features.cpp found")
    captions = option_captions(tables[0])
    outdir = os.path.join(root, "resources", "graphology", "pictures")
    os.makedirs(outdir, exist_ok=True)
    for page, draw in FEATURES:
        pictures, furniture = draw()
        if len(pictures) != len(captions.get(page, ())):
            raise SystemExit("%s: %d pictures drawn for %d options"
                             % (page, len(pictures), len(captions.get(page, ()))))
        for index, (caption, ink) in enumerate(zip(captions[page], pictures)):
            if ink is None:  # this option's box stays empty
                continue
            name = "%s_%d.svg" % (page, index)
            with open(os.path.join(outdir, name), "w", encoding="utf-8") as f:
                f.write(svg_document(caption, ink, furniture))

    icondir = os.path.join(root, "resources", "icons")
    os.makedirs(icondir, exist_ok=True)
    for name, draw in ICONS:
        with open(os.path.join(icondir, name), "w", encoding="utf-8") as f:
            f.write(draw())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
