#!/usr/bin/env python3
"""Writes the plain-text fixtures: Final Draft fixtures of this folder laid out as a fixed-width
screenplay (action at the margin, dialogue 10 columns in, parentheticals 16, cues 22, transitions
right-aligned at column 60, a dual dialogue side by side), with a title page, page labels at the
top right of every page after the first script page, and pages parted by form feeds or padded to
56 lines. The numbered variants put each heading's number left and right of it.

Run from this folder: python3 make_text_exports.py
"""

import textwrap
import xml.etree.ElementTree as ET

LINES_PER_PAGE = 56
BODY_LINES = 54
RIGHT_EDGE = 60
RIGHT_NUMBER_COLUMN = 62


def text_of(paragraph):
    return ''.join(t.text or '' for t in paragraph.findall('Text'))


def wrapped(text, width):
    return textwrap.wrap(' '.join(text.split()), width, break_long_words=False) or ['']


def dual_block(paragraph):
    speeches = []
    for inner in paragraph.find('DualDialogue').findall('Paragraph'):
        kind = inner.get('Type')
        if kind == 'Character':
            speeches.append([text_of(inner).upper(), []])
        else:
            speeches[-1][1].extend(wrapped(text_of(inner), 24))
    (left_cue, left), (right_cue, right) = speeches
    lines = [(' ' * 6 + left_cue).ljust(38) + right_cue]
    for i in range(max(len(left), len(right))):
        a = left[i] if i < len(left) else ''
        b = right[i] if i < len(right) else ''
        lines.append(((' ' * 2 + a).ljust(30) + b).rstrip())
    return lines


def blocks(fdx_path, numbers, margin):
    """Each block: (lines, is_heading), margin included. Speeches stay in one block."""
    content = ET.parse(fdx_path).getroot().find('Content')
    result = []
    heading_index = 0
    for paragraph in content.findall('Paragraph'):
        kind = paragraph.get('Type')
        text = text_of(paragraph)
        if paragraph.find('DualDialogue') is not None:
            result.append((dual_block(paragraph), False))
        elif kind == 'Scene Heading':
            number = numbers(paragraph, heading_index)
            heading_index += 1
            line = ' '.join(text.upper().split())
            if number:
                line = number.ljust(margin) + line
                line = line.ljust(margin + RIGHT_NUMBER_COLUMN) + number
            else:
                line = ' ' * margin + line
            result.append(([line], True))
        elif kind == 'Character':
            result.append(([' ' * 22 + ' '.join(text.upper().split())], False))
        elif kind in ('Dialogue', 'Parenthetical'):
            indent, width = (10, 35) if kind == 'Dialogue' else (16, 25)
            result[-1][0].extend(' ' * indent + line for line in wrapped(text, width))
        elif kind == 'Transition':
            label = ' '.join(text.upper().split())
            result.append(([' ' * max(35, RIGHT_EDGE - len(label)) + label], False))
        else:
            result.append(([line for line in wrapped(text, 60)], False))
    return [([line if is_heading or not line else ' ' * margin + line for line in lines],
             is_heading) for lines, is_heading in result]


def title_page(title):
    lines = [''] * 20 + [title.center(60).rstrip(), '', 'written by'.center(60).rstrip(), '',
                         'A. Writer'.center(60).rstrip()]
    return lines + [''] * 20 + ['Contact: 555 0100']


def paged(script_blocks, margin, title):
    pages = [[' ' * margin + line if line else '' for line in title_page(title)]]
    page = []
    for lines, heading in script_blocks:
        needed = len(lines) + (1 if page else 0)
        if len(page) + needed > BODY_LINES:
            pages.append(page)
            page = []
        if page:
            page.append('')
        page.extend(lines)
    pages.append(page)
    shifted = []
    for number, page in enumerate(pages):
        lines = [line.rstrip() for line in page]
        if number >= 2:
            label = f'{number}.'
            lines = [' ' * (margin + RIGHT_EDGE + 8 - len(label)) + label, ''] + lines
        shifted.append(lines)
    return shifted


def write(path, pages, form_feeds):
    with open(path, 'w', encoding='utf-8', newline='\n') as out:
        if form_feeds:
            out.write('\f\n'.join('\n'.join(page) + '\n' for page in pages))
        else:
            for page in pages:
                padded = page + [''] * (LINES_PER_PAGE - len(page))
                assert len(padded) == LINES_PER_PAGE
                out.write('\n'.join(padded) + '\n')


def main():
    radio = 'fdx_radio-studio_finaldraft-v5.fdx'
    vikings = 'fdx_vikings-scrambled_v4_dual-dialogue.fdx'
    write('txt_radio-studio_from-fdx.txt',
          paged(blocks(radio, lambda p, i: '', 0), 0, 'RADIO STUDIO'), True)
    write('txt_radio-studio_numbered.txt',
          paged(blocks(radio, lambda p, i: p.get('Number', ''), 10), 10, 'RADIO STUDIO'), False)
    write('txt_vikings-scrambled_from-fdx.txt',
          paged(blocks(vikings, lambda p, i: '', 5), 5, 'VIKINGS'), True)
    write('txt_vikings-scrambled_numbered.txt',
          paged(blocks(vikings, lambda p, i: str(i + 1), 10), 10, 'VIKINGS'), False)


if __name__ == '__main__':
    main()
