# Job numbers from the CUPS server, for test scripts that look for the job a
# print made. CUPS keeps only so many jobs (MaxJobs) and drops the oldest
# finished ones, so jobs are told apart by their numbers, never counted.
# Sourced.

# newest_job WHICH [QUEUE]: the number of the newest job among WHICH
# (completed, not-completed or all) of the queue, or of every queue when none
# is given; 0 when there is none.
newest_job() {
  lpstat -W "$1" -o ${2:+"$2"} 2>/dev/null \
    | awk '{ n = $1; sub(/.*-/, "", n); if (n + 0 > last) last = n + 0 } END { print last + 0 }'
}
