#!/usr/bin/env bash
# Refreshes the translation files from the sources: texts new in the code are added (unfinished),
# texts gone from it are dropped, and no source locations are written, so a change of line numbers
# leaves the files alone.
#   update_translations.sh           the files in translations/
#   update_translations.sh FOLDER    the nuvar_*.ts files in FOLDER instead (the check uses a copy)
#   NUVAR_LUPDATE                    the lupdate program (default: Qt 6's)
# Every folder of src/ is read except src/cli: the command line speaks English only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=${1:-$root/translations}
lupdate=${NUVAR_LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate || true)
[ -n "$lupdate" ] || { echo "lupdate not found (Debian: qt6-l10n-tools); set NUVAR_LUPDATE" >&2; exit 1; }

sources=()
for entry in "$root"/src/*/; do
  [ "$(basename "$entry")" = cli ] || sources+=("${entry%/}")
done
shopt -s nullglob
ts_files=("$folder"/nuvar_*.ts)
((${#ts_files[@]})) || { echo "no nuvar_*.ts files in $folder" >&2; exit 1; }
# lupdate's parser says it skips the members of classes declared elsewhere; nothing is lost by that.
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h -I "$root/src" "${sources[@]}" -ts "${ts_files[@]}" \
  2> >(grep -v 'Ignoring definition of undeclared qualified class' >&2)
