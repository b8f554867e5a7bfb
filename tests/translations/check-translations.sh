#!/bin/sh
# Every text of the program has its translation: lupdate run over the sources
# into a copy of each .ts must find no text without a translation
# (unfinished) and none whose source is gone (vanished, obsolete), and no
# English translation may carry kana, kanji or Japanese punctuation.
# usage: check-translations.sh LUPDATE SOURCE_DIR
set -eu
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source_dir"/translations/*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none -source-language ja -target-language en \
        "$source_dir/src" -ts "$copy" >/dev/null
    if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy"; then
        echo "$(basename "$ts"): texts above lack a translation or no longer exist in the sources" >&2
        status=1
    fi
    # grep reads code points only in a UTF-8 locale; in the C locale it stops
    # with status 2, which must not pass for "none found".
    found=0
    LC_ALL=C.UTF-8 grep -nP '<translation>.*[\x{3000}-\x{30ff}\x{4e00}-\x{9fff}\x{ff01}-\x{ff9f}]' "$copy" ||
        found=$?
    case $found in
    0)
        echo "$(basename "$ts"): the translations above are not free of Japanese" >&2
        status=1
        ;;
    1) ;;
    *)
        echo "$(basename "$ts"): grep could not look for Japanese in the translations" >&2
        status=1
        ;;
    esac
done
exit $status
