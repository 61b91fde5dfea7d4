#!/usr/bin/env bash
# No script that runs under `set -o pipefail` pipes a command into a quiet
# grep (-q, --quiet, --silent). grep -q exits at its first match; whatever
# the producer still writes then kills it with SIGPIPE, and pipefail makes
# the pipeline fail although the text was there (check_deb.sh failed so on
# objdump, a few runs in a hundred). Capture the output first and match the
# variable (`out=$(producer)` then `grep -q PATTERN <<<"$out"`), or send
# grep's output to /dev/null without -q.
#
# usage: check_quiet_grep_pipes.sh SOURCE_DIR    checks every tracked script
#        check_quiet_grep_pipes.sh --self-test    checks the checker
set -euo pipefail

# The offending lines of one script, as FILE:LINE: TEXT; nothing when it is
# clean or does not use pipefail. A library in a lib/ folder is sourced by
# scripts that do, so it is always read. Continued lines (a trailing "\" or
# "|") are read as one; comments and quoted text are left out.
offences() {
    local file=$1
    case "$file" in
    lib/* | */lib/*) ;;
    *) grep -q -E '^[[:space:]]*set[[:space:]].*pipefail' "$file" || return 0 ;;
    esac
    awk -v file="$file" '
        function flush(   rest, command, n, words, i) {
            rest = text
            while (match(rest, /(^|[^|])[|]&?[[:space:]]*(command[[:space:]]+)?[ef]?grep([[:space:]]|$)/)) {
                rest = substr(rest, RSTART + RLENGTH)
                command = rest
                sub(/(;|&&|[|][|]|[|]|[)]).*/, "", command)
                n = split(command, words, /[[:space:]]+/)
                for (i = 1; i <= n; i++)
                    if (words[i] ~ /^-[A-Za-z]*q[A-Za-z]*$/ || words[i] ~ /^--(quiet|silent)$/) {
                        print file ":" first ": " original
                        break
                    }
            }
            text = ""; original = ""
        }
        {
            line = $0
            if (line ~ /^[[:space:]]*#/) { if (text == "") next; line = "" }
            if (text == "") first = NR
            original = original (original == "" ? "" : " ") line
            stripped = line
            gsub(/\047[^\047]*\047/, "\047\047", stripped)
            gsub(/"([^"\\]|\\.)*"/, "\"\"", stripped)
            sub(/[[:space:]]#.*$/, "", stripped)
            if (stripped ~ /\\$/) { text = text substr(stripped, 1, length(stripped) - 1) " "; next }
            text = text stripped
            if (stripped ~ /[|][[:space:]]*$/) { text = text " "; next }
            flush()
        }
        END { if (text != "") flush() }
    ' "$file"
}

# The scripts of the tree: tracked files when it is a git checkout, every
# file otherwise (a source package), that are shell by name or first line.
scripts_of() {
    local root=$1 file first_line
    if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
        git -C "$root" ls-files -z
    else
        (cd "$root" && find . -path ./build -prune -o -type f -print0 | sed -z 's|^\./||')
    fi | while IFS= read -r -d '' file; do
        case "$file" in
        *.sh | *.bash) printf '%s\n' "$file" ;;
        *.*) ;;
        *)
            first_line=
            IFS= read -r -n 64 first_line <"$root/$file" 2>/dev/null || true
            [[ $first_line =~ ^#!.*(/|[[:space:]])(ba)?sh([[:space:]]|$) ]] && printf '%s\n' "$file"
            ;;
        esac
    done
}

check_tree() {
    local root=$1 file found=0 checked=0 lines
    while IFS= read -r file; do
        checked=$((checked + 1))
        lines=$(cd "$root" && offences "$file")
        if [ -n "$lines" ]; then
            sed 's/^/FAIL: /' <<<"$lines" >&2
            found=1
        fi
    done < <(scripts_of "$root")
    [ "$checked" -gt 0 ] || { echo "FAIL: no script found under $root" >&2; return 1; }
    [ "$found" -eq 0 ] || { echo "a command piped into a quiet grep dies of SIGPIPE at random under pipefail" >&2; return 1; }
    echo "$checked scripts: none pipes a command into a quiet grep under pipefail"
}

# Each case: whether the checker must flag it, and the script's body after
# `set -euo pipefail`.
self_test() {
    local dir failures=0 expected body name
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' RETURN
    # One line each, so that this file passes its own check; \n and \\
    # stand for a line break and a backslash, and @q for grep's q, so that no
    # reader of the tree's scripts takes the cases for pipes of its own.
    local -a cases=(
        $'yes|objdump -p x | grep -@q NEEDED'
        $'yes|file -b x | grep -Fx@q "PNG image"'
        $'yes|printf "%s\\n" a b |& grep --quiet a'
        $'yes|dpkg-query -W x \\\n    | grep -@q installed || missing=1'
        $'yes|apt-cache showsrc qt |\n    grep --silent "^Package"'
        $'yes|if ! cmd 2>/dev/null | command grep -E -@q "a|b"; then :; fi'
        $'yes|x="quoted | text"; cmd | egrep -@qi x'
        $'no|grep -@q NEEDED "$file"'
        $'no|grep -@q NEEDED <<<"$header"'
        $'no|cmd | grep NEEDED >/dev/null'
        $'no|cmd || grep -@q x file'
        $'no|grep -@q "a\\|b" file'
        $'no|# objdump -p x | grep -@q NEEDED'
        $'no|echo "cmd | grep -@q x"'
        $'no|cmd | grep -c x | grep -v -x 0 >/dev/null'
    )
    for entry in "${cases[@]}"; do
        expected=${entry%%|*}
        body=${entry#*|}
        body=${body//@q/q}
        name=$dir/case.sh
        printf '#!/usr/bin/env bash\nset -euo pipefail\n%s\n' "$body" >"$name"
        if [ -n "$(offences "$name")" ]; then found=yes; else found=no; fi
        if [ "$found" != "$expected" ]; then
            echo "FAIL: flagged=$found, expected $expected: $body" >&2
            failures=$((failures + 1))
        fi
    done
    # Without pipefail a pipe into grep -q is harmless: the status is grep's.
    printf '#!/usr/bin/env bash\nset -eu\nobjdump -p x | grep -%s NEEDED\n' q >"$dir/plain.sh"
    if [ -n "$(offences "$dir/plain.sh")" ]; then
        echo "FAIL: a script without pipefail was flagged" >&2
        failures=$((failures + 1))
    fi
    # A library sourced by pipefail scripts inherits it, so it is read anyway.
    mkdir "$dir/lib"
    printf 'until xprop -root | grep -%s id; do sleep 1; done\n' q >"$dir/lib/session.sh"
    if [ -z "$(offences "$dir/lib/session.sh")" ]; then
        echo "FAIL: a library in lib/ was not read" >&2
        failures=$((failures + 1))
    fi
    [ "$failures" -eq 0 ] && echo "${#cases[@]} cases, a script without pipefail and a library read as expected"
    [ "$failures" -eq 0 ]
}

case "${1:-}" in
--self-test) self_test ;;
'') echo "usage: $0 SOURCE_DIR | --self-test" >&2; exit 2 ;;
*) check_tree "$1" ;;
esac
