#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The set-up by purpose (scripts/setup-debian.sh) against debian/control, so that the run set-up
# cannot grow back into the test set-up: the run set is exactly what the package's build needs, less
# the tests' part (marked <!nocheck>), and what it depends on, with g++ and make (the part of
# build-essential, which Build-Depends leaves unsaid, that the build uses), so that a test
# package added to it, or left in both, fails here; a window manager, a test tool and the linters
# stay test-only; and every build dependency of the tests is in the test set-up.
# Usage: setup_sets.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: $0 SOURCE_DIR}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

sorted() {
    LC_ALL=C sort -u
}

# The package names of one field of debian/control, one a line; with "nocheck", only those marked
# <!nocheck>, else only those not marked.
relation_names() {
    local field=$1 which=$2
    awk -v field="$field" '
        /^#/ { next }
        $0 ~ "^" field ":" { taking = 1; sub("^" field ":", ""); print; next }
        /^[^ ]/ { taking = 0 }
        taking { print }
    ' debian/control | tr ',' '\n' | sed 's/^ *//; /^$/d' \
        | if [ "$which" = nocheck ]; then grep '<!nocheck>'; else grep -v '<!nocheck>'; fi \
        | awk '{ print $1 }' | grep -v -e '^debhelper-compat$' -e '^\${' | sorted || true
}

run_set=$(scripts/setup-debian.sh --list run | sorted)
test_set=$(scripts/setup-debian.sh --list test | sorted)
package_only=$(comm -13 <(echo "$run_set") <(scripts/setup-debian.sh --list package | sorted))
test_only=$(comm -13 <(echo "$run_set") <(echo "$test_set"))

expected_run_set=$( (relation_names Build-Depends build && relation_names Depends build && printf "%s\n" g++ make) | sorted)
diff -u <(echo "$expected_run_set") <(echo "$run_set") \
    || fail "the run set-up is not debian/control's Build-Depends without <!nocheck>, its Depends, g++ and make"
echo "ok: the run set-up is the package's build and run dependencies: $(echo $run_set)"

for tool in xvfb openbox valgrind lintian clang-tidy; do
    grep -qx "$tool" <<<"$test_only" || fail "$tool is not in the test-only set-up"
done
echo "ok: the run set-up installs none of the $(wc -l <<<"$test_only") packages that only the package and test set-ups add"

missing=$(comm -23 <(relation_names Build-Depends nocheck) <(echo "$test_set"))
[ -z "$missing" ] || fail "build dependencies of the tests missing from the test set-up: $missing"
echo "ok: the test set-up has every build dependency of the tests, and the packaging tools: $(echo $package_only)"
