# Sourced by the build scripts: fetches and unpacks Debian source packages through a private
# apt sources list (never the system's apt configuration). The archive entries are the
# system's own (deb822 .sources files or one-line lists), turned into deb-src entries.

# debian_source PACKAGE DIR: unpacks PACKAGE's source (with Debian's patches applied) below
# DIR once and prints the unpacked folder; later calls print it without going to the archive.
debian_source() {
    local package="$1" dir="$2" apt="$2/apt"
    if [ -f "$dir/$package.unpacked" ] && [ -d "$(cat "$dir/$package.unpacked")" ]; then
        cat "$dir/$package.unpacked"
        return
    fi
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$dir/fetch"
    local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
    # apt drops privileges to _apt for downloads, which cannot write into a user's folder.
    [ "$(id -u)" -eq 0 ] && opts+=(-o "APT::Sandbox::User=root")
    if [ ! -f "$apt/updated" ]; then
        debian_source_list >"$apt/sources.list"
        [ -s "$apt/sources.list" ] || { echo "no Debian archive in the apt configuration" >&2; return 1; }
        apt-get "${opts[@]}" -qq update >&2
        touch "$apt/updated"
    fi
    rm -rf "$dir/fetch"/*
    (cd "$dir/fetch" && apt-get "${opts[@]}" -qq source --download-only "$package" >&2)
    local dsc
    dsc="$(ls "$dir/fetch"/*.dsc)"
    local name
    name="$(basename "$dsc" .dsc)"
    rm -rf "${dir:?}/$name"
    dpkg-source --no-check -x "$dsc" "$dir/$name" >&2
    echo "$dir/$name" >"$dir/$package.unpacked"
    echo "$dir/$name"
}

# The system's binary archive entries as deb-src lines, keeping their keyrings.
debian_source_list() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && uris != "")
                    for (i = 1; i <= ns; i++)
                        for (j = 1; j <= nu; j++)
                            print "deb-src " (key != "" ? "[signed-by=" key "] " : "") u[j] " " s[i] " " comps
                types = uris = key = comps = ""; ns = nu = 0
            }
            /^[[:space:]]*$/ { flush(); next }
            /^#/ { next }
            /^Types:/ { sub(/^Types:[[:space:]]*/, ""); types = $0 }
            /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0; nu = split($0, u, " ") }
            /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); ns = split($0, s, " ") }
            /^Components:/ { sub(/^Components:[[:space:]]*/, ""); comps = $0 }
            /^Signed-By:/ { sub(/^Signed-By:[[:space:]]*/, ""); key = $0 }
            END { flush() }
        ' "$f"
    done
}
