#!/usr/bin/env bash
# Runs the README's GNU parallel lines as they stand there, with the example logistic model as
# model.ptm: the three parts, merged, must be the file of the whole sweep, byte for byte.
#   sweep_with_gnu_parallel.sh TAVO_RUN SOURCE_DIR
set -euo pipefail
tavo_run=$1
source_dir=$2
if ! command -v parallel >/dev/null; then
  echo "GNU parallel is not installed (scripts/bootstrap installs it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$tavo_run" "$work/bin/tavo-run"
export PATH="$work/bin:$PATH"
cp "$source_dir/examples/logistic.ptm" "$work/model.ptm"

readme="$source_dir/README.md"
parts=$(grep -m1 '^parallel tavo-run model.ptm ' "$readme")
merge=$(grep -m1 '^tavo-run --merge sweep.csv part\*.csv$' "$readme")
# The whole sweep: the same command without parallel and the part.
whole=$(sed -e 's/^parallel //' -e 's/ --shard {}\/[0-9]*//' -e 's/ :::.*$//' \
            -e 's/part{}\.csv/whole.csv/' <<<"$parts")

cd "$work"
echo "$parts"
eval "$parts"
echo "$merge"
eval "$merge"
echo "$whole"
eval "$whole"
[ "$(ls part*.csv | wc -l)" -eq 3 ]
[ "$(wc -l <whole.csv)" -gt 100 ]
cmp sweep.csv whole.csv
echo "three parts merged equal the whole sweep"
