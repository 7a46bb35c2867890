#!/bin/sh
# The engine stands alone: no Qt in its link line or its test binary, and no
# include of another folder of the program (they are built on the engine).
#   engine_floor.sh <engine source folder> <link line file> <engine test binary>
src=$1 links=$2 binary=$3
status=0
if grep -i qt "$links"; then
  echo "the engine links Qt"; status=1
fi
if ldd "$binary" | grep -i qt; then
  echo "the engine's tests load Qt"; status=1
fi
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$src"; then
  echo "the engine includes Qt"; status=1
fi
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src" | grep -vE '#[[:space:]]*include[[:space:]]*"engine/'; then
  echo "the engine includes another folder of the program"; status=1
fi
exit $status
