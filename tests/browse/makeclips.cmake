# Makes the stream clips of the local panel once per build folder: a 30 s
# 320x180 MPEG-TS and a 90 s MP4, small and quick to encode. Run by CTest as
# the fixture that the media tests require; nothing when they exist.
file(MAKE_DIRECTORY "${CLIPS_DIR}")
find_program(FFMPEG ffmpeg)
if(NOT FFMPEG)
    message(STATUS "ffmpeg missing: no clips, the media tests skip")
    return()
endif()
set(common -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=320x180:rate=10
    -f lavfi -i sine=frequency=440:sample_rate=22050 -c:v libx264 -preset ultrafast -g 10 -pix_fmt yuv420p
    -c:a aac -b:a 32k)
if(NOT EXISTS "${CLIPS_DIR}/live.ts")
    execute_process(COMMAND ${FFMPEG} ${common} -t 30 -f mpegts "${CLIPS_DIR}/live.ts.part" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "ffmpeg could not make live.ts")
    endif()
    file(RENAME "${CLIPS_DIR}/live.ts.part" "${CLIPS_DIR}/live.ts")
endif()
if(NOT EXISTS "${CLIPS_DIR}/movie.mp4")
    execute_process(COMMAND ${FFMPEG} ${common} -t 90 -movflags +faststart -f mp4 "${CLIPS_DIR}/movie.mp4.part"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "ffmpeg could not make movie.mp4")
    endif()
    file(RENAME "${CLIPS_DIR}/movie.mp4.part" "${CLIPS_DIR}/movie.mp4")
endif()
