#!/usr/bin/env bash
# The designer's commands as a designer meets them: exit codes, messages, and what happens to the files.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fails_with() {
    local status=0
    "${@:2}" >output 2>&1 || status=$?
    [[ $status == 1 ]] && grep -qF "$1" output || { echo "${*:2}: exit $status without '$1'"; cat output; exit 1; }
}

echo 'local com_tab = {} local plain = {{s = "a"}, {s = "a"}} return plain' | tee plain >plain.before
echo 'local com_tab = {} local damaged = {{s = "a}} return damaged' | tee damaged >damaged.before
chmod 640 plain

fails_with "plain:1:18: not in the stored form" "$tool" format --check plain
cmp plain plain.before

fails_with "damaged:1:42: s: the string is not closed" "$tool" format damaged plain
cmp damaged damaged.before
"$tool" format --check plain
[[ $(stat -c %a plain) == 640 ]]

fails_with "absent:1:1: there is no such file" "$tool" format absent
fails_with "src/data/en/item_base:1:1: there is no such file" "$tool" check

mkdir -p src/data/en
ln -s item_base src/data/en/item_base
fails_with "src/data/en/item_base:1:1: a link that leads round in a circle, never to a file" "$tool" check
grep -qF "src/data/en/hero_base:1:1: there is no such file" output
