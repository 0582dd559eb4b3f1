#!/usr/bin/env python3
"""Exports a session as SVG through the command line, reads the file back as
any XML reader would, and checks that the circle's first point lies where the
view window puts it, within 0.5 % of the width.

    export_svg_check.py PROGRAM SCRATCH_DIR
"""
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"

program, scratch = sys.argv[1], sys.argv[2]
os.makedirs(scratch, exist_ok=True)
left, right, bottom, top = -2.0, 2.0, -1.5, 1.5
centre_re, centre_im, radius = 0.25, -0.5, 0.75
session = {
    "format": "orbiskop-sitzung", "version": 1,
    "Grad": 2, "KoeffRe": ["-1", "0", "1"], "KoeffIm": ["0", "0", "0.5"],
    "Radius": str(radius), "ZentrumRe": str(centre_re), "ZentrumIm": str(centre_im),
    "RandLinks": str(left), "RandRechts": str(right), "RandUnten": str(bottom),
    "RandOben": str(top), "RasterRe": "0.5", "RasterIm": "0.5", "chkAusschnitt": True,
}
session_file = os.path.join(scratch, "kreis.orbiskop")
picture = os.path.join(scratch, "kreis.svg")
with open(session_file, "w", encoding="utf-8") as f:
    json.dump(session, f)
if os.path.exists(picture):
    os.remove(picture)

env = dict(os.environ)
env.pop("DISPLAY", None)
env["XDG_CONFIG_HOME"] = tempfile.mkdtemp(dir=scratch)
result = subprocess.run([program, "--export", picture, "--size", "15x10", session_file],
                        env=env, capture_output=True, text=True, timeout=60)
if result.returncode != 0:
    sys.exit(f"FAIL: the export ended with {result.returncode}: {result.stderr}")

root = ET.parse(picture).getroot()
if root.tag != SVG + "svg":
    sys.exit(f"FAIL: the root element is {root.tag}, not svg")
x0, y0, width, height = (float(v) for v in root.get("viewBox").split())
if not root.get("width", "").startswith("150.0"):
    sys.exit(f"FAIL: the picture is {root.get('width')} wide, not 150 mm")


def first_point(element, stroke):
    """The first point of the first polyline drawn in that stroke colour."""
    for child in element:
        own = child.get("stroke", stroke)
        if child.tag == SVG + "polyline" and own == "#0000ff":
            x, y = child.get("points").split()[0].split(",")
            return float(x), float(y)
        found = first_point(child, own)
        if found:
            return found
    return None


point = first_point(root, None)
if point is None:
    sys.exit("FAIL: no line in the circle's colour")
# The circle starts at the angle 0; u + iv lies at (u - left, top - v).
expected = ((centre_re + radius - left) / (right - left) * width,
            (top - centre_im) / (top - bottom) * height)
allowed = 0.005 * width
if abs(point[0] - expected[0]) > allowed or abs(point[1] - expected[1]) > allowed:
    sys.exit(f"FAIL: the circle starts at {point}, the view puts it at {expected}")
texts = [t.text for t in root.iter(SVG + "text")]
if not any(t and t.strip() in ("0,5", "0.5") for t in texts):
    sys.exit(f"FAIL: no label 0,5 among {texts[:10]}")
print(f"circle starts at {point}, expected {expected}; {len(texts)} labels")
