# shellcheck shell=bash disable=SC2154
# The steps scripts/windows and scripts/web share: each builds the toolkit once from Debian's own
# source of the Qt the Linux build uses (the qt6-base source package), keeps it in a folder of
# the ZOL cache named after the version and the options, and reuses it from there. Sourced by
# both; the caller sets log (the toolkit's build log), cache, rebuild_qt and, once known,
# qt_prefix (the toolkit's folder), and defines build_qt.

# Runs a step with its output in the log; on failure, shows the log's end.
step() {
    local what=$1
    shift
    echo "zol: $what"
    if ! "$@" >>"$log" 2>&1; then
        tail -n 30 "$log" >&2
        echo "zol: $what failed; the whole output is in $log" >&2
        exit 1
    fi
}

# qt_version (Debian's) and qt_upstream of the host Qt; "none" before scripts/deps has run.
qt_versions() {
    qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo none)
    qt_upstream=${qt_version%%+*}
    qt_upstream=${qt_upstream%%-*}
}

# Whether the toolkit is still to be built (or is to be built again).
qt_to_build() {
    [ "$rebuild_qt" -eq 1 ] || [ ! -f "$qt_prefix/source/package" ]
}

# qt_fetch_source WORK: Debian's qt6-base source unpacked in WORK, the exact Debian version of
# the host Qt or, failing that, any with the same upstream version; sets qt_source to its folder.
qt_fetch_source() {
    local work=$1
    if ! (cd "$work" && apt-get source -q "qt6-base=$qt_version") >>"$log" 2>&1; then
        step "fetching Debian's qt6-base source" \
            bash -c "cd '$work' && apt-get source -q qt6-base"
    else
        echo "zol: fetched Debian's qt6-base $qt_version source"
    fi
    qt_source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    case ${qt_source##*/} in
    qt6-base-$qt_upstream*) ;;
    *)
        echo "zol: the fetched source ${qt_source##*/} is not Qt $qt_upstream, the Linux build's" >&2
        exit 1
        ;;
    esac
}

# qt_record_source WORK OPTIONS...: what a build of ZOL says about the toolkit in it, as its
# licence asks, kept in qt_prefix/source: the licence texts, Debian's copyright file, the source
# package (from the .dsc in WORK) and the options it was built with.
qt_record_source() {
    local work=$1 notes=$qt_prefix/source dsc
    shift
    mkdir -p "$notes"
    cp "$qt_source/LICENSES/LGPL-3.0-only.txt" "$qt_source/LICENSES/GPL-3.0-only.txt" "$notes/"
    cp "$qt_source/debian/copyright" "$notes/copyright"
    printf '%s\n' "$*" >"$notes/configure-options"
    dsc=$(find "$work" -maxdepth 1 -name 'qt6-base_*.dsc' | head -n 1)
    dsc=${dsc##*/qt6-base_}
    echo "qt6-base ${dsc%.dsc}" >"$notes/package"
}

# One toolkit build at a time on this machine (a lock in the cache, whichever platform): a second
# run waits for the first and then finds the toolkit built. WHAT names it in the message.
qt_build_once() {
    local what=$1 script=$2
    mkdir -p "$cache"
    exec 9>"$cache/qt-build.lock"
    flock 9
    if qt_to_build; then
        build_qt
    else
        echo "zol: $what from $qt_prefix ($script --rebuild-qt builds it again)"
    fi
    exec 9>&-
}
