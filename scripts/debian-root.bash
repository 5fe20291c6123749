# Functions that make a minimal Debian root and run commands in it, for
# scripts/fresh-debian and scripts/release: sourced, not run.  They need
# root, debootstrap and chroot.  A root comes from the mirror of this
# machine's first Debian source, with the suite's updates and security
# archives as a real Debian has them, its packages brought up to date
# from them, and without recommends, as in many containers and CI images.

# The mirror of this machine's first Debian source, where it has one, and
# the security archive beside it.
root_mirror=$(grep -hom 1 -E '^(URIs:|deb) +https?://[^ ]+' \
    /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
    sed -n '1s/.* //p' || true)
root_mirror=${root_mirror:-http://deb.debian.org/debian}
root_security=${root_mirror%/debian}/debian-security

# The certificates that this machine's Node.js trusts beyond its own, such
# as those of a proxy between it and the npm registry, are trusted in a
# root too: a root reaches the registry the way this machine does.
root_extra_ca=()
if [[ -n ${NODE_EXTRA_CA_CERTS:-} && -f $NODE_EXTRA_CA_CERTS ]]; then
    root_extra_ca=(NODE_EXTRA_CA_CERTS=/etc/ssl/this-machine-ca.crt)
fi

# Runs a command in ROOT with a clean environment, like a new login.
run_in() {
    local root=$1
    shift
    chroot "$root" env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive "${root_extra_ca[@]}" "$@"
}

# The tests need /proc, pseudo-terminals for the terminal test, and shared
# memory for Chromium in the page's tests.  What is mounted is listed in
# root_mounted, last first, for unmount_roots.
root_mounted=()
mount_in() {
    mount -t proc proc "$1/proc"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$1/dev/pts"
    mkdir -p "$1/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$1/dev/shm"
    root_mounted=("$1/dev/shm" "$1/dev/pts" "$1/proc" "${root_mounted[@]}")
}
unmount_roots() {
    ((${#root_mounted[@]} == 0)) || umount "${root_mounted[@]}"
    root_mounted=()
}

# Makes ROOT, an empty folder, a new minimal root of SUITE (bookworm,
# trixie), mounted, with its packages up to date; debootstrap's and apt's
# output goes to LOG.  False, with the log kept, when a step fails.
new_root() {
    local suite=$1 root=$2 log=$3
    debootstrap --variant=minbase "$suite" "$root" "$root_mirror" >"$log" 2>&1 ||
        return 1
    printf 'deb %s %s main\ndeb %s %s-updates main\ndeb %s %s-security main\n' \
        "$root_mirror" "$suite" "$root_mirror" "$suite" "$root_security" "$suite" \
        >"$root/etc/apt/sources.list"
    if ((${#root_extra_ca[@]})); then
        # A minimal root has no /etc/ssl yet.
        mkdir -p "$root/etc/ssl"
        cp "$NODE_EXTRA_CA_CERTS" "$root/etc/ssl/this-machine-ca.crt"
    fi
    mount_in "$root"
    {
        run_in "$root" apt-get update -q &&
            run_in "$root" apt-get upgrade -y -q
    } >>"$log" 2>&1
}
