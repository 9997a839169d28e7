#!/bin/sh
# The compiler launcher of the layers under Ninja, which reads each compile's dependency output
# into its own log and deletes the file: this keeps a copy beside it (FILE.kept) for the include
# check that runs before the layer links (cmake/check_layer_includes.cmake).
"$@" || exit
while [ $# -gt 1 ]; do
  if [ "$1" = -MF ]; then
    exec cp "$2" "$2.kept"
  fi
  shift
done
