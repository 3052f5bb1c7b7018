#!/usr/bin/env python3
"""Reads out and fills in the unfinished messages of a Qt .ts file.

  fill_ts.py dump vell_de.ts > todo.json
      writes {"<context>": {"<source>": ""}} for every unfinished message,
      [""] * forms for a plural one, so that a translator works in JSON.
  fill_ts.py fill vell_de.ts done.json
      puts the translations of done.json (same shape) into the .ts file and
      marks them finished; messages the file does not name stay as they were.
"""

import json
import re
import sys
import xml.etree.ElementTree as ET

def full_text(element):
    """The text of an element as lupdate wrote it: characters that XML cannot
    hold (a carriage return) are <byte value="xd"/> elements within it."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def set_full_text(element, text):
    """Writes text into element, each control character as a byte element."""
    for child in list(element):
        if child.tag == "byte":
            element.remove(child)
    parts = re.split(r"([\x00-\x08\x0b-\x1f])", text)
    element.text = parts[0]
    for control, after in zip(parts[1::2], parts[2::2]):
        byte = ET.SubElement(element, "byte", value=f"x{ord(control):x}")
        byte.tail = after


FORMS = {"de": 2, "fr": 2, "es": 2, "pt_BR": 2, "ru": 3, "zh_CN": 1, "ar": 6, "en": 2}


def dump(path):
    root = ET.parse(path).getroot()
    forms = FORMS.get(root.get("language"), 2)
    todo = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") != "unfinished":
                continue
            source = full_text(message.find("source"))
            todo.setdefault(name, {})[source] = [""] * forms if message.get("numerus") == "yes" else ""
    json.dump(todo, sys.stdout, ensure_ascii=False, indent=1)
    print()


def fill(path, done_path):
    tree = ET.parse(path)
    with open(done_path, encoding="utf-8") as file:
        done = json.load(file)
    filled = 0
    for context in tree.getroot().iter("context"):
        texts = done.get(context.findtext("name"), {})
        for message in context.iter("message"):
            text = texts.get(full_text(message.find("source")))
            if not text:
                continue
            translation = message.find("translation")
            translation.attrib.pop("type", None)
            if message.get("numerus") == "yes":
                for form in list(translation):
                    translation.remove(form)
                translation.text = None
                for form_text in text:
                    set_full_text(ET.SubElement(translation, "numerusform"), form_text)
            else:
                set_full_text(translation, text)
            filled += 1
    ET.indent(tree, space="    ")
    with open(path, "w", encoding="utf-8") as file:
        file.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        file.write(ET.tostring(tree.getroot(), encoding="unicode"))
        file.write("\n")
    print(f"{filled} messages filled", file=sys.stderr)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "dump":
        dump(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "fill":
        fill(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
