#!/bin/sh
# The runtime folder that tools/runtime_folder gives Qt without one is the
# user's alone (mode 700), also when an earlier run left it with looser bits;
# one the environment names is left as it is.
#   runtime_folder_test.sh <tools/runtime_folder>
script=$1
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
status=0

# Sources the script from the scratch folder, as from the project's root,
# under a usual umask; prints the folder it exported.
source_it() {
  (cd "$scratch" && umask 022 && . "$script" && echo "$XDG_RUNTIME_DIR")
}
expect_mode_700() {
  mode=$(stat -c %a "$scratch/build/runtime")
  if [ "$mode" != 700 ]; then
    echo "$1: the runtime folder has mode $mode"; status=1
  fi
}

exported=$(unset XDG_RUNTIME_DIR; source_it)
if [ "$exported" != "$scratch/build/runtime" ]; then
  echo "without a runtime folder: exported '$exported'"; status=1
fi
expect_mode_700 "made afresh"

chmod 755 "$scratch/build/runtime"
(unset XDG_RUNTIME_DIR; source_it) >/dev/null
expect_mode_700 "found with mode 755"

rm -r "$scratch/build"
exported=$(XDG_RUNTIME_DIR=/somewhere/else; export XDG_RUNTIME_DIR; source_it)
if [ "$exported" != /somewhere/else ] || [ -e "$scratch/build" ]; then
  echo "a runtime folder of the environment: exported '$exported', or one made"; status=1
fi
exit $status
