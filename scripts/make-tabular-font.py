#!/usr/bin/python3
"""Writes a tabular-figures instance of an Inter face: its `tnum` substitutions applied to the
character map, so digits (and the separators the feature covers) share one advance without any
font-feature switch, under the family name "Inter Tabular". Where a weight draws one tabular
digit a unit narrower, the digits get the widest advance.

Usage: make-tabular-font.py SOURCE.otf TARGET.otf
"""
import sys

from fontTools.ttLib import TTFont

FAMILY = "Inter"
TABULAR = "Inter Tabular"


def tabular_mapping(font):
    """The one-to-one substitutions of the font's `tnum` feature, glyph name to glyph name."""
    gsub = font["GSUB"].table
    lookups = set()
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag == "tnum":
            lookups.update(record.Feature.LookupListIndex)
    mapping = {}
    for index in sorted(lookups):
        lookup = gsub.LookupList.Lookup[index]
        for table in lookup.SubTable:
            if lookup.LookupType == 7:
                table = table.ExtSubTable
            mapping.update(getattr(table, "mapping", None) or {})
    return mapping


def apply_to_cmap(font, mapping):
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap = {code: mapping.get(glyph, glyph) for code, glyph in table.cmap.items()}


def equal_digits(font):
    """One advance for every digit: the widest one's (a weight may draw one a unit narrower)."""
    cmap = font.getBestCmap()
    metrics = font["hmtx"].metrics
    glyphs = [cmap[ord(digit)] for digit in "0123456789"]
    widest = max(metrics[glyph][0] for glyph in glyphs)
    for glyph in glyphs:
        metrics[glyph] = (widest, metrics[glyph][1])


def rename(font):
    def renamed(text):
        if text.startswith(FAMILY + "-"):
            return text.replace(FAMILY + "-", TABULAR.replace(" ", "") + "-", 1)
        if text == FAMILY or text.startswith(FAMILY + " "):
            return TABULAR + text[len(FAMILY):]
        return text

    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 6, 16):
            record.string = renamed(record.toUnicode())
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [renamed(name) for name in cff.fontNames]
        for top in cff.topDictIndex:
            for key in ("FamilyName", "FullName"):
                if hasattr(top, key):
                    setattr(top, key, renamed(getattr(top, key)))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    font = TTFont(sys.argv[1])
    mapping = tabular_mapping(font)
    cmap = font.getBestCmap()
    if not all(cmap.get(ord(digit)) in mapping for digit in "0123456789"):
        sys.exit(sys.argv[1] + " has no tabular figures")
    apply_to_cmap(font, mapping)
    equal_digits(font)
    rename(font)
    font.save(sys.argv[2])


if __name__ == "__main__":
    main()
