#!/usr/bin/env python3
"""Draws the program's pictures as SVG (letter tiles with hand-stroked letters, so
no font is needed) and renders them to the PNGs the program compiles in.

Run from the repository root: python3 scripts/draw_pictures.py
Rendering needs rsvg-convert (Debian package librsvg2-bin); the PNGs are committed,
so building the program does not.
"""
import pathlib
import subprocess

OUT = pathlib.Path(__file__).resolve().parent.parent / "ui" / "pictures"

INK = "#24304a"
BLUE = "#2f62b0"
BLUE_DARK = "#1f4682"
BLUE_LIGHT = "#5b8ad6"
ORANGE = "#f08a24"
ORANGE_DARK = "#b8610f"
CREAM = "#fff6df"
CREAM_EDGE = "#d9c9a0"

# Letters as strokes in a 100 x 100 box.
LETTERS = {
    "Q": '<circle cx="48" cy="45" r="29"/><path d="M58 62 L82 88"/>',
    "F": '<path d="M34 16 V86 M34 16 H72 M34 50 H64"/>',
    "W": '<path d="M14 18 L31 84 L50 36 L69 84 L86 18"/>',
    "R": '<path d="M32 86 V16 H55 A17 17 0 0 1 55 50 H32 M52 50 L74 86"/>',
    "O": '<ellipse cx="50" cy="51" rx="28" ry="34"/>',
    "D": '<path d="M30 17 H46 A33 33 0 0 1 46 85 H30 Z"/>',
    "A": '<path d="M20 86 L50 16 L80 86 M31 62 H69"/>',
    "T": '<path d="M20 18 H80 M50 18 V86"/>',
}


def letter(ch, x, y, size, colour, weight=15):
    scale = size / 100
    return (
        f'<g transform="translate({x} {y}) scale({scale})" fill="none" stroke="{colour}" '
        f'stroke-width="{weight}" stroke-linecap="round" stroke-linejoin="round">'
        f"{LETTERS[ch]}</g>"
    )


def tile(ch, cx, cy, w, h, angle=0, face=CREAM, edge=CREAM_EDGE, ink=INK, weight=15):
    """A letter tile centred on (cx, cy): a raised face over a darker edge."""
    r = w * 0.18
    depth = h * 0.09
    x, y = -w / 2, -h / 2
    inner = w * 0.78
    return (
        f'<g transform="translate({cx} {cy}) rotate({angle})">'
        f'<rect x="{x}" y="{y + depth}" width="{w}" height="{h}" rx="{r}" fill="{edge}"/>'
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{face}"/>'
        + letter(ch, -inner / 2, -inner / 2 - depth * 0.3, inner, ink, weight)
        + "</g>"
    )


def svg(size, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
        f'viewBox="0 0 {size} {size}">{body}</svg>\n'
    )


def swap_arrow(x1, x2, y, lift, colour, width):
    """A two-headed arc from x1 to x2, bulging upwards by `lift`."""
    mid = (x1 + x2) / 2
    head = width * 1.6
    return (
        f'<path d="M{x1} {y} Q{mid} {y - lift} {x2} {y}" fill="none" stroke="{colour}" '
        f'stroke-width="{width}" stroke-linecap="round"/>'
        f'<path d="M{x1 - head * 0.2} {y - head * 1.2} L{x1} {y} L{x1 + head * 1.1} {y - head * 0.6}" '
        f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
        f'stroke-linejoin="round"/>'
        f'<path d="M{x2 + head * 0.2} {y - head * 1.2} L{x2} {y} L{x2 - head * 1.1} {y - head * 0.6}" '
        f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
        f'stroke-linejoin="round"/>'
    )


def icon():
    body = (
        f'<rect x="8" y="8" width="240" height="240" rx="52" fill="{BLUE}"/>'
        f'<rect x="8" y="8" width="240" height="120" rx="52" fill="{BLUE_LIGHT}" opacity="0.35"/>'
        + tile("Q", 122, 140, 150, 160, angle=-8, weight=16)
        + f'<circle cx="206" cy="58" r="30" fill="{ORANGE}"/>'
        + f'<path d="M190 62 A16 16 0 1 1 206 74" fill="none" stroke="{CREAM}" stroke-width="9" '
        f'stroke-linecap="round"/>'
        + f'<path d="M196 78 L206 74 L201 64" fill="none" stroke="{CREAM}" stroke-width="8" '
        f'stroke-linecap="round" stroke-linejoin="round"/>'
    )
    return svg(256, body)


def product():
    body = (
        f'<circle cx="85" cy="88" r="78" fill="{BLUE}"/>'
        f'<circle cx="85" cy="88" r="70" fill="none" stroke="{BLUE_LIGHT}" stroke-width="3" '
        f'opacity="0.6"/>'
        + tile("W", 29, 104, 35, 39, weight=16)
        + tile("R", 66, 100, 35, 39, angle=-10, face="#ffe2b8", edge=ORANGE_DARK, weight=16)
        + tile("O", 104, 100, 35, 39, angle=10, face="#ffe2b8", edge=ORANGE_DARK, weight=16)
        + tile("D", 141, 104, 35, 39, weight=16)
        + swap_arrow(66, 104, 70, 36, ORANGE, 5.5)
        + f'<path d="M44 134 Q85 150 126 134" fill="none" stroke="{BLUE_DARK}" stroke-width="4" '
        f'stroke-linecap="round" opacity="0.7"/>'
    )
    return svg(170, body)


def corner(ch, face, edge, ink, angle):
    # The two pictures of a corner lie one over the other: each is drawn on the
    # box's white, so the lower one never shows through the upper one's edges.
    return svg(
        32,
        '<rect width="32" height="32" fill="#ffffff"/>'
        + tile(ch, 16, 15, 24, 26, angle=angle, face=face, edge=edge, ink=ink, weight=16),
    )


def banner_icon(ch, ground, ground_light, accent, angle):
    """A banner's 32 x 32 icon: a letter tile on a rounded ground, like the
    program's own icon, with a small accent tile peeking out behind it."""
    body = (
        f'<rect x="8" y="8" width="240" height="240" rx="52" fill="{ground}"/>'
        f'<rect x="8" y="8" width="240" height="120" rx="52" fill="{ground_light}" opacity="0.35"/>'
        + f'<rect x="150" y="30" width="78" height="84" rx="16" fill="{accent}" '
        f'transform="rotate(14 189 72)"/>'
        + tile(ch, 118, 138, 160, 170, angle=angle, weight=17)
    )
    return svg(256, body)


def render(name, text, sizes):
    src = OUT / f"{name}.svg"
    src.write_text(text)
    for size, png in sizes:
        subprocess.run(
            ["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(OUT / png), str(src)],
            check=True,
        )


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    render("quiffle", icon(), [(256, "quiffle.png"), (32, "quiffle-32.png")])
    render("product", product(), [(170, "product.png")])
    render("picture-a", corner("Q", CREAM, CREAM_EDGE, BLUE, -10), [(32, "picture-a.png")])
    render("picture-b", corner("F", ORANGE, ORANGE_DARK, CREAM, 10), [(32, "picture-b.png")])
    # The banners' icons: the maker, its other program and the two other sites.
    render("banner-flarb", banner_icon("F", BLUE, BLUE_LIGHT, ORANGE, -8),
           [(32, "banner-flarb.png")])
    render("banner-anagrammer", banner_icon("A", ORANGE_DARK, ORANGE, BLUE, 8),
           [(32, "banner-anagrammer.png")])
    render("banner-dravo", banner_icon("D", "#6a3fa0", "#9b72d0", "#f2c230", -6),
           [(32, "banner-dravo.png")])
    render("banner-fennoch", banner_icon("T", "#17807a", "#3fb5ad", "#e8573f", 6),
           [(32, "banner-fennoch.png")])


if __name__ == "__main__":
    main()
