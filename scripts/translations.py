#!/usr/bin/env python3
"""The interface translations (app/resources/translations/lumora_<file>.ts).

  translations.py refresh   brings every file up to the sources with lupdate (new texts come in
                            unfinished, vanished ones go) and lists what is left to translate
  translations.py check     fails when a refresh would change a file, or when an entry is
                            unfinished or empty, loses a placeholder of its source or leaves a
                            plural form empty, breaks a rule of its language's writing (below), or
                            when a Russian literal is given to no lookup

Two contexts: "Lumora", the application's texts (Lumora::tr, qsTranslate("Lumora", ...)), and
"LumoraKit", the engine's (Localization::text and Localization::key literals, passed to lupdate
through a generated list). Russian is the source language: its file holds plural forms only.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "app", "resources", "translations")
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
CYRILLIC = re.compile("[А-Яа-яЁё]")
KIT_CALL = re.compile(r"Localization::(?:text|key)\(\s*(" + LITERAL + r"(?:\s*" + LITERAL + r")*)")
# What may hold Russian literals that are not interface texts: the languages' own names, the
# byte-count units the locale chooses, and the kit's gallery (a developer's tool).
EXEMPT = ("app/shell/model/InterfaceLanguages.h", "app/kit/text/ByteCountFormatter.cpp",
          "app/gallery/")
LOOKUP = re.compile(r"(?:\b(?:qsTr|tr|QT_TR_NOOP|Localization::text|Localization::key)\s*\(\s*"
                    r"|\b(?:qsTranslate|translate|QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP)\s*\(\s*"
                    + LITERAL + r"\s*,\s*)$")


def ts_files():
    return sorted(os.path.join(FOLDER, f) for f in os.listdir(FOLDER)
                  if f.startswith("lumora_") and f.endswith(".ts"))


def sources(top, extensions):
    for folder, _, files in sorted(os.walk(os.path.join(ROOT, top))):
        for name in sorted(files):
            if name.endswith(extensions):
                yield os.path.join(folder, name)


def code_only(text):
    """The text with comments blanked, keeping offsets."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group())
    return re.sub(r"//[^\n]*|/\*.*?\*/|" + LITERAL, lambda m: m.group() if m.group().startswith('"')
                  else blank(m), text, flags=re.S)


def kit_texts():
    texts = []
    for path in sources("engine", (".cpp", ".h")):
        with open(path, encoding="utf-8") as f:
            for match in KIT_CALL.finditer(code_only(f.read())):
                texts.append(match.group(1))
    return sorted(set(texts))


def unlooked_literals():
    """Russian literals of the application and the engine that no lookup receives."""
    found = []
    for top in ("app", "engine"):
        for path in sources(top, (".cpp", ".h", ".qml")):
            relative = os.path.relpath(path, ROOT)
            if relative.startswith(EXEMPT):
                continue
            with open(path, encoding="utf-8") as f:
                text = code_only(f.read())
            for match in re.finditer(LITERAL, text):
                if not CYRILLIC.search(match.group()):
                    continue
                before = text[:match.start()]
                if before.rstrip().endswith('"') or LOOKUP.search(before[-300:]):
                    continue  # a continuation of a literal, or one given to a lookup
                line = text.count("\n", 0, match.start()) + 1
                found.append("%s:%d: %s" % (relative, line, match.group()[:80]))
    return found


def run_lupdate(folder):
    """Brings the .ts files in `folder` up to the sources."""
    with tempfile.TemporaryDirectory() as scratch:
        kit = os.path.join(scratch, "LumoraKitTexts.cpp")
        with open(kit, "w", encoding="utf-8") as f:
            f.write("// The engine's texts, for lupdate only.\n")
            for literal in kit_texts():
                f.write('QT_TRANSLATE_NOOP("LumoraKit", %s);\n' % literal)
        for path in sorted(os.listdir(folder)):
            if not (path.startswith("lumora_") and path.endswith(".ts")):
                continue
            arguments = [LUPDATE, "-silent", "-locations", "none", "-no-obsolete",
                         "-extensions", "cpp,h,qml", os.path.join(ROOT, "app"), kit]
            if path == "lumora_ru.ts":
                arguments.append("-pluralonly")
            arguments += ["-ts", os.path.join(folder, path)]
            result = subprocess.run(arguments, capture_output=True, text=True)
            if result.returncode != 0:
                sys.exit("lupdate failed on %s:\n%s" % (path, result.stderr))


def messages(path):
    """(context, source, comment) -> (numerus, type, forms) of every entry."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [n.text or "" for n in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = (message.get("numerus") == "yes", translation.get("type"), forms)
    return found


# What a language's texts must not hold, with why: Japanese quotes names with 「」 and writes
# ： and 、 where Latin text writes ": " and ", ", and in
# Brazilian Portuguese interfaces "excluir" means delete, which a cleaning program must never seem
# to say where it means leave out.
WRITING = {
    "lumora_ja.ts": [(re.compile("[\u201c\u201d\u00ab\u00bb\"]"), "quotes are 「」"),
                     (re.compile("[:,] "), "separators are ： and 、")],
    "lumora_pt_BR.ts": [(re.compile(r"\bexclu(?:ir|i|a|as|am|ído|ída|ídos|ídas)\b", re.I),
                         "«excluir» reads as delete: leave out is «deixar de fora»")],
}


def placeholders(text):
    return sorted(set(re.findall(r"%(?:L?n|\d+)", text)))


def problems(path):
    name = os.path.basename(path)
    found = []
    for (context, source, comment), (numerus, kind, forms) in messages(path).items():
        where = "%s: %s «%s»%s" % (name, context, source, " (%s)" % comment if comment else "")
        if kind in ("unfinished", "vanished", "obsolete"):
            found.append(where + ": not finished")
            continue
        wanted = placeholders(source)
        for form in forms:
            if not form.strip():
                found.append(where + ": an empty %s" % ("plural form" if numerus else "text"))
            elif placeholders(form) != wanted:
                found.append(where + ": placeholders %s, the source has %s" %
                             (placeholders(form), wanted))
            for pattern, why in WRITING.get(name, []):
                if pattern.search(form):
                    found.append(where + ": «%s»: %s" % (form, why))
    return found


def unfinished(path):
    return [source for (_, source, _), (_, kind, _) in messages(path).items() if kind == "unfinished"]


def refresh():
    run_lupdate(FOLDER)
    for path in ts_files():
        left = unfinished(path)
        if left:
            print("%s: %d unfinished" % (os.path.basename(path), len(left)))
            for source in left:
                print("    " + source)
    for line in unlooked_literals():
        print("no lookup: " + line)


def check():
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for path in ts_files():
            shutil.copy(path, scratch)
        run_lupdate(scratch)
        for path in ts_files():
            before = messages(path)
            after = messages(os.path.join(scratch, os.path.basename(path)))
            for key in sorted(set(after) - set(before)):
                failures.append("%s: missing «%s» (%s)" % (os.path.basename(path), key[1], key[0]))
            for key in sorted(set(before) - set(after)):
                failures.append("%s: obsolete «%s» (%s)" % (os.path.basename(path), key[1], key[0]))
            for key in sorted(set(before) & set(after)):
                if len(before[key][2]) != len(after[key][2]):
                    failures.append("%s: «%s» has %d plural forms, the language %d" %
                                    (os.path.basename(path), key[1], len(before[key][2]),
                                     len(after[key][2])))
    for path in ts_files():
        failures += problems(path)
    failures += ["no lookup: " + line for line in unlooked_literals()]
    for failure in failures:
        print(failure)
    if failures:
        print("%d problems; `make translations` refreshes the files and lists what is left" %
              len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "refresh":
        refresh()
    elif command == "check":
        sys.exit(check())
    else:
        sys.exit(__doc__)
