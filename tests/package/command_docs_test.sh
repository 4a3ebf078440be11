#!/usr/bin/env bash
# The manual page and the shell completions say what --help says: every option that a command's
# --help lists is in the command's part of the manual and in the bash and zsh completions, and
# bash completes each command's options and an option's choices.
#   command_docs_test.sh PROGRAM
set -euo pipefail
program=$1
manual=$("$program" manual)
bash_completion=$("$program" completion bash)
zsh_completion=$("$program" completion zsh)

# The options of one --help text ("  -q,--quiet ..." gives -q and --quiet).
options_of() { grep -Eo '^  (-[a-zA-Z-]+,)*--?[a-z][a-z-]*' | tr ',' '\n' | sed 's/^ *//' | grep -v -- '^--help$' | grep -v '^-h$'; }
# The part of the manual for one command: from its heading to the next.
manual_part() { awk -v head=".SS \"inkfront $1\"" '$0 == head {on = 1; next} /^\.S[SH] / {on = 0} on'; }
roff() { sed 's/-/\\-/g'; }

commands=$("$program" --help | awk '/^Subcommands:/ {on = 1; next} on && !NF {exit} on {print $1}')
# What bash's completion offers for the words given, the last one being completed.
complete_words() {
  bash -c "$bash_completion"'
    COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _inkfront; printf "%s\n" "${COMPREPLY[@]}"' \
    bash inkfront "$@"
}
[ -n "$commands" ] || { echo "no command in inkfront --help" >&2; exit 1; }
failed=0
for option in $("$program" --help | options_of); do
  grep -qF -- "$(roff <<<"$option")" <<<"$manual" || { echo "manual: no $option" >&2; failed=1; }
done
for command in $commands; do
  part=$(manual_part "$command" <<<"$manual")
  [ -n "$part" ] || { echo "manual: no section for $command" >&2; failed=1; continue; }
  for option in $("$program" "$command" --help | options_of); do
    grep -qF -- "\\fB$(roff <<<"$option")" <<<"$part" || { echo "manual: $command has no $option" >&2; failed=1; }
    grep -qF -- "'$option[" <<<"$zsh_completion" || { echo "zsh: no $option" >&2; failed=1; }
    # The option typed whole is offered as it is.
    offered=$(complete_words "$command" "$option")
    grep -qx -- "$option" <<<"$offered" || { echo "bash: $command does not offer $option" >&2; failed=1; }
  done
done
# A choice of values is offered as the words --help names.
offered=$(complete_words play --policy "")
[ "$(sort <<<"$offered" | tr '\n' ' ')" = "bot person " ] || { echo "bash: play --policy offers: $offered" >&2; failed=1; }
# An unknown shell: one line, status 2.
set +e
refused=$("$program" completion fish 2>&1)
status=$?
set -e
[ "$status" = 2 ] && [ "$(wc -l <<<"$refused")" = 1 ] || { echo "completion fish: status $status: $refused" >&2; failed=1; }
exit $failed
