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
import sys
import xml.etree.ElementTree as ET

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
            source = message.findtext("source")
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
            text = texts.get(message.findtext("source"))
            if not text:
                continue
            translation = message.find("translation")
            translation.attrib.pop("type", None)
            if message.get("numerus") == "yes":
                for form in list(translation):
                    translation.remove(form)
                translation.text = None
                for form_text in text:
                    ET.SubElement(translation, "numerusform").text = form_text
            else:
                translation.text = text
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
