# shellcheck shell=bash
# The respelling that make-voices speaks and check-voices checks (sourced, not run).

voices_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# TEXT of language CODE with every respelling of respell.txt for that language applied, in the
# file's order.
respelt() {  # respelt CODE TEXT
    local code="$1" text="$2" lang written spoken
    while IFS='|' read -r lang written spoken; do
        [[ "$lang" == "$code" && -n "$written" ]] && text="${text//"$written"/"$spoken"}"
    done < <(grep -v '^#' "$voices_dir/respell.txt")
    printf '%s' "$text"
}
