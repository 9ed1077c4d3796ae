#!/usr/bin/python3
"""Copies EB Garamond (Debian's fonts-ebgaramond, SIL OFL) into assets/fonts under a family name
of the program's own, "Stupeni Garamond".

The renamed family keeps an installed EB Garamond from mixing with the bundled one: Debian's
EB Garamond Bold has no Cyrillic letters, so the program bundles only Regular and Italic and
lets Qt embolden them. Run from the repository root: /usr/bin/python3 tools/bundle_fonts.py
"""
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = Path("/usr/share/fonts/opentype/ebgaramond")
TARGET = Path("assets/fonts")
FAMILY = "Stupeni Garamond"

STYLES = {"Regular": "EBGaramond12-Regular.otf", "Italic": "EBGaramond12-Italic.otf"}

# Only what Russian and Latin texts need: a smaller face loads faster at start-up.
UNICODES = (list(range(0x20, 0x7F)) + list(range(0xA0, 0x180)) + list(range(0x400, 0x460))
            + [0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x201E, 0x2026, 0x2116, 0x20AC, 0x2212])


def rename(font: TTFont, style: str) -> None:
    names = {
        1: FAMILY,
        2: style,
        4: f"{FAMILY} {style}" if style != "Regular" else FAMILY,
        6: f"StupeniGaramond-{style}",
        16: FAMILY,
        17: style,
    }
    table = font["name"]
    for record in list(table.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17, 18, 21, 22):
            table.removeNames(nameID=record.nameID)
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)
    table.setName(f"{FAMILY} {style}; bundled with Stupeni", 3, 3, 1, 0x409)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [f"StupeniGaramond-{style}"]
        top = cff.topDictIndex[0]
        top.FamilyName = FAMILY
        top.FullName = names[4]


def use_lining_figures(font: TTFont) -> None:
    """Maps the digits to the forms of the font's lnum feature: EB Garamond's default old-style
    figures drop below the line, and a child reads its 6 as the Cyrillic "б"."""
    gsub = font["GSUB"].table
    lining = {}
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag == "lnum":
            for index in record.Feature.LookupListIndex:
                for table in gsub.LookupList.Lookup[index].SubTable:
                    lining.update(getattr(getattr(table, "ExtSubTable", table), "mapping", {}))
    for table in font["cmap"].tables:
        for code in range(ord("0"), ord("9") + 1):
            if table.cmap.get(code) in lining:
                table.cmap[code] = lining[table.cmap[code]]


def main() -> None:
    TARGET.mkdir(parents=True, exist_ok=True)
    for style, file_name in STYLES.items():
        font = TTFont(SOURCE / file_name, recalcTimestamp=False)
        use_lining_figures(font)
        options = subset.Options()
        options.layout_features = ["kern", "liga", "calt", "ccmp", "locl", "mark", "mkmk"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=UNICODES)
        subsetter.subset(font)
        rename(font, style)
        font.save(TARGET / f"StupeniGaramond-{style}.otf")
    licence = Path("/usr/share/doc/fonts-ebgaramond/copyright")
    if licence.exists():
        (TARGET / "EBGaramond-COPYRIGHT.txt").write_text(licence.read_text())


if __name__ == "__main__":
    main()
