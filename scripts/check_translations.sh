#!/usr/bin/env bash
# Fails when a translation lacks a text: lupdate is run on a copy of translations/*.ts (the
# files themselves are left alone), and every text that the copy holds as new, unfinished or
# empty is named, with its file and context.
#   NUVAR_LUPDATE   the lupdate program (default: Qt 6's)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
copy=$(mktemp -d "${TMPDIR:-/tmp}/nuvar-translations.XXXXXX")
trap 'rm -rf "$copy"' EXIT
cp "$root"/translations/nuvar_*.ts "$copy"/
bash "$root/scripts/update_translations.sh" "$copy"
python3 - "$copy"/nuvar_*.ts <<'PYTHON'
import os
import sys
import xml.etree.ElementTree as ET

missing = 0
for path in sys.argv[1:]:
    name = os.path.basename(path)
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [] if translation is None else translation.findall("numerusform")
            texts = [form.text or "" for form in forms] or [translation.text or "" if translation is not None else ""]
            if any(not text.strip() for text in texts):
                state = "untranslated"
            elif translation.get("type") in ("unfinished", "new"):
                state = "unfinished"
            else:
                continue
            print(f'{name}: {context.findtext("name", "")}: "{message.findtext("source", "")}" is {state}')
            missing += 1
if missing:
    print(f"{missing} texts are not translated; see TRANSLATING.md", file=sys.stderr)
    sys.exit(1)
print(f"Translations: every text of {len(sys.argv) - 1} languages is translated")
PYTHON
