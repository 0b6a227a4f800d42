#!/bin/bash
# A settings write on a full disk, by an ordinary user, with the folder closed
# to that user (the file is then rewritten in place) and open to it (a new
# file is written and renamed): either way the old file stays whole, byte for
# byte, the failure names the full disk, and the write succeeds once there is
# room again. Needs root to mount the small file system and to make the user.
set -eu
probe=$1

if [ "$(id -u)" != 0 ]; then
    echo "full_disk: needs root (mount, useradd)"
    exit 77
fi
user=orvanta-disk
id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"

mnt=$(mktemp -d)
bin=$(mktemp -d)
if ! mount -t tmpfs -o size=64k,mode=0755 tmpfs "$mnt"; then
    echo "full_disk: cannot mount a tmpfs here (a container without the right to)"
    rmdir "$mnt" "$bin"
    exit 77
fi
trap 'umount "$mnt"; rmdir "$mnt"; rm -rf "$bin"' EXIT
# The probe must be reachable by the user wherever the build tree is (and
# is far too large for the small file system).
chmod 0755 "$bin"
install -m 0755 "$probe" "$bin/probe"

fail() {
    echo "FAIL: $*"
    exit 1
}

# A 4096-byte settings file whose last line is the user's own.
make_settings() {
    local file=$1 note='; my important note: do not lose this line'
    {
        printf '[Setup]\nDevice_sound=1\n'
        head -c $((4096 - 25 - ${#note})) /dev/zero | tr '\0' ';'
        printf '\n%s\n' "$note"
    } >"$file"
    [ "$(stat -c %s "$file")" = 4096 ] || fail "settings file is not 4096 bytes"
    chown "$user" "$file"
    cp "$file" "$mnt/expected"
}

fill_disk() {
    dd if=/dev/zero of="$mnt/filler" bs=4096 2>/dev/null || true
}

check_case() {
    local folder=$1
    make_settings "$folder/Numbrel.ini"
    fill_disk
    # The new key makes the file longer than the room left.
    out=$(runuser -u "$user" -- "$bin/probe" "$folder/Numbrel.ini" Device_capture_note \
        "a value long enough to need one more block of the disk" || true)
    [ "$out" = "failed: disk full" ] || fail "$folder: said '$out'"
    cmp -s "$folder/Numbrel.ini" "$mnt/expected" || fail "$folder: the file changed"
    if ls -A "$folder" | grep -q '^\.Numbrel'; then fail "$folder: a temporary was left"; fi

    rm -f "$mnt/filler"
    out=$(runuser -u "$user" -- "$bin/probe" "$folder/Numbrel.ini" Device_sound 0)
    [ "$out" = written ] || fail "$folder: with room said '$out'"
    tail -n 1 "$folder/Numbrel.ini" | grep -qx '; my important note: do not lose this line' ||
        fail "$folder: the last line was lost"
    grep -qx 'Device_sound=0' "$folder/Numbrel.ini" || fail "$folder: the key was not written"
    echo "ok: $folder"
}

# Closed: root's folder holding the user's writable file.
mkdir -m 0755 "$mnt/closed"
check_case "$mnt/closed"
# Open: the user's own folder.
mkdir -m 0755 "$mnt/open"
chown "$user" "$mnt/open"
check_case "$mnt/open"
