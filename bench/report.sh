# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The start-up benchmarks' report, sourced by bench/run.sh and bench/windows.sh: rows of a
# Markdown table comparing the program with its bare window, from the lines first_frame printed
# for each (bench/first_frame.cpp), in "$work/bruchtrainer.txt" and "$work/bare.txt".

# Median, minimum and maximum of one field (first_frame_ms, peak_kib, libraries) of a results file.
stats() {
  sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" | sort -n |
    awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                              printf "%s %s %s\n", m, v[1], v[NR] }'
}
row() { # name unit field
  read -r m1 lo1 hi1 < <(stats "$work/bruchtrainer.txt" "$3")
  read -r m2 lo2 hi2 < <(stats "$work/bare.txt" "$3")
  awk -v n="$1" -v u="$2" -v m1="$m1" -v lo1="$lo1" -v hi1="$hi1" -v m2="$m2" -v lo2="$lo2" -v hi2="$hi2" \
    'BEGIN { printf "| %s (median, min–max) | %s %s (%s–%s) | %s %s (%s–%s) | %.3f |\n", n, m1, u, lo1, hi1, m2, u, lo2, hi2, m1 / m2 }'
}
machine() {
  echo "Machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1), $(free -g | awk '/Mem:/ { print $2 }') GiB;" \
    "$(. /etc/os-release && echo "$PRETTY_NAME")$*."
}
