#!/usr/bin/env python3
"""The Studio's shipped translations are whole and up to date.

  translations_test.py LUPDATE INCLUDE_DIR TS_FILE... -- SOURCE...

Fails, naming each string, when a .ts file has a message left untranslated,
marked unfinished or vanished, or whose translation drops a placeholder (%1)
or the source's mnemonic (&); and when lupdate, run over the sources into a
copy of the .ts file with the build's options, finds a string the shipped
file lacks (a word added or changed since it was translated) or drops one.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# As src/studio/CMakeLists.txt runs it.
LUPDATE_OPTIONS = ["-locations", "none", "-no-obsolete"]


def messages(ts_path):
    """(context, source) -> (translation text or None, its type) of a .ts file."""
    found = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            text = None if translation is None else (translation.text or "")
            kind = None if translation is None else translation.get("type")
            found[(name, message.findtext("source"))] = (text, kind)
    return found


def placeholders(text):
    return sorted(re.findall(r"%\d+", text))


def has_mnemonic(text):
    return re.search(r"&[^&\s]", text.replace("&&", "")) is not None


def faults_of(found):
    faults = []
    for (context, source), (text, kind) in sorted(found.items()):
        where = f"{context}: {source!r}"
        if kind in ("unfinished", "vanished", "obsolete") or not text:
            faults.append(f"no translation ({kind or 'empty'}) for {where}")
            continue
        if placeholders(source) != placeholders(text):
            faults.append(f"placeholders {placeholders(text)} in {text!r} for {where}")
        if has_mnemonic(source) and not has_mnemonic(text):
            faults.append(f"no mnemonic in {text!r} for {where}")
    return faults


def main():
    lupdate, include, *rest = sys.argv[1:]
    split = rest.index("--")
    ts_files, sources = rest[:split], rest[split + 1:]
    faults = []
    for ts in map(Path, ts_files):
        shipped = messages(ts)
        faults += [f"{ts.name}: {fault}" for fault in faults_of(shipped)]
        with tempfile.TemporaryDirectory() as folder:
            fresh_path = Path(folder) / ts.name
            shutil.copy(ts, fresh_path)
            subprocess.run([lupdate, "-silent", "-I", include, *LUPDATE_OPTIONS, *sources,
                            "-ts", str(fresh_path)], check=True)
            # A word gone from the sources stays in the copy as vanished.
            fresh = {key: value for key, value in messages(fresh_path).items()
                     if value[1] not in ("vanished", "obsolete")}
        for context, source in sorted(fresh.keys() - shipped.keys()):
            faults.append(f"{ts.name}: not in the file, so untranslated: {context}: {source!r}")
        for context, source in sorted(shipped.keys() - fresh.keys()):
            faults.append(f"{ts.name}: no longer in the sources: {context}: {source!r}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults; `cmake --build BUILD --target update_translations`, "
              "then translate what it marks unfinished")
        return 1
    print(f"{len(ts_files)} translations whole and up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
