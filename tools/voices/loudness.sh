# Loudness helpers shared by the voice, music and measuring scripts (sourced, not run).
# Every figure is EBU R128 as Debian's ffmpeg measures it with its `ebur128` filter.

# The integrated loudness of FILE in LUFS. Clips shorter than one 400 ms gating block are padded
# with silence to one block, so that a short word still gets a figure (silence is gated out).
integrated_lufs() {  # integrated_lufs FILE
    ffmpeg -nostdin -hide_banner -nostats -i "$1" -af "apad=whole_dur=0.4,ebur128" -f null - 2>&1 |
        awk '/Summary:/ {s = 1} s && $1 == "I:" {print $2; exit}'
}

# The true peak of FILE in dBTP.
true_peak_db() {  # true_peak_db FILE
    ffmpeg -nostdin -hide_banner -nostats -i "$1" -af "ebur128=peak=true" -f null - 2>&1 |
        awk '/Summary:/ {s = 1} s && $1 == "Peak:" {print $2; exit}'
}

# Milliseconds of silence (below -50 dBFS) before the first sound, as a gapless decoder plays
# FILE: encoder delay and padding that the file's header announces are not counted.
leading_silence_ms() {  # leading_silence_ms FILE
    ffmpeg -nostdin -hide_banner -nostats -i "$1" -af "silencedetect=noise=-50dB:duration=0.001" \
        -f null - 2>&1 |
        awk '/silence_start: 0$/ {s = 1}
             s && /silence_end:/ {for (i = 1; i <= NF; ++i) if ($i == "silence_end:") print int($(i + 1) * 1000 + 0.5); found = 1; exit}
             END {if (!found) print 0}'
}

# Seconds that FILE lasts as a gapless decoder plays it.
decoded_seconds() {  # decoded_seconds FILE
    ffmpeg -nostdin -hide_banner -nostats -i "$1" -f s16le -ac 1 - 2>/dev/null | wc -c |
        awk -v rate="$(ffprobe -v error -select_streams a:0 -show_entries stream=sample_rate \
            -of default=nw=1:nk=1 "$1")" '{printf "%.3f\n", $1 / 2 / rate}'
}
