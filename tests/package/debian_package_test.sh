#!/usr/bin/env bash
# Makes the Debian package from the build folder, checks it with lintian, unpacks it into a
# folder of its own and runs what it installed there as an ordinary user would: the programs
# find their data beside bin/ in share/nuvar and write only to the user's XDG folders.
#   debian_package_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
for tool in cpack lintian dpkg-deb; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/nuvar_*.deb)
echo "package: $(basename "$deb")"

status=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
check "lintian finds no error" test "$status" -eq 0

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6core6 libqt6multimedia6 libsqlite3-0 libicu72 qt6-speech-flite-plugin tzdata libqt6sql6-sqlite; do
    check "depends on $package" grep -q "$package" <<<"$depends"
done

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
for file in bin/nuvar bin/nuvar-cli share/nuvar/nuvar.db share/nuvar/nuvarhelp.html share/nuvar/adan/adan.wav \
    share/applications/nuvar.desktop share/icons/hicolor/scalable/apps/nuvar.svg \
    share/icons/hicolor/symbolic/apps/nuvar-symbolic.svg share/metainfo/io.github.brenlo.nuvar.metainfo.xml \
    share/man/man1/nuvar.1.gz share/man/man1/nuvar-cli.1.gz share/bash-completion/completions/nuvar-cli \
    share/zsh/vendor-completions/_nuvar-cli share/fish/vendor_completions.d/nuvar-cli.fish; do
    check "installs $file" test -e "$usr/$file"
done
check "the moon pictures and clock faces are there" test -n "$(ls "$usr/share/nuvar/moon" "$usr/share/nuvar/clocks")"
check "the desktop entry starts the installed program" grep -qx 'Exec=nuvar' "$usr/share/applications/nuvar.desktop"

# As an ordinary user (nobody when this runs as root), with a HOME of its own; the unpacked tree
# belongs to root and must stay unwritten.
home=$work/home
mkdir -p "$home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$home"
    chmod 755 "$work"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
run() {
    env -i PATH=/usr/bin:/bin HOME="$home" LC_ALL=C.UTF-8 TZ=UTC "${as_user[@]}" "$@"
}
tree() { find "$work/root" -printf '%p %s %T@\n' | sort | md5sum; }
before=$(tree)
check "nuvar-cli finds the shipped cities" grep -q Mecca <<<"$(run "$usr/bin/nuvar-cli" city search Mecca --limit 1 2>&1)"
check "nuvar-cli computes" grep -q '^Zuhr' <<<"$(run "$usr/bin/nuvar-cli" times --lat 21.4 --lon 39.8 --tz 3 2>&1)"
check "nuvar-cli names its version" grep -q '^nuvar-cli [0-9]' <<<"$(run "$usr/bin/nuvar-cli" --version 2>&1)"
check "nuvar names its version without a display" grep -q '^nuvar [0-9]' <<<"$(run "$usr/bin/nuvar" --version 2>&1)"
run "$usr/bin/nuvar-cli" location set --city "Mecca, Mecca Region, Saudi Arabia" >/dev/null 2>&1
check "a chosen city is stored in the user's own database" test -f "$home/.local/share/nuvar/nuvar.db"
check "and is the current location from then on" grep -q Mecca <<<"$(run "$usr/bin/nuvar-cli" location show 2>&1)"
check "nothing was written into the installed tree" test "$(tree)" = "$before"

# The manual page reads cleanly and the completion loads and completes the commands.
if command -v man >/dev/null; then
    check "man nuvar-cli shows the page" bash -c 'MANWIDTH=80 man -l "$1" 2>&1 | grep -q "next --watch"' _ "$usr/share/man/man1/nuvar-cli.1.gz"
fi
check "bash completes nuvar-cli's commands" bash -c '
    source "$1"; COMP_WORDS=(nuvar-cli ne); COMP_CWORD=1; _nuvar_cli; [ "${COMPREPLY[*]}" = next ]' _ \
    "$usr/share/bash-completion/completions/nuvar-cli"
[ "$failures" -eq 0 ]
