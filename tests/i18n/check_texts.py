#!/usr/bin/env python3
"""Checks that lupdate finds every text the user sees.

Runs lupdate over the program's source folders into a scratch .ts file and
fails on any warning it gives; then fails on every string literal of those
sources that reads like German words the user sees (two words, or an umlaut
or ß) and is neither a source text lupdate found nor a known text that is
not the user's.

    check_texts.py LUPDATE SOURCE_ROOT
"""

import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

FOLDERS = ["app", "dialogs", "platform", "render", "document"]

# Literals that look like words but are never shown as text.
NOT_USER_TEXTS = {
    "Liberation Sans Narrow",  # font families
    "Liberation Sans",
    "dialog cancelled",  # what() of the cancel, which is always caught
    ",line width=",  # a TikZ key of an exported picture
}

# LaTeX source, as an exported picture holds it: a backslash before letters,
# which no text the user reads has.
LATEX_COMMAND = re.compile(r"\\[A-Za-z]")

LOOKS_LIKE_TEXT = re.compile(r"[^\W\d_] [^\W\d_]|[äöüÄÖÜß]")
RAW_LITERAL = re.compile(r'(?:u8|u|U|L)?R"([^(]*)\(')
PREFIXED_LITERAL = re.compile(r'(?:u8|u|U|L)"')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "'": "'", "\\": "\\", "?": "?", "0": "\0"}


def literals(code):
    """The string literals of C++ source text, adjacent ones joined as the
    compiler joins them, without comments and #include lines."""
    found = []
    pending = None  # the literal being joined, until code other than blanks follows
    code = re.sub(r"(?m)^[ \t]*#[ \t]*include.*$", "", code)
    i = 0
    while i < len(code):
        c = code[i]
        if code.startswith("//", i):
            i = code.find("\n", i)
            i = len(code) if i < 0 else i
            continue
        if code.startswith("/*", i):
            i = code.find("*/", i + 2) + 2
            continue
        if c in " \t\r\n":
            i += 1
            continue
        raw = RAW_LITERAL.match(code, i)
        if raw:
            end = code.index(")" + raw.group(1) + '"', raw.end())
            text = code[raw.end():end]
            i = end + len(raw.group(1)) + 2
        elif c == '"' or PREFIXED_LITERAL.match(code, i):
            i = code.index('"', i) + 1
            text = ""
            while code[i] != '"':
                if code[i] == "\\":
                    text += ESCAPES.get(code[i + 1], code[i + 1])
                    i += 2
                else:
                    text += code[i]
                    i += 1
            i += 1
        elif c == "'":
            i += 1
            while code[i] != "'":
                i += 2 if code[i] == "\\" else 1
            i += 1
            if pending is not None:
                found.append(pending)
                pending = None
            continue
        else:
            if pending is not None:
                found.append(pending)
                pending = None
            i += 1
            continue
        pending = text if pending is None else pending + text
    if pending is not None:
        found.append(pending)
    return found


def main():
    lupdate, root = sys.argv[1], pathlib.Path(sys.argv[2])
    sources = sorted(p for folder in FOLDERS for p in (root / folder).rglob("*")
                     if p.suffix in (".cpp", ".h"))
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        ts = pathlib.Path(scratch) / "orbiskop.ts"
        run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                              *map(str, sources), "-ts", str(ts)],
                             capture_output=True, text=True)
        said = (run.stdout + run.stderr).strip()
        if run.returncode != 0 or said:
            print(f"lupdate (exit {run.returncode}):\n{said}")
            failed = True
        found = {source.text or "" for source in ElementTree.parse(ts).iter("source")} \
            if ts.exists() else set()

    for path in sources:
        for text in literals(path.read_text(encoding="utf-8")):
            if LOOKS_LIKE_TEXT.search(text) and text not in found and text not in NOT_USER_TEXTS \
                    and not LATEX_COMMAND.search(text):
                print(f"{path.relative_to(root)}: not marked for translation: {text!r}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
