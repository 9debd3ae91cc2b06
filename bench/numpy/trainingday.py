"""Training days per second of our training day written with numpy, as a plain numpy user would.

Each day runs the forward pass (arctan on hidden levels, the output level linear), the Jacobian of
the outputs down the levels and the weight update, over float64 arrays, on the shapes of the kernel
benchmark (bench/kernel.cpp). The lines follow Google Benchmark's console output so the figures
read beside bench_kernel's and bench_fann's; days/s counts CPU time, as its rate counters do.
"""

import argparse
import time

import numpy as np

SHAPES = {
    "T4_9_6_4": (9, 6, 4),
    "T24_49_34_24": (49, 34, 24),
    "L4_49_256_256_24": (49, 256, 256, 24),
}
DAY_COUNT = 500
LEARNING_RATE = 0.26595


def padded(values, length):
    """The first length cells of values; cells beyond the level's size read as 0."""
    out = np.zeros(length)
    count = min(length, values.size)
    out[:count] = values[:count]
    return out


def train_day(weights, inputs, targets):
    """One day: weights[k] maps level k + 1 to level k + 2 (levels counted from 1) and is updated in place."""
    activations = [inputs]
    for k, w in enumerate(weights):
        level = w @ activations[-1]
        activations.append(np.arctan(level) if k < len(weights) - 1 else level)
    outputs = activations[-1]

    # jacobians[k][j, i]: how output j moves with cell i of level k + 1, its divisor read at index j.
    jacobians = [None] * len(activations)
    jacobians[-1] = np.eye(outputs.size)
    for k in range(len(activations) - 2, 0, -1):
        divisor = padded(activations[k + 1], outputs.size) ** 2 + 1
        jacobians[k] = (jacobians[k + 1] @ weights[k]) / divisor[:, None]

    errors = targets - outputs
    for k, w in enumerate(weights):
        pull = (jacobians[k + 1].T @ errors) / (activations[k + 1] ** 2 + 1)
        w += np.outer(pull, activations[k]) * (LEARNING_RATE * 0.001)


def run_days(weights, days, first, count):
    for n in range(count):
        inputs, targets = days[(first + n) % len(days)]
        train_day(weights, inputs, targets)


def measure(sizes, min_time, rng):
    """Runs more days each round, as Google Benchmark does, until a round takes min_time of CPU time."""
    weights = [rng.uniform(-0.1, 0.1, (rows, columns)) for columns, rows in zip(sizes, sizes[1:])]
    days = [(rng.standard_normal(sizes[0]), 0.1 * rng.standard_normal(sizes[-1])) for _ in range(DAY_COUNT)]
    first = 0
    count = 1
    while True:
        wall_start, cpu_start = time.perf_counter(), time.process_time()
        run_days(weights, days, first, count)
        wall, cpu = time.perf_counter() - wall_start, time.process_time() - cpu_start
        first += count
        if cpu >= min_time:
            return count, wall, cpu
        multiplier = min_time * 1.4 / max(cpu, 1e-9) if cpu / min_time > 0.1 else 10.0
        count = max(int(count * multiplier), count + 1)


def human(value):
    for scale, suffix in ((1e9, "G"), (1e6, "M"), (1e3, "k")):
        if value >= scale:
            return f"{value / scale:.6g}{suffix}"
    return f"{value:.6g}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--min-time", type=float, default=0.5, help="CPU seconds per shape (default 0.5)")
    args = parser.parse_args()
    rng = np.random.default_rng(7)
    print(f"numpy {np.__version__}, float64")
    header = f"{'Benchmark':<30}{'Time':>13}{'CPU':>17}{'Iterations':>13} UserCounters..."
    print("-" * len(header), header, "-" * len(header), sep="\n")
    for name, sizes in SHAPES.items():
        count, wall, cpu = measure(sizes, args.min_time, rng)
        print(
            f"{'numpy/' + name:<30}{wall / count * 1e9:>10.0f} ns{cpu / count * 1e9:>14.0f} ns{count:>13}"
            f" days/s={human(count / cpu)}/s"
        )


if __name__ == "__main__":
    main()
