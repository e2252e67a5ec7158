#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora (corpus/<name>/) from the program's
generated data and from the cases the tests use. Run again after a change of
an input layout: tests/fuzz/make_seeds.py BUILD_DIR (the folder holding
app/Words_UK.txt). Every seed is small; the fuzzer writes what it finds
elsewhere."""
import os
import shutil
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
app = os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "build"), "app")


def read(relative):
    with open(os.path.join(app, relative), "rb") as f:
        return f.read()


def write_all(name, seeds):
    folder = os.path.join(here, "corpus", name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for seed, data in seeds.items():
        with open(os.path.join(folder, seed), "wb") as f:
            f.write(data)


uk, us = read("Words_UK.txt"), read("Words_US.txt")

# The field reader: the real word lists and the cases of the word-text tests.
write_all("fields", {
    "words_uk": uk,
    "words_us": us,
    "crlf": b"cat\r\ndog\r\n",
    "lone_cr": b"cat\rdog",
    "commas": b"Birds,Birds,owl,duck\r\n",
    "quotes": b'"one, two",three\n" cat ",x\n"a"xyz,b\n"a,b\nc\n',
    "blanks": b"   cat,  dog\n\t bird\ncat  ,dog \r\n",
    "empty_lines": b"a\n\nb\r\n\r\nc\n,\n",
    "cp1252": b"caf\xe9,o\x92clock,\x80\x96\x97,a\x81\r\n",
    "utf8": b"caf\xc3\xa9,\xc5\x82\xc3\xb3\xc5\xbcko\n",
    "utf8_mark": b"\xef\xbb\xbfcaf\xc3\xa9\n",
    "mixed": b"\xc3\xa9 caf\xe9\n",
    "utf16_le": "\ufeffcaf\u00e9,\u0142\r\ndog\r\n".encode("utf-16-le"),
    "utf16_be": "\ufeffcaf\u00e9\ndog\n".encode("utf-16-be"),
})


def wav(fmt_body, data, extra=b"", data_size=None):
    size = len(data) if data_size is None else data_size
    body = b"WAVE" + extra + b"fmt " + struct.pack("<I", len(fmt_body)) + fmt_body
    body += b"data" + struct.pack("<I", size) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def fmt(tag, channels, rate, bits):
    align = channels * bits // 8
    return struct.pack("<HHIIHH", tag, channels, rate, rate * align, align, bits)


def extensible(channels, rate, bits, sub):
    return fmt(0xFFFE, channels, rate, bits) + struct.pack("<HHIH", 22, bits, 0, sub) + bytes(14)


ramp = bytes(range(0, 240, 7))
write_all("wav", {
    "click": read("Sounds/click.wav"),
    "pcm8": wav(fmt(1, 1, 8000, 8), ramp),
    "pcm16_stereo": wav(fmt(1, 2, 22050, 16), ramp[:32]),
    "pcm24": wav(fmt(1, 1, 44100, 24), ramp[:30]),
    "pcm32": wav(fmt(1, 1, 48000, 32), ramp[:32]),
    "float": wav(fmt(3, 1, 16000, 32), struct.pack("<4f", 0.0, 0.5, -0.5, 1.0)),
    "extensible_pcm": wav(extensible(2, 44100, 16, 1), ramp[:16]),
    "extensible_float": wav(extensible(1, 8000, 32, 3), struct.pack("<2f", 0.25, -0.25)),
    "odd_chunk_first": wav(fmt(1, 1, 8000, 8), ramp[:9], extra=b"LIST" + struct.pack("<I", 3) + b"abc\x00"),
    "streamed": wav(fmt(1, 1, 8000, 16), ramp[:20], data_size=0xFFFFFFFF),
    "size_zero": wav(fmt(1, 1, 8000, 16), ramp[:20], data_size=0),
    "cut_short": wav(fmt(1, 1, 8000, 16), ramp[:40])[:60],
    "adpcm": wav(fmt(2, 1, 8000, 4), ramp[:16]),
    # A tag claiming 2^32 - 9 bytes: libsndfile alone loops over it for minutes.
    "tag_list_wraps": wav(fmt(1, 1, 8000, 16), ramp[:8],
                          extra=b"LIST" + struct.pack("<I", 12) + b"INFO" + b"\xff" * 4 + b"\xf7\xff\xff\xff"),
    "rate_zero": wav(fmt(1, 1, 0, 16), ramp[:8]),
    "no_channels": wav(fmt(1, 0, 8000, 16), ramp[:8]),
    "data_before_format": b"RIFF" + struct.pack("<I", 4 + 8 + 8 + 8 + 16) + b"WAVEdata" + struct.pack("<I", 8)
    + ramp[:8] + b"fmt " + struct.pack("<I", 16) + fmt(1, 1, 8000, 16),
})

# The preferences: a byte of flags (values in place, what stands at the path),
# then the store as the program writes it and as a user may leave it.
write_all("preferences", {
    "written": b"\x00UsEnglish=1\nRecorderOpen=0\n",
    "written_both": b"\x03UsEnglish=1\nRecorderOpen=1\n",
    "words": b"\x01UsEnglish=true\nRecorderOpen=false\n",
    "crlf_and_spaces": b"\x02  UsEnglish= 0 \r\nRecorderOpen=1\r\n",
    "second_missing": b"\x00UsEnglish=1\n",
    "swapped": b"\x00RecorderOpen=1\nUsEnglish=1\n",
    "unreadable": b"\x03UsEnglish=yes\nRecorderOpen=2\n",
    "empty": b"\x00",
    "no_store": b"\x04",
    "folder": b"\x08",
})


def own(words, controls=b"", draws=b"", flags=0):
    return bytes([flags, len(controls)]) + controls + bytes([len(draws)]) + draws + words


def lines(n, stem=b"word"):
    return b"".join(stem + str(k).encode() + b"\r\n" for k in range(n))


everything = bytes(p | (r << 3) for p in range(8) for r in range(8))[:101]
write_all("own_file", {
    "nine": own(lines(9)),
    "eight": own(lines(8)),
    "empty": own(b""),
    "hundred_and_one": own(lines(101)),
    "hundred_and_two": own(lines(102)),
    "two_on_a_line": own(b"cat,dog\r\n" + lines(8)),
    "quoted_and_1252": own(b'"ice cream, vanilla",caf\xe9,o\x92clock\r\n' + lines(7)),
    "utf8_name": own(b"\xef\xbb\xbfcaf\xc3\xa9\n" + lines(9), flags=2),
    "space_name_drawn": own(lines(12), draws=bytes([0, 0, 30, 200, 255, 100]), flags=1),
    "every_kind_beside": own(lines(64), controls=everything, draws=bytes(range(0, 250, 9))),
    "picture_missing_drawn": own(lines(9), controls=bytes([0, 0, 4, 0, 0, 0, 0, 0, 0])),
    "recordings": own(lines(9), controls=bytes([8, 16, 24, 32, 40, 48, 56, 0, 8])),
    "no_file": own(lines(9), flags=4),
    "folder_named_txt": own(lines(9), flags=8),
    "real_words": own(uk[:uk.index(b"\n", 400)], flags=3),
    "utf16": own(("\ufeff" + lines(9).decode()).encode("utf-16-le")),
    "blank_drawn_first": own(b"\r\n" + lines(9)),
    "blank_leaves_eight": own(b"  \r\n" + lines(8)),
})


def topic(words, choice, controls=b"", flags=0):
    return bytes([flags, choice]) + (controls + bytes(12))[:12] + words


small = (b"Months,Months," + b",".join(b"month%d" % k for k in range(12)) + b"\r\n"
         + b"Numbers 10-19,Numbers2," + b",".join(b"number%d" % k for k in range(10)) + b"\r\n"
         + b"Zoo (1),Zoo1," + b",".join(b"zoo%d" % k for k in range(9)) + b"\r\n"
         + b"Birds,Birds," + b",".join(b"bird%d" % k for k in range(9)) + b"\r\n")
write_all("topic", {
    "uk_birds": topic(uk, 5),
    "uk_months": topic(uk, 37),
    "uk_numbers": topic(uk, 41),
    "us_transport": topic(us, 65, flags=1),
    "us_travel": topic(us, 66, flags=1),
    "small_zoo_after_both": topic(small, 76),
    "small_first_field": topic(small, 78),
    "small_no_key": topic(small, 79),
    "small_cut_short": topic(small[:small.rindex(b",")], 5),
    "picture_broken": topic(small, 5, controls=bytes([0, 1, 2, 3, 5])),
    "no_list": topic(small, 5, flags=2),
    "list_is_folder": topic(small, 5, flags=4),
})
