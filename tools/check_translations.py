#!/usr/bin/env python3
"""Checks every shipped language against the English source.

For the long texts (translations/<code>/<area>/<file>.json beside the English
resources/<area>/<file>.json): the same shape, the same keys, identifiers left
as they are, no empty text, the same markup and placeholders, and each colour
entry's turn opening one of its sentences.

For the interface (translations/vell_<code>.ts): every message finished, the
placeholders %1..%9 and %n kept, an access key wherever the English has one,
and as many plural forms as the language has. With --lupdate, the file is
first brought up to date with the sources in a scratch copy, so that a text
added to the code without its translations is found too.

Prints one line per problem and exits 1 when there is any.
"""

import argparse
import json
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

from fill_ts import full_text

LANGUAGES = ["de", "fr", "es", "pt_BR", "ru", "zh_CN", "ar"]
# Plural forms as Qt's lrelease counts them for each language.
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "pt_BR": 2, "ru": 3, "zh_CN": 1, "ar": 6}
# Values that name things in code, not texts: they stay in English.
FIXED_FIELDS = {"table", "key", "expected", "page"}
SENTENCE_ENDS = ".!?。！？؟"

TAG = re.compile(r"<[^>]+>")
CONTROL = re.compile(r"[\r\n]")
PLACEHOLDER = re.compile(r"%(?:\d|n)")
# An access key is "&" before a letter or digit that does not start an entity.
ACCESS_KEY = re.compile(r"&(?!&)(?![A-Za-z]+;|#\d+;)(?=\w)")


def problems_in_texts(root, code):
    out = []
    source_dir = root / "resources"
    for english in sorted(source_dir.glob("*/*.json")):
        relative = english.relative_to(source_dir)
        translated = root / "translations" / code / relative
        where = f"translations/{code}/{relative}"
        if not translated.exists():
            out.append(f"{where}: missing")
            continue
        try:
            theirs = json.loads(translated.read_text(encoding="utf-8"))
        except ValueError as error:
            out.append(f"{where}: not JSON: {error}")
            continue
        ours = json.loads(english.read_text(encoding="utf-8"))
        compare(ours, theirs, where, "", None, out)
    return out


def compare(ours, theirs, where, path, field, out):
    if type(ours) is not type(theirs):
        out.append(f"{where}{path}: {type(theirs).__name__} where English has {type(ours).__name__}")
        return
    if isinstance(ours, dict):
        if set(ours) != set(theirs):
            out.append(f"{where}{path}: keys {sorted(theirs)} instead of {sorted(ours)}")
            return
        for name in ours:
            compare(ours[name], theirs[name], where, f"{path}.{name}", name, out)
        if "turn" in ours and ours["turn"] and not opens_sentence(theirs.get("text", ""), theirs["turn"]):
            out.append(f"{where}{path}: the turn \"{theirs['turn']}\" opens no sentence of the text")
    elif isinstance(ours, list):
        if len(ours) != len(theirs):
            out.append(f"{where}{path}: {len(theirs)} items instead of {len(ours)}")
            return
        for index, (a, b) in enumerate(zip(ours, theirs)):
            compare(a, b, where, f"{path}[{index}]", field, out)
    elif isinstance(ours, str):
        if field in FIXED_FIELDS:
            if ours != theirs:
                out.append(f"{where}{path}: \"{theirs}\" must stay \"{ours}\"")
        elif ours and not theirs.strip():
            out.append(f"{where}{path}: empty")
        else:
            check_markup(ours, theirs, f"{where}{path}", out)
    elif ours != theirs:
        out.append(f"{where}{path}: {theirs} must stay {ours}")


def opens_sentence(text, turn):
    at = text.find(turn)
    while at >= 0:
        before = text[:at].strip()
        if not before or before[-1] in SENTENCE_ENDS:
            return True
        at = text.find(turn, at + 1)
    return False


def check_markup(ours, theirs, where, out):
    if sorted(TAG.findall(ours)) != sorted(TAG.findall(theirs)):
        out.append(f"{where}: markup {TAG.findall(theirs)} instead of {TAG.findall(ours)}")
    if sorted(PLACEHOLDER.findall(ours)) != sorted(PLACEHOLDER.findall(theirs)):
        out.append(f"{where}: placeholders {PLACEHOLDER.findall(theirs)} instead of {PLACEHOLDER.findall(ours)}")


def refreshed(root, path, lupdate, folders, scratch):
    """A copy of the .ts file brought up to date with the sources, as a
    translator's update would: texts added to the code since show up in it
    as unfinished."""
    copy = Path(scratch) / path.name
    shutil.copyfile(path, copy)
    sources = [str(root / folder) for folder in folders]
    subprocess.run([lupdate, "-silent", "-extensions", "cpp,h", "-no-obsolete", "-locations", "none",
                    *sources, "-ts", str(copy)], check=True)
    return copy


def problems_in_interface(root, code, lupdate=None, folders=(), scratch=None):
    out = []
    path = root / "translations" / f"vell_{code}.ts"
    where = f"translations/vell_{code}.ts"
    if not path.exists():
        return [f"{where}: missing"]
    if lupdate:
        path = refreshed(root, path, lupdate, folders, scratch)
    tree = ET.parse(path)
    if tree.getroot().get("language") != code:
        out.append(f"{where}: language is \"{tree.getroot().get('language')}\", not \"{code}\"")
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = full_text(message.find("source"))
            label = f"{where}: {name}: \"{source[:60]}\""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("obsolete", "vanished"):
                continue
            if kind is not None:
                out.append(f"{label}: {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [full_text(form) for form in translation.iter("numerusform")]
                if len(forms) != PLURAL_FORMS[code]:
                    out.append(f"{label}: {len(forms)} plural forms instead of {PLURAL_FORMS[code]}")
                texts = forms
            else:
                texts = [full_text(translation)]
            expected = set(PLACEHOLDER.findall(source))
            if message.get("numerus") == "yes" and not any("%n" in text for text in texts):
                out.append(f"{label}: no plural form shows the number")
            for text in texts:
                if not text.strip():
                    out.append(f"{label}: empty")
                    continue
                # A plural form may say the number in words ("one", "two"),
                # so only the other placeholders must be in every form.
                found = set(PLACEHOLDER.findall(text))
                if message.get("numerus") == "yes":
                    found.add("%n")
                if found != expected:
                    out.append(f"{label}: placeholders {sorted(set(PLACEHOLDER.findall(text)))} "
                               f"instead of {sorted(expected)}")
                if bool(ACCESS_KEY.search(source)) != bool(ACCESS_KEY.search(text)):
                    out.append(f"{label}: the access key is lost or added in \"{text[:60]}\"")
                if sorted(TAG.findall(source)) != sorted(TAG.findall(text)):
                    out.append(f"{label}: markup differs")
                # A line break the English makes (a question after a
                # statement) must not be lost with the text after it.
                if CONTROL.findall(source) != CONTROL.findall(text):
                    out.append(f"{label}: line breaks differ")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("codes", nargs="*", default=LANGUAGES)
    parser.add_argument("--lupdate", help="also find texts of the sources that a file lacks")
    parser.add_argument("--sources", nargs="*", default=["app", "shell", "colortest", "enneagram", "graphology"])
    arguments = parser.parse_args()
    root = Path(__file__).resolve().parent.parent
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for code in arguments.codes:
            problems += problems_in_texts(root, code)
            problems += problems_in_interface(root, code, arguments.lupdate, arguments.sources, scratch)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
