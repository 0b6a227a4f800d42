# shellcheck shell=bash
# LibreOffice beneath the calculator, for the office end-to-end test
# (sourced after xsession.sh): Calc or Writer started with a throw-away
# profile on one of its two X11 back ends, reached through UNO over a named
# pipe (no port, so parallel runs never meet), and an input method (fcitx5
# with Pinyin) on a private session bus. Every wait is a bounded poll.

OF_UNO=(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/office_uno.py")
OF_PID=""
OF_PIPE=""
OF_IM_PID=""
OF_BUS_PID=""
OF_BUS_BEFORE=""

# of_missing_tools: prints what this test needs and lacks, on one line.
of_missing_tools() {
    local missing=()
    command -v soffice >/dev/null 2>&1 || missing+=(soffice)
    /usr/bin/python3 -c 'import uno' >/dev/null 2>&1 || missing+=(python3-uno)
    [ -e /usr/lib/libreoffice/program/libvclplug_gtk3lo.so ] || missing+=(libreoffice-gtk3)
    echo "${missing[*]}"
}

of_im_tools_missing() {
    local missing=() tool
    for tool in fcitx5 fcitx5-remote dbus-launch; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    echo "${missing[*]}"
}

# A profile that starts straight into the document: no tip of the day, no
# first-start questions.
of_profile() {
    local dir=$1
    mkdir -p "$dir/user"
    cat >"$dir/user/registrymodifications.xcu" <<'XCU'
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="UseSystemFileDialog" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="ooSetupLastVersion" oor:op="fuse"><value>7.4</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/AutoCorrect"><prop oor:name="ReplaceDashes" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
XCU
}

of_ready() { "${OF_UNO[@]}" "$OF_PIPE" ready; }

# of_start PLUGIN APP [ENV...]: LibreOffice (PLUGIN gen or gtk3, APP calc or
# writer) with a new document, shown and reachable through UNO.
of_start() {
    local plugin=$1 app=$2
    shift 2
    local profile="$XS_TMP/office-$plugin-$app"
    OF_PIPE="orvanta-office-$$-$plugin-$app"
    rm -rf "$profile"
    of_profile "$profile"
    env SAL_USE_VCLPLUGIN="$plugin" HOME="$XS_TMP/home" LANG=C.UTF-8 "$@" \
        soffice "--$app" --norestore --nologo --nolockcheck \
        "-env:UserInstallation=file://$profile" "--accept=pipe,name=$OF_PIPE;urp;" \
        >>"$XS_TMP/office.log" 2>&1 &
    OF_PID=$!
    # A first start on a busy machine takes many seconds.
    xs_poll 120000 of_ready || {
        echo "office: LibreOffice ($plugin, $app) did not come up" >&2
        return 1
    }
}

of_stop() {
    [ -n "$OF_PID" ] || return 0
    # soffice hands over to soffice.bin, which ends with its parent's group.
    pkill -TERM -P "$OF_PID" 2>/dev/null
    xs_stop_pid "$OF_PID"
    OF_PID=""
}

# of_cell NAME: prints the text a cell shows.
of_cell() { "${OF_UNO[@]}" "$OF_PIPE" cells "$1"; }
of_cell_is() { [ "$(of_cell "$1")" = "$2" ]; }
of_value_is() { [ "$("${OF_UNO[@]}" "$OF_PIPE" value "$1")" = "$2" ]; }
of_text() { "${OF_UNO[@]}" "$OF_PIPE" text; }
# The whole text, its trailing line breaks included, is TEXT.
of_text_is() { [ "$(of_text && printf '|')" = "$1|" ]; }

# of_start_bus: a session bus of this test's own, for the programs started
# after it (none of them reaches the machine's bus or starts one of its own).
# It starts no service on demand: a call to fcitx5 before ours owns its name
# would start a second fcitx5, with the machine's settings, that takes the
# name and makes ours give up.
of_start_bus() {
    [ -n "$OF_BUS_PID" ] && return 0
    local bus config="$XS_TMP/session-bus.conf"
    cat >"$config" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$XS_TMP</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    OF_BUS_BEFORE=${DBUS_SESSION_BUS_ADDRESS-}
    bus=$(dbus-launch --sh-syntax "--config-file=$config") || return 1
    eval "$bus"
    OF_BUS_PID=$DBUS_SESSION_BUS_PID
    export DBUS_SESSION_BUS_ADDRESS
}

of_stop_bus() {
    [ -n "$OF_BUS_PID" ] || return 0
    kill "$OF_BUS_PID" 2>/dev/null
    OF_BUS_PID=""
    if [ -n "$OF_BUS_BEFORE" ]; then
        DBUS_SESSION_BUS_ADDRESS=$OF_BUS_BEFORE
    else
        unset DBUS_SESSION_BUS_ADDRESS
    fi
}

# of_start_input_method: a session bus and fcitx5 with Pinyin as its input
# method; programs started after it use it (GTK, Qt and XIM).
of_start_input_method() {
    local config="$XS_TMP/fcitx-config"
    mkdir -p "$config/fcitx5"
    cat >"$config/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
PROFILE
    # Every input context starts with Pinyin on, as for a user who keeps it
    # on: LibreOffice makes many contexts, and the one that has the focus
    # when the keys come need not be the one switched on before.
    printf '[Behavior]\nActiveByDefault=True\n' >"$config/fcitx5/config"
    of_start_bus || return 1
    XDG_CONFIG_HOME="$config" HOME="$XS_TMP/home" fcitx5 --disable=notificationitem,kimpanel \
        >"$XS_TMP/fcitx5.log" 2>&1 &
    OF_IM_PID=$!
    xs_poll 60000 of_im_serves || {
        echo "office: fcitx5 did not come up" >&2
        return 1
    }
}

# fcitx5 answers on the bus and serves XIM on this display.
of_im_serves() {
    fcitx5-remote >/dev/null 2>&1 && xprop -root XIM_SERVERS 2>/dev/null | grep -q fcitx
}

of_stop_input_method() {
    xs_stop_pid "$OF_IM_PID"
    OF_IM_PID=""
    of_stop_bus
}

# Pinyin on in the focused program.
of_pinyin_on() { [ "$(fcitx5-remote 2>/dev/null)" = 2 ]; }

# of_pinyin_on_in WINDOW: WINDOW has the keyboard and Pinyin is on there.
of_pinyin_on_in() {
    [ -n "$1" ] || return 1
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1
    fcitx5-remote -o
    of_pinyin_on
}
