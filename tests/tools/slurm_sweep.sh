#!/usr/bin/env bash
# The sample sweep through a real two-node Slurm cluster on this machine (scripts/slurm-local):
# both nodes run cells, and summary.csv is byte for byte the local run's. The cluster's results
# folder has a hostile name (blanks, quotes, Slurm's % patterns, shell substitutions, non-ASCII):
# no command in it runs and the logs are where the scripts say. Exits 77 (skipped) only when the
# cluster cannot start here.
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
cluster="$work/cluster it's \"100%\" %A_%a %j %%x \$(touch injected) \`touch injected\` #x Zürich"
mkdir "$work/submit"
submitted=$(cd "$work/submit" && "$batch" --sweep "$plan" --results "$cluster" --slurm)
echo "$submitted"
array=$(sed -n 's/^array job //p' <<<"$submitted")
collect=$(sed -n 's/^collect job //p' <<<"$submitted")
for _ in $(seq 600); do
  [ -z "$(squeue -h -j "$collect" 2>/dev/null)" ] && break
  sleep 0.5
done
ls -la "$cluster/logs"
cat "$cluster"/logs/*
# One log a task and one of the collect job, named by their job numbers, and nothing else.
last_task=$(sed -n 's/^#SBATCH --array=0-//p' "$cluster/sweep.sbatch")
expected=("collect-$collect.out")
for task in $(seq 0 "$last_task"); do expected+=("cells-${array}_$task.out"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(ls "$cluster/logs" | sort)
for node in n1 n2; do
  grep -q "^node=$node " "$cluster"/logs/cells-*.out || { echo "node $node ran no cell" >&2; exit 1; }
done
injected=$(find "$work" -name 'injected*')
[ -z "$injected" ] || { echo "a command in the folder's name ran: $injected" >&2; exit 1; }
cmp "$work/local/summary.csv" "$cluster/summary.csv"
echo "the cluster's summary.csv is the local run's"
