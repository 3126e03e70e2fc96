#!/usr/bin/env bash
# Refreshes the generated seeds and dictionaries from the project's own files:
#   corpus/parser_fuzz/fixture-*  the demo server's answers, once per edition, behind the
#                                 "<command> <sub-command> [m]" header line parser_fuzz reads;
#                                 a command the parsers claim only under some sub-commands gets
#                                 one seed per sub-command (read from a built parser_fuzz)
#   corpus/layout_fuzz/resource-* the layout files under resources/
#   parser_fuzz.dict, layout_fuzz.dict  the member names those files use
# Hand-written seeds (any other name) are left alone.
set -euo pipefail
cd "$(dirname "$0")"
root=..
answers=$root/tools/demo-server/fixtures/answers
table=$root/tools/demo-server/CommandTable.cpp
# Picture addresses in the answers point at the server; any address does for the parsers.
base='http:\/\/127.0.0.1:8080'

mkdir -p corpus/parser_fuzz corpus/layout_fuzz corpus/store_fuzz corpus/request_fuzz
rm -f corpus/parser_fuzz/fixture-* corpus/layout_fuzz/resource-*

# The claimed (command, sub-command) pairs, when parser_fuzz is built.
fuzzer=$root/build/fuzz/fuzz/parser_fuzz
claims=""
if [[ -x $fuzzer ]]; then
  claims=$(TMPDIR=${TMPDIR:-/tmp} TREV_FUZZ_CLAIMS=1 "$fuzzer" -runs=0 2>&1 | grep -a '^claim ' || true)
else
  echo "seed: $fuzzer not built; every parser seed uses sub-command 0"
fi

# The sub-commands to seed a command with: 0 when the parsers take it under sub-command 0 (or
# nothing is known), else each sub-command they take it under.
subCommands() {
  local subs
  subs=$(awk -v c="$1" '$2 == c {print $3}' <<<"$claims")
  if [[ -z $subs ]] || grep -qx 0 <<<"$subs"; then echo 0; else echo "$subs"; fi
}

# seed <name> <command> <answer file>
seed() {
  local name=$1 command=$2 file=$3 sub suffix
  for sub in $(subCommands "$command"); do
    suffix=""
    [[ $sub == 0 ]] || suffix="-sub$sub"
    { printf '%s %s\n' "$command" "$sub"; sed "s/{base}/$base/g" "$file"; } \
      >"corpus/parser_fuzz/fixture-$name$suffix-user"
    { printf '%s %s m\n' "$command" "$sub"; sed "s/{base}/$base/g" "$file"; } \
      >"corpus/parser_fuzz/fixture-$name$suffix-celebrity"
  done
}

count=0
for file in "$answers"/[0-9]*-*.json; do
  name=$(basename "$file" .json)
  seed "$name" "${name%%-*}" "$file"
  count=$((count + 1))
done
# Commands the server answers with the minimal success answer.
for command in $(grep -oE '\{[0-9]+, kMinimalSuccess\}' "$table" | grep -oE '[0-9]+'); do
  seed "$command-minimal-success" "$command" "$answers/minimal-success.json"
  count=$((count + 1))
done

layouts=0
while IFS= read -r -d '' file; do
  cp "$file" "corpus/layout_fuzz/resource-$(basename "$file")"
  layouts=$((layouts + 1))
done < <(find "$root/resources" -name '*.ExportJson' -print0)

# dictionary <output> <files...>: every "member": name, quoted as libFuzzer reads it.
dictionary() {
  local output=$1
  shift
  grep -ohE '"[A-Za-z_][A-Za-z0-9_]*"[[:space:]]*:' "$@" | grep -oE '"[^"]+"' | sort -u |
    sed 's/"/\\"/g; s/^/"/; s/$/"/' >"$output"
}
dictionary parser_fuzz.dict "$answers"/*.json
dictionary layout_fuzz.dict corpus/layout_fuzz/resource-*

echo "seed: $count answers (x2 editions), $layouts layouts;" \
  "$(wc -l <parser_fuzz.dict) + $(wc -l <layout_fuzz.dict) dictionary words"
