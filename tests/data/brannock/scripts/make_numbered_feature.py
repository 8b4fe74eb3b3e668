#!/usr/bin/env python3
"""Makes fdx_vikings-scrambled_many-numbered-scenes.fdx from the scrambled feature beside it.

The feature's paragraphs in their order, cut into at most 420 numbered scenes (413): each of its
own scene headings starts a scene, and within a long scene a copy of a heading of the feature
(taken in turn) goes before an Action or Character paragraph once a scene holds enough
paragraphs (the least number that keeps the count within 420). The
headings are numbered 1, 2, 3, ... and the pages are locked (a page every 50 paragraphs at the
character positions Final Draft counts), so the file reads as a numbered script.

Run from this folder: python3 make_numbered_feature.py
"""

import copy
import xml.etree.ElementTree as ET

SOURCE = "fdx_vikings-scrambled_v4_dual-dialogue.fdx"
TARGET = "fdx_vikings-scrambled_many-numbered-scenes.fdx"
SCENES = 420
PARAGRAPHS_PER_PAGE = 50


def text_of(paragraph):
    return "".join(t.text or "" for t in paragraph.findall("Text"))


def heading(text):
    paragraph = ET.Element("Paragraph", {"Type": "Scene Heading"})
    ET.SubElement(paragraph, "Text").text = text
    return paragraph


def split(paragraphs, headings, longest):
    """The paragraphs with a heading copy put in wherever a scene grew past `longest`."""
    out = []
    since = 0
    turn = 0
    for paragraph in paragraphs:
        kind = paragraph.get("Type")
        if kind == "Scene Heading":
            since = 0
        elif since >= longest and kind in ("Action", "Character") and out:
            out.append(heading(headings[turn % len(headings)]))
            turn += 1
            since = 0
        out.append(paragraph)
        since += 1
    return out


def main():
    tree = ET.parse(SOURCE)
    root = tree.getroot()
    content = root.find("Content")
    paragraphs = list(content)
    headings = [text_of(p) for p in paragraphs
                if p.get("Type") == "Scene Heading" and text_of(p).startswith(("INT", "EXT"))]
    longest = 1
    while True:
        cut = split(paragraphs, headings, longest)
        if sum(1 for p in cut if p.get("Type") == "Scene Heading") <= SCENES:
            break
        longest += 1
    number = 0
    for paragraph in cut:
        if paragraph.get("Type") == "Scene Heading":
            number += 1
            paragraph.set("Number", str(number))
    for child in list(content):
        content.remove(child)
    content.extend(copy.deepcopy(p) for p in cut)

    locked = ET.SubElement(root, "LockedPages")
    position = 0
    for index, paragraph in enumerate(cut):
        if index % PARAGRAPHS_PER_PAGE == 0:
            ET.SubElement(locked, "LockedPage",
                          {"PageNumber": str(index // PARAGRAPHS_PER_PAGE + 1),
                           "Position": str(position)})
        position += len(text_of(paragraph)) + 1
    ET.indent(tree, space="  ")
    tree.write(TARGET, encoding="utf-8", xml_declaration=True)
    print(f"{TARGET}: {number} scenes, {len(cut)} paragraphs")


if __name__ == "__main__":
    main()
