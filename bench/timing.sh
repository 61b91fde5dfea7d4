# Timing for the figure scripts (sourced, not run).

# best_seconds RUNS INPUT COMMAND...: the best of RUNS wall times of
# COMMAND reading INPUT (/dev/null for a command that reads its operands),
# its output thrown away.
best_seconds() {
    local runs=$1 input=$2 best="" start end took
    shift 2
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "$@" <"$input" >/dev/null
        end=$(date +%s%N)
        took=$(( end - start ))
        if [[ -z $best || $took -lt $best ]]; then best=$took; fi
    done
    awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

# ratio A B: A / B to three significant digits.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3g", a / b }'; }
