# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Runs a test command with a home folder of its own, then fails if anything appeared in it.
# Each test already runs with a home, XDG folders and a session bus of its own (tests/isolated.py);
# this catches a test, or a step around the tests, that writes into the home folder it was
# handed. The folder is new and known to nothing else on the machine, so the programs of a live
# desktop, which keep writing into the user's home, cannot make the check fail, and the tests
# cannot read the user's files. The XDG folders it inherits that lie in the user's home are
# dropped with it, others stay. An XDG folder the command needs in a build folder is named before
# it, as env(1) takes it, and is the command's even in a checkout in the user's home, where an
# exported one would be dropped.
# Usage (after sourcing): in_a_home_of_its_own [XDG_..._HOME=FOLDER...] COMMAND...
#   its exit status, or 1 when it wrote into the home folder
in_a_home_of_its_own() {
  local home status=0 unset=(-u DBUS_SESSION_BUS_ADDRESS)
  home=$(mktemp -d)
  local variable
  for variable in XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR; do
    case ${!variable-} in
      "" | "$HOME" | "$HOME"/*) unset+=(-u "$variable") ;;
    esac
  done
  env "${unset[@]}" HOME="$home" "$@" || status=$?
  local written
  written=$(find "$home" -mindepth 1)
  rm -rf "$home"
  if [ -n "$written" ]; then
    echo "the tests wrote into the home folder they were given, instead of one of their own:" >&2
    echo "$written" >&2
    return 1
  fi
  return "$status"
}
