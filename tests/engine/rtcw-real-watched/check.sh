# The same checks as the benchmark played the program-ends-at-RUN way: the
# report against the engine's own result line, the configuration restored
# byte for byte, a clean data folder.
. "$scenario/../rtcw-real-benchmark/check.sh"
