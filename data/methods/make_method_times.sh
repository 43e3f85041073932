#!/bin/sh
# Regenerate method_times.csv, the reference times the named calculation methods are tested
# against. Only this script needs npm; the build and the tests read the committed CSV.
#
#   sh data/methods/make_method_times.sh            # installs the package into a temporary folder
#   sh data/methods/make_method_times.sh DIR        # uses DIR/node_modules from an earlier install
set -eu
here=$(cd "$(dirname "$0")" && pwd)
package=adhan@4.4.6
if [ $# -ge 1 ]; then
    modules=$1
else
    modules=$(mktemp -d)
    trap 'rm -rf "$modules"' EXIT
    (cd "$modules" && npm init -y >/dev/null && npm install --no-audit --no-fund --ignore-scripts "$package" >/dev/null)
fi
TZ=UTC NODE_PATH="$modules/node_modules" node "$here/method_times.cjs" >"$here/method_times.csv.new"
mv "$here/method_times.csv.new" "$here/method_times.csv"
echo "wrote $here/method_times.csv"
