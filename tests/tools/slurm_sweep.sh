#!/usr/bin/env bash
# The sample sweep through a real two-node Slurm cluster on this machine (scripts/slurm-local):
# both nodes run cells, and summary.csv is byte for byte the local run's. Exits 77 (skipped)
# only when the cluster cannot start here.
set -euo pipefail
batch=$1
source_dir=$2
work=$(mktemp -d)
chmod 0755 "$work"
export ORVENIX_SLURM_DIR=$work/slurm HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_RUNTIME_DIR=$work/run
mkdir -m 0700 -p "$HOME" "$XDG_RUNTIME_DIR"
finish() {
  "$source_dir/scripts/slurm-local" stop || true
  rm -rf "$work"
}
trap finish EXIT

if ! started=$("$source_dir/scripts/slurm-local" start 2>"$work/start.log"); then
  echo "skipped: Slurm cannot start on this machine:" && tail -n 20 "$work/start.log"
  exit 77
fi
eval "$started"

plan=$source_dir/samples/sweep.json
"$batch" --sweep "$plan" --results "$work/local" --jobs 2
submitted=$("$batch" --sweep "$plan" --results "$work/cluster" --slurm)
echo "$submitted"
collect=$(sed -n 's/^collect job //p' <<<"$submitted")
for _ in $(seq 600); do
  [ -z "$(squeue -h -j "$collect" 2>/dev/null)" ] && break
  sleep 0.5
done
cat "$work"/cluster/logs/*
for node in n1 n2; do
  grep -q "^node=$node " "$work"/cluster/logs/cells-*.out || { echo "node $node ran no cell" >&2; exit 1; }
done
cmp "$work/local/summary.csv" "$work/cluster/summary.csv"
echo "the cluster's summary.csv is the local run's"
