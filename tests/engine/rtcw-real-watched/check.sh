# The same checks as the benchmark played the program-ends-at-RUN way: the
# report and the frame-time log against the engine's own result line, the
# frame-time figures against the log, the configuration restored byte for
# byte, a clean data folder.
. "$scenario/../rtcw-real-benchmark/check.sh"
