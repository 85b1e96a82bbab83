#!/usr/bin/env bash
# Installs a built tree into a scratch folder and checks it as a desktop reads it: the
# programs and their data, the icons at every size, the menu entry (desktop-file-validate),
# the document types (xmllint, then update-mime-database into the scratch folder and a
# lookup of one file of each kind), and that the installed programs run and find their
# data beside their bin folder.
#   check_install.sh BUILD_DIR DESKTOP_PROBE
set -euo pipefail
build=$1
probe=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expect() {  # expect WHAT ACTUAL EXPECTED
  [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/tavo bin/tavo-run share/tavo/translations/qt_dialogs_vi.qm \
  share/tavo/examples/logistic.ptm share/tavo/examples/logistic.vec share/man/man1/tavo-run.1.gz \
  share/applications/tavo.desktop share/mime/packages/tavo.xml; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done

types=(textmodel diagram table graph)
for size in 16 22 24 32 48 64 128 256; do
  for icon in apps/tavo "${types[@]/#/mimetypes/application-x-tavo-}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/$icon.png
    if [ ! -f "$png" ]; then
      fail "no icon $size $icon"
      continue
    fi
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
    expect "size of $png" "$(((w1 << 24) + (w2 << 16) + (w3 << 8) + w4))x$(((h1 << 24) + (h2 << 16) + (h3 << 8) + h4))" "${size}x${size}"
  done
done
for icon in apps/tavo "${types[@]/#/mimetypes/application-x-tavo-}"; do
  [ -f "$prefix/share/icons/hicolor/scalable/$icon.svg" ] || fail "no scalable icon $icon"
done

entry=$prefix/share/applications/tavo.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refused the menu entry"
expect "Exec" "$(grep '^Exec=' "$entry")" "Exec=tavo %F"
expect "Categories" "$(grep '^Categories=' "$entry")" "Categories=Education;Science;"
expect "MimeType" "$(grep '^MimeType=' "$entry")" \
  "MimeType=application/x-tavo-textmodel;application/x-tavo-diagram;application/x-tavo-table;application/x-tavo-graph;"
grep -q '^Name\[vi\]=\|^GenericName\[vi\]=' "$entry" || fail "no Vietnamese name"
grep -q '^Comment\[vi\]=' "$entry" || fail "no Vietnamese comment"

xmllint --noout "$prefix/share/mime/packages/tavo.xml" || fail "xmllint refused the types"
update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused the types"
docs=$scratch/documents
mkdir -p "$docs"
printf '\x02\x01\x06\x03[*]' >"$docs/model.ptm"
printf '\x08\x02\x00' >"$docs/Diagram.VEC"
printf '\x02\x01\x02\x01\x02\x01\x02\x00\x06\x01a' >"$docs/table.tbl"
# A graph file begins with the text "time" (or "phase") as a stream value, which tells it
# apart from a Scream Tracker module (*.stm too) and names it without an extension.
printf '\x06\x04time\x02\x00\x02\x00' >"$docs/graph.stm"
cp "$docs/graph.stm" "$docs/graph"
printf '\x06\x05phase\x02\x00' >"$docs/phase"
examples=$prefix/share/tavo/examples
mapfile -t found < <(XDG_DATA_HOME=$scratch/no-user-data XDG_DATA_DIRS=$prefix/share:/usr/share \
  "$probe" mime "$docs/model.ptm" "$docs/Diagram.VEC" "$docs/table.tbl" "$docs/graph.stm" \
  "$docs/graph" "$docs/phase" "$examples/sir.ptm" "$examples/sir.vec")
expect "type of model.ptm" "${found[0]:-}" application/x-tavo-textmodel
expect "type of Diagram.VEC" "${found[1]:-}" application/x-tavo-diagram
expect "type of table.tbl" "${found[2]:-}" application/x-tavo-table
expect "type of graph.stm" "${found[3]:-}" application/x-tavo-graph
expect "type of a graph without extension" "${found[4]:-}" application/x-tavo-graph
expect "type of a phase graph without extension" "${found[5]:-}" application/x-tavo-graph
expect "type of the example sir.ptm" "${found[6]:-}" application/x-tavo-textmodel
expect "type of the example sir.vec" "${found[7]:-}" application/x-tavo-diagram

# Installed programs run, and find their data in share/tavo beside their bin folder.
cp "$probe" "$prefix/bin/"
for data in translations/qt_dialogs_vi.qm examples/sir.vec; do
  expect "installed $data" "$("$prefix/bin/$(basename "$probe")" data "$data")" \
    "$prefix/share/tavo/$data"
done
status=0
"$prefix/bin/tavo-run" >/dev/null 2>&1 || status=$?
expect "tavo-run without arguments" "$status" 2

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed layout checked"
