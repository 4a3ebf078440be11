#!/usr/bin/env bash
# A balance sweep spread over a real scheduler, as README.md's "Spreading a balance run" says:
# a single-node Slurm (munge, slurmctld, slurmd from Debian's packages, started by hand) runs a
# job array of `inkfront balance --shard`, `balance --merge` sums the shards up, and the result
# must equal one unsharded run byte for byte; the same with GNU parallel. A merge with a shard
# left out must be refused. Everything runs in network and process namespaces of its own: every
# daemon is stopped by its PID however the test ends, and nothing it started outlives it.
#   sweep_test.sh PROGRAM
# INKFRONT_CLUSTER_BREAK=slurmctld starts the controller on a configuration it refuses, to show
# how a scheduler that fails to start is reported.
set -euo pipefail
program=$(realpath "$1")

# Loopback only; glibc's getaddrinfo (AI_ADDRCONFIG) finds no address for a name while lo holds
# nothing but 127.0.0.1, so a second one goes on it. `ip netns exec` would remount /sys, which
# slurmd needs as it is.
if [ -z "${INKFRONT_CLUSTER_NETNS:-}" ]; then
  # The namespaces and the daemons want root; ctest shows status 77 as skipped.
  [ "$(id -u)" = 0 ] || { echo "cluster: needs root (network namespace, Slurm's daemons)" >&2; exit 77; }
  exec unshare --net --pid --fork --mount --mount-proc env INKFRONT_CLUSTER_NETNS=1 "$0" "$@"
fi
ip link set lo up
ip addr add 127.0.0.2/8 dev lo

work=$(mktemp -d)
pids=()
stop_daemons() {
  local pid
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  pids=()
}
trap 'stop_daemons; rm -rf "$work"' EXIT

fail() { echo "cluster: $*" >&2; exit 1; }
# The daemon's own words when it did not come up: the last error line of its log.
daemon_failed() {
  local name=$1 log=$2
  local line
  line=$(grep -iE 'error|fatal' "$log" | tail -n1)
  fail "$name did not start: ${line:-$(tail -n1 "$log")}"
}
wait_for() {  # NAME LOG PID COMMAND...: until COMMAND succeeds, or the daemon has died
  local name=$1 log=$2 pid=$3
  shift 3
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || daemon_failed "$name" "$log"
    sleep 0.1
  done
  daemon_failed "$name" "$log"
}

# The runs: two stages by three seeds, short levels, as four shards.
runs=(--stages 1,3 --seeds 1-3 --max-frames 600 --jobs 1)
shards=4
# JSON rows: the table's last line holds the wall time, which no two runs share.
"$program" balance "${runs[@]}" --json >"$work/whole.txt" 2>"$work/whole.err"

# munge: a key of its own and a socket in the work folder.
mkdir -p "$work/munge" "$work/state" "$work/spool"
chmod 711 "$work" "$work/munge"
head -c 1024 /dev/urandom >"$work/munge/munge.key"
chmod 400 "$work/munge/munge.key"
socket=$work/munge/munge.socket
munged -F -f --key-file="$work/munge/munge.key" --socket="$socket" \
  --log-file="$work/munge/munged.log" --pid-file="$work/munge/munged.pid" \
  --seed-file="$work/munge/munged.seed" >>"$work/munge/munged.log" 2>&1 &
pids+=($!)
wait_for munged "$work/munge/munged.log" "${pids[-1]}" test -S "$socket"

cpus=$(nproc)
cat >"$work/slurm.conf" <<CONF
ClusterName=inkfront
SlurmctldHost=localhost
SlurmUser=$(id -un)
AuthType=auth/munge
AuthInfo=socket=$socket
CredType=cred/munge
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SchedulerType=sched/builtin
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
JobAcctGatherType=jobacct_gather/none
MpiDefault=none
ReturnToService=2
NodeName=localhost CPUs=$cpus State=UNKNOWN
PartitionName=sweep Nodes=localhost Default=YES MaxTime=INFINITE State=UP
CONF
if [ "${INKFRONT_CLUSTER_BREAK:-}" = slurmctld ]; then
  echo "SelectType=select/no_such_plugin" >>"$work/slurm.conf"
fi
export SLURM_CONF=$work/slurm.conf
slurmctld -D -f "$SLURM_CONF" >>"$work/slurmctld.log" 2>&1 &
pids+=($!)
wait_for slurmctld "$work/slurmctld.log" "${pids[-1]}" scontrol ping
slurmd -D -N localhost -f "$SLURM_CONF" >>"$work/slurmd.log" 2>&1 &
pids+=($!)
wait_for slurmd "$work/slurmd.log" "${pids[-1]}" sh -c 'sinfo -h -N -o %t | grep -Eq "^(idle|mix|alloc)"'

# The job array of README.md: one task per shard, each writing its own file.
mkdir -p "$work/slurm"
cat >"$work/sweep.sbatch" <<JOB
#!/bin/sh
#SBATCH --array=0-$((shards - 1))
#SBATCH --output=$work/slurm/shard_%a.jsonl
#SBATCH --error=$work/slurm/shard_%a.err
exec "$program" balance ${runs[*]} --shard \$SLURM_ARRAY_TASK_ID/$shards
JOB
job=$(sbatch --parsable --wait "$work/sweep.sbatch") || fail "the job array $job failed: $(cat "$work"/slurm/*.err 2>/dev/null | tail -n1)"
"$program" balance --json --merge "$work"/slurm/shard_*.jsonl >"$work/slurm.txt"
cmp "$work/whole.txt" "$work/slurm.txt" || fail "the Slurm shards merged differ from one run"
stop_daemons

# GNU parallel on this machine, the same shards.
mkdir -p "$work/parallel"
parallel --will-cite -j "$shards" \
  "'$program' balance ${runs[*]} --shard {}/$shards > '$work/parallel/shard_{}.jsonl' 2>/dev/null" \
  ::: $(seq 0 $((shards - 1)))
"$program" balance --json --merge "$work"/parallel/shard_*.jsonl >"$work/parallel.txt"
cmp "$work/whole.txt" "$work/parallel.txt" || fail "the parallel shards merged differ from one run"

# A shard left out is refused, not summed up as a smaller run.
if "$program" balance --merge "$work"/slurm/shard_0.jsonl "$work"/slurm/shard_1.jsonl \
     "$work"/slurm/shard_3.jsonl >/dev/null 2>"$work/dropped.txt"; then
  fail "a merge without shard 2 was taken"
fi
# Every process of the namespace but this shell and the ps asking.
ps -e -o pid=,comm= >"$work/processes.txt"
leftover=$(awk -v me=$$ '$1 != me && $2 != "ps"' "$work/processes.txt")
[ -z "$leftover" ] || fail "left running: $leftover"
echo "cluster: $shards Slurm and $shards parallel shards merged equal one run; $(cat "$work/dropped.txt")"
