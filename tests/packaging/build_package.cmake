# Builds the Debian package afresh into OUT: cmake -DCPACK=... -DCONFIG=... -DOUT=... -P this file
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${OUT} COMMAND_ERROR_IS_FATAL ANY)
